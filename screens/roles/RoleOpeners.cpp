#include "screens/roles/RoleOpeners.h"

#include "core/WindowManager.h"
#include "screens/roles/LevelUpWindow.h"

void AddPointWindowShow(std::shared_ptr<Role> role) {
    if (auto* w = WindowManager::Instance().Window<AddPointWindow>("AddPointWindow")) w->Show(std::move(role));
}
