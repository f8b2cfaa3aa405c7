#include "screens/roles/RoleOpeners.h"

#include "core/WindowManager.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/RoleSwitchWindow.h"

void AddPointWindowShow(std::shared_ptr<Role> role) {
    if (auto* w = WindowManager::Instance().Window<AddPointWindow>("AddPointWindow")) w->Show(std::move(role));
}

void ShowRoleSwitch(std::shared_ptr<Role> role, std::function<void(std::shared_ptr<Role>)> action) {
    if (auto* w = WindowManager::Instance().Window<RoleSwitchWindow>("RoleSwitchWindow"))
        w->Show(std::move(role), std::move(action));
}
