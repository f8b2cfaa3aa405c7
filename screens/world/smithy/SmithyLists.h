#pragma once

// Installs the chooser rows of the smithy's modes: the recipes of a recipe kind (装备蓝图, 选择药方,
// 选择合成; the argument is the PeifangType), the bag's equipment for 全部装备, 强化装备, 打孔装备 and
// 鉴定装备, the awakened talents (天赋列表) and the gems (宝石).
void InstallSmithyListBuilders();
