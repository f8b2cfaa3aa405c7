/*
 * Makes the role screens known to the engine in one call. Row and part components are registered
 * first, then the windows in three groups that differ in where they are placed and whether they
 * carry a special role. A class has to be registered before a layout can name it.
 */
#include "screens/roles/RoleScreens.h"

#include "core/WindowKit.h"
#include "screens/roles/CreateCustomWuxueWindow.h"
#include "screens/roles/CreatePlayerWindow.h"
#include "screens/roles/TalentWindow.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "screens/roles/CreateWuxueWindow.h"
#include "screens/roles/DiziWindow.h"
#include "screens/roles/DiziRenameWindow.h"
#include "screens/roles/DiziStatusWindow.h"
#include "screens/roles/DiziWuxueWindow.h"
#include "screens/roles/DiziWuxingWindow.h"
#include "screens/roles/DiziXiaohaoWindow.h"
#include "screens/roles/JueseWindow.h"
#include "screens/roles/AboutWindow.h"
#include "screens/roles/XiuweiWindow.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/AddPointWindow.h"
#include "screens/roles/LevelUpWuxueWindow.h"
#include "screens/roles/QianghuaWuxueWindow.h"
#include "screens/roles/RoleLists.h"
#include "screens/roles/RoleSwitchWindow.h"
#include "screens/roles/StatusWindow.h"
#include "screens/roles/TalentInfoWindow.h"
#include "screens/roles/WuxueLevelUpWindow.h"
#include "screens/roles/WuxueChuanshouWindow.h"
#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueInfoWindow.h"
#include "screens/roles/XinfaLevelUpWindow.h"
#include "screens/roles/XinfaWindow.h"
#include "screens/roles/ZhaoshiWindow.h"
#include "screens/roles/ZhenfaWindow.h"
#include "screens/roles/ZhuangbeiWindow.h"
#include "screens/roles/SwitchEquipWindow.h"

// A new screen class is added to the group that matches its placement, and its header to the
// includes above, since the templates need the complete type.
void RegisterRoleScreens(engine::ComponentRegistry& registry) {
    // These are parts that sit inside windows, such as list rows and the range display, so they
    // are registered as plain components.
    RegisterComponents<
        CreateWuxueItem, DiziItem, DiziReleaseItem, DiziConsumeItem, DiziXinfaItem, QianghuaWuxueItem,
        RecoverZhaoshiItem, SwitchRoleItem, SwitchTalentItem, WuxueItem, WuxueRange, ZhaoshiItem, ZhenfaItem>(registry);
    // No WindowPlace is given for these windows, so the helper's default applies.
    RegisterWindows<
        AboutWindow, CreateCustomWuxueWindow, CreateWuxueMainWindow, CreateWuxueWindow, DiziRenameWindow, DiziWindow,
        DiziWuxingWindow, DiziWuxueWindow, DiziXiaohaoWindow, JueseWindow, LevelUpWindow, LevelUpWuxueWindow,
        QianghuaWuxueWindow, SwitchEquipWindow, TalentWindow, WuxueChuanshouWindow, WuxueLevelUpWindow, WuxueWindow,
        XinfaLevelUpWindow, XiuweiWindow, ZhenfaWindow>(registry);
    // These nine prompt-layer windows are the same nine that the functions in RoleOpeners.cpp
    // show.
    RegisterWindows<
        AddPointWindow, DiziStatusWindow, RoleSwitchWindow, StatusWindow, TalentInfoWindow, WuxueInfoWindow, XinfaWindow,
        ZhaoshiWindow, ZhuangbeiWindow>(registry, WindowPlace::PromptLayer);
    // Registered by itself because it also carries the PlayerNameInput role.
    RegisterWindow<CreatePlayerWindow>(registry, WindowPlace::PromptLayer, WindowRole::PlayerNameInput);
}
