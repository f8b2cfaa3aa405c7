#include "screens/roles/RoleScreens.h"

#include "screens/roles/CreatePlayerWindow.h"
#include "screens/roles/JueseWindow.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/RoleSwitchWindow.h"
#include "screens/roles/StatusWindow.h"
#include "screens/roles/ZhenfaWindow.h"

void RegisterRoleScreens(engine::ComponentRegistry& registry) {
    registry.Register<AboutWindow>("AboutWindow");
    registry.Register<AddPointWindow>("AddPointWindow");
    registry.Register<CreatePlayerWindow>("CreatePlayerWindow");
    registry.Register<JueseWindow>("JueseWindow");
    registry.Register<LevelUpWindow>("LevelUpWindow");
    registry.Register<RoleSwitchWindow>("RoleSwitchWindow");
    registry.Register<StatusWindow>("StatusWindow");
    registry.Register<SwitchRoleItem>("SwitchRoleItem");
    registry.Register<SwitchTalentItem>("SwitchTalentItem");
    registry.Register<TalentInfoWindow>("TalentInfoWindow");
    registry.Register<TalentWindow>("TalentWindow");
    registry.Register<XiuweiWindow>("XiuweiWindow");
    registry.Register<ZhenfaItem>("ZhenfaItem");
    registry.Register<ZhenfaWindow>("ZhenfaWindow");
}
