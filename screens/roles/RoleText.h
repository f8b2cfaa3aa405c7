#pragma once
#include <functional>
#include <string>

#include "core/LayoutBind.h"
#include "engine/Widgets.h"

class Role;
struct RoleAttr;

// The component T of the object at path below root, or null when the layout lacks either.
template <typename T>
T* OptionalComponent(engine::Object* root, const std::string& path) {
    engine::Object* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// Binds the sixteen attribute texts of a role panel below `panel`: the ten derived values under
// "Shuxing/", then the six primary ones under "Point/"; a missing text is a layout error.
void BindRoleAttrTexts(engine::Object* panel, engine::Text* (&texts)[16]);
// Shows each line as its label and the role's value with its bonus over the base.
void ShowRoleAttrTexts(engine::Text* const (&texts)[16], const RoleAttr& all, const RoleAttr& base);

// A role's name as the role screens show it: the hero's plain, a disciple's in its quality colour.
std::string RoleDisplayName(const Role& role);
