#pragma once
#include <functional>
#include <memory>
#include <string>

class Role;
class Wuxue;

// The openers of the shared role windows, each forwarding to the bound window of that name
// (nothing happens while the layout has none).

// AddPointWindow.Show.
void AddPointWindowShow(std::shared_ptr<Role> role);

// RoleSwitchWindow.Show: the picker with role marked; action receives the pick.
void ShowRoleSwitch(std::shared_ptr<Role> role, std::function<void(std::shared_ptr<Role>)> action);

// StatusWindow.Show.
void StatusWindowShow(std::shared_ptr<Role> role);
// TalentInfoWindow.Show.
void TalentShow(const std::string& roleName, int talentId1, int talentId2, int talentId3, int talentId4);

// ZhuangbeiWindow.Show.
void EquipWindowShow(std::shared_ptr<Role> role);
// XinfaWindow.Show.
void XinfaWindowShow(std::shared_ptr<Role> role);
// ZhaoshiWindow.Show.
void ZhaoshiWindowShow(std::shared_ptr<Role> role);

// WuxueInfoWindow.Show.
void WuxueInfoShow(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue);

class Dizi;
// DiziStatusWindow.Show.
void DiziStatusWindowShow(std::shared_ptr<Dizi> dizi);
