/*
 * Forwards each call to WindowManager::ShowWindow with the window class as the template argument.
 * No state is kept here: shared pointers and callbacks arrive by value and are moved on, so the
 * caller keeps its own reference. Callers need only the forward declarations in the header, not
 * the window classes.
 */
#include "screens/roles/RoleOpeners.h"

#include "core/WindowManager.h"
#include "screens/roles/DiziWindow.h"
#include "screens/roles/DiziStatusWindow.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/AddPointWindow.h"
#include "screens/roles/RoleSwitchWindow.h"
#include "screens/roles/StatusWindow.h"
#include "screens/roles/TalentInfoWindow.h"
#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueInfoWindow.h"
#include "screens/roles/XinfaWindow.h"
#include "screens/roles/ZhaoshiWindow.h"
#include "screens/roles/ZhuangbeiWindow.h"

void AddPointWindowShow(std::shared_ptr<Role> role) {
    WindowManager::Instance().ShowWindow<AddPointWindow>(std::move(role));
}

// RoleSwitchWindow stores the action until its next opening replaces it, so whatever the action
// captures must still exist when a row is clicked.
void ShowRoleSwitch(std::shared_ptr<Role> role, std::function<void(std::shared_ptr<Role>)> action) {
    WindowManager::Instance().ShowWindow<RoleSwitchWindow>(std::move(role), std::move(action));
}

void StatusWindowShow(std::shared_ptr<Role> role) {
    WindowManager::Instance().ShowWindow<StatusWindow>(std::move(role));
}

// The ids are passed in slot order. An id of zero or below makes its slot read as not awakened.
void TalentShow(const std::string& roleName, int talentId1, int talentId2, int talentId3, int talentId4) {
    WindowManager::Instance().ShowWindow<TalentInfoWindow>(roleName, talentId1, talentId2, talentId3, talentId4);
}

void EquipWindowShow(std::shared_ptr<Role> role) {
    WindowManager::Instance().ShowWindow<ZhuangbeiWindow>(std::move(role));
}

void XinfaWindowShow(std::shared_ptr<Role> role) {
    WindowManager::Instance().ShowWindow<XinfaWindow>(std::move(role));
}

void ZhaoshiWindowShow(std::shared_ptr<Role> role) {
    WindowManager::Instance().ShowWindow<ZhaoshiWindow>(std::move(role));
}

void WuxueInfoShow(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) {
    WindowManager::Instance().ShowWindow<WuxueInfoWindow>(std::move(role), std::move(wuxue));
}

void DiziStatusWindowShow(std::shared_ptr<Dizi> dizi) {
    WindowManager::Instance().ShowWindow<DiziStatusWindow>(std::move(dizi));
}
