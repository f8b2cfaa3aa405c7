/*
 * Ties each chooser mode of the smithy to the function that builds its rows, so a window only has
 * to name a ListType when it opens the list.
 */
#include "screens/world/smithy/SmithyLists.h"

#include "core/ListWindow.h"
#include "screens/world/smithy/DakongWindow.h"
#include "screens/world/smithy/DuanzaoWindow.h"
#include "screens/world/smithy/JiandingWindow.h"
#include "screens/world/smithy/PeifangWindow.h"
#include "screens/world/smithy/QianghuaWindow.h"
#include "screens/world/smithy/SwitchTalentWindow.h"
#include "screens/world/smithy/XiangqianWindow.h"

// Each mode's rows are written beside the window that opens it.
void InstallSmithyListBuilders() {
    // One builder serves all three recipe modes, because it takes the recipe kind from its
    // argument and not from the list type. A new recipe mode needs an entry here too.
    for (ListType type : {ListType::装备蓝图, ListType::选择药方, ListType::选择合成})
        ListWindow::SetListBuilder(type, LantuList);
    ListWindow::SetListBuilder(ListType::全部装备, EquipList);
    ListWindow::SetListBuilder(ListType::强化装备, QianghuaList);
    ListWindow::SetListBuilder(ListType::打孔装备, DakongList);
    ListWindow::SetListBuilder(ListType::鉴定装备, JiandingList);
    ListWindow::SetListBuilder(ListType::天赋列表, TalentSelectList);
    ListWindow::SetListBuilder(ListType::宝石, BaoshiList);
}
