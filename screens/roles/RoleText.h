#pragma once
#include <functional>
#include <string>

#include "core/LayoutBind.h"
#include "engine/Widgets.h"

// Makes a click on the button at path below root run the action; a missing button is a layout error.
inline void BindButton(engine::Object* root, const std::string& path, std::function<void()> action) {
    RequireComponent<engine::Button>(root, path)->onClick.AddListener(std::move(action));
}

class Role;

// A role's name as the role screens show it: the hero's plain, a disciple's in its quality colour.
std::string RoleDisplayName(const Role& role);
