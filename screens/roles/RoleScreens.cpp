#include "screens/roles/RoleScreens.h"

#include "screens/roles/CreatePlayerWindow.h"

void RegisterRoleScreens(engine::ComponentRegistry& registry) {
    registry.Register<CreatePlayerWindow>("CreatePlayerWindow");
    registry.Register<SwitchTalentItem>("SwitchTalentItem");
    registry.Register<TalentWindow>("TalentWindow");
}
