#include "screens/world/smithy/SmithyScreens.h"

#include "core/ListWindow.h"
#include "core/WindowKit.h"
#include "screens/world/smithy/MenpaiWindow.h"
#include "screens/world/smithy/CreateMenpaiConsumeWindow.h"
#include "screens/world/smithy/CreateMenpaiWindow.h"
#include "screens/world/smithy/TalentDialogWindow.h"
#include "screens/world/smithy/JuexingWindow.h"
#include "screens/world/smithy/SwitchTalentWindow.h"
#include "screens/world/smithy/DakongWindow.h"
#include "screens/world/smithy/DuanzaoWindow.h"
#include "screens/world/smithy/JiandingWindow.h"
#include "screens/world/smithy/PeifangWindow.h"
#include "screens/world/smithy/QianghuaWindow.h"
#include "screens/world/smithy/XiangqianWindow.h"
#include "screens/world/smithy/XilianWindow.h"
#include "screens/world/smithy/ZhujianWindow.h"

namespace {

// Each mode's rows are written beside the window that opens it.
void InstallSmithyListBuilders() {
    for (ListType type : {ListType::装备蓝图, ListType::选择药方, ListType::选择合成})
        ListWindow::SetListBuilder(type, LantuList);
    ListWindow::SetListBuilder(ListType::全部装备, EquipList);
    ListWindow::SetListBuilder(ListType::强化装备, QianghuaList);
    ListWindow::SetListBuilder(ListType::打孔装备, DakongList);
    ListWindow::SetListBuilder(ListType::鉴定装备, JiandingList);
    ListWindow::SetListBuilder(ListType::天赋列表, TalentSelectList);
    ListWindow::SetListBuilder(ListType::宝石, BaoshiList);
}

}  // namespace

void RegisterSmithyScreens(engine::ComponentRegistry& registry) {
    RegisterComponents<DuanzaoItem, TalentJuexingItem>(registry);
    RegisterWindows<
        CreateMenpaiConsumeWindow, DakongWindow, DuanzaoWindow, JiandingWindow, JuexingWindow, MenpaiWindow,
        QianghuaWindow, SwitchTalentWindow, TalentDialogWindow, XiangqianWindow, XilianWindow, ZhujianWindow>(registry);
    RegisterWindows<CreateMenpaiWindow, PeifangWindow>(registry, WindowPlace::PromptLayer);
    InstallSmithyListBuilders();
}
