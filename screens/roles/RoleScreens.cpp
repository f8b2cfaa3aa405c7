#include "screens/roles/RoleScreens.h"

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
    registry.Register<AboutWindow>("AboutWindow");
    registry.Register<AddPointWindow>("AddPointWindow");
    registry.Register<CreateCustomWuxueWindow>("CreateCustomWuxueWindow");
    registry.Register<CreatePlayerWindow>("CreatePlayerWindow");
    registry.Register<CreateWuxueItem>("CreateWuxueItem");
    registry.Register<CreateWuxueMainWindow>("CreateWuxueMainWindow");
    registry.Register<CreateWuxueWindow>("CreateWuxueWindow");
    registry.Register<DiziItem>("DiziItem");
    registry.Register<DiziReleaseItem>("DiziReleaseItem");
    registry.Register<DiziRenameWindow>("DiziRenameWindow");
    registry.Register<DiziStatusWindow>("DiziStatusWindow");
    registry.Register<DiziWindow>("DiziWindow");
    registry.Register<DiziWuxingWindow>("DiziWuxingWindow");
    registry.Register<DiziConsumeItem>("DiziConsumeItem");
    registry.Register<DiziWuxueWindow>("DiziWuxueWindow");
    registry.Register<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    registry.Register<DiziXinfaItem>("DiziXinfaItem");
    registry.Register<JueseWindow>("JueseWindow");
    registry.Register<LevelUpWindow>("LevelUpWindow");
    registry.Register<LevelUpWuxueWindow>("LevelUpWuxueWindow");
    registry.Register<QianghuaWuxueItem>("QianghuaWuxueItem");
    registry.Register<QianghuaWuxueWindow>("QianghuaWuxueWindow");
    registry.Register<RecoverZhaoshiItem>("RecoverZhaoshiItem");
    registry.Register<RoleSwitchWindow>("RoleSwitchWindow");
    registry.Register<StatusWindow>("StatusWindow");
    registry.Register<SwitchEquipWindow>("SwitchEquipWindow");
    registry.Register<SwitchRoleItem>("SwitchRoleItem");
    registry.Register<SwitchTalentItem>("SwitchTalentItem");
    registry.Register<TalentInfoWindow>("TalentInfoWindow");
    registry.Register<TalentWindow>("TalentWindow");
    registry.Register<WuxueChuanshouWindow>("WuxueChuanshouWindow");
    registry.Register<WuxueInfoWindow>("WuxueInfoWindow");
    registry.Register<WuxueItem>("WuxueItem");
    registry.Register<WuxueLevelUpWindow>("WuxueLevelUpWindow");
    registry.Register<WuxueRange>("WuxueRange");
    registry.Register<WuxueWindow>("WuxueWindow");
    registry.Register<XinfaLevelUpWindow>("XinfaLevelUpWindow");
    registry.Register<XinfaWindow>("XinfaWindow");
    registry.Register<XiuweiWindow>("XiuweiWindow");
    registry.Register<ZhaoshiItem>("ZhaoshiItem");
    registry.Register<ZhaoshiWindow>("ZhaoshiWindow");
    registry.Register<ZhenfaItem>("ZhenfaItem");
    registry.Register<ZhenfaWindow>("ZhenfaWindow");
    registry.Register<ZhuangbeiWindow>("ZhuangbeiWindow");
}
