#pragma once

// Installs the chooser rows of the modes that list one role's arts, remnant pages or the bag's equipment of a
// kind: 所学心法, 释放招式, 治疗招式 (the argument is the role), 传授武学 and 传授心法 (the argument is the
// disciple; invented arts are never offered), 武学总纲 (an art kind, or the invented art being raised) and
// 武学精要 (the outline page), and 装备选择 (the argument is an EquipType).
void InstallRoleListBuilders();
