#pragma once

// Installs the chooser rows of the role screens' modes, each written beside the screen that opens it:
// 所学心法, 释放招式, 治疗招式 (the argument is the role), 传授武学 and 传授心法 (the disciple), 武学总纲
// (an art kind, or the invented art being raised) and 武学精要 (the outline page), 装备选择 (an
// EquipType), the battle's 丹药, and 满级基础招式, which no screen opens.
void InstallRoleListBuilders();
