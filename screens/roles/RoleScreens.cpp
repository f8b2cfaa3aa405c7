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

void RegisterRoleScreens(engine::ComponentRegistry& registry) {
    InstallRoleListBuilders();
    RegisterWindow<AboutWindow>(registry);
    RegisterWindow<AddPointWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<CreateCustomWuxueWindow>(registry);
    RegisterWindow<CreatePlayerWindow>(registry, WindowPlace::PromptLayer);
    registry.Register<CreateWuxueItem>("CreateWuxueItem");
    RegisterWindow<CreateWuxueMainWindow>(registry);
    RegisterWindow<CreateWuxueWindow>(registry);
    registry.Register<DiziItem>("DiziItem");
    registry.Register<DiziReleaseItem>("DiziReleaseItem");
    RegisterWindow<DiziRenameWindow>(registry);
    RegisterWindow<DiziStatusWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<DiziWindow>(registry);
    RegisterWindow<DiziWuxingWindow>(registry);
    registry.Register<DiziConsumeItem>("DiziConsumeItem");
    RegisterWindow<DiziWuxueWindow>(registry);
    RegisterWindow<DiziXiaohaoWindow>(registry);
    registry.Register<DiziXinfaItem>("DiziXinfaItem");
    RegisterWindow<JueseWindow>(registry);
    RegisterWindow<LevelUpWindow>(registry);
    RegisterWindow<LevelUpWuxueWindow>(registry);
    registry.Register<QianghuaWuxueItem>("QianghuaWuxueItem");
    RegisterWindow<QianghuaWuxueWindow>(registry);
    registry.Register<RecoverZhaoshiItem>("RecoverZhaoshiItem");
    RegisterWindow<RoleSwitchWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<StatusWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<SwitchEquipWindow>(registry);
    registry.Register<SwitchRoleItem>("SwitchRoleItem");
    registry.Register<SwitchTalentItem>("SwitchTalentItem");
    RegisterWindow<TalentInfoWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<TalentWindow>(registry);
    RegisterWindow<WuxueChuanshouWindow>(registry);
    RegisterWindow<WuxueInfoWindow>(registry, WindowPlace::PromptLayer);
    registry.Register<WuxueItem>("WuxueItem");
    RegisterWindow<WuxueLevelUpWindow>(registry);
    registry.Register<WuxueRange>("WuxueRange");
    RegisterWindow<WuxueWindow>(registry);
    RegisterWindow<XinfaLevelUpWindow>(registry);
    RegisterWindow<XinfaWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<XiuweiWindow>(registry);
    registry.Register<ZhaoshiItem>("ZhaoshiItem");
    RegisterWindow<ZhaoshiWindow>(registry, WindowPlace::PromptLayer);
    registry.Register<ZhenfaItem>("ZhenfaItem");
    RegisterWindow<ZhenfaWindow>(registry);
    RegisterWindow<ZhuangbeiWindow>(registry, WindowPlace::PromptLayer);
}
