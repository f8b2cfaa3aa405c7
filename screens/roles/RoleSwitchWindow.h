#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

class Role;

// One row of the role picker: a role's name (a disciple's in its quality colour), gender and marker.
class SwitchRoleItem : public engine::Component {
public:
    // Finds "Text", "Icon" and "Gender", makes a click emit "SwitchRoleItemClick" with the role; hides.
    void Init();
    // Fills the row for the role, the marker only when selected; activates the row.
    void Show(std::shared_ptr<Role> role, bool isSelected);
    // Deactivates the row.
    void Hide();
    // The role the row stands for.
    const std::shared_ptr<Role>& GetRole() const { return _role; }

private:
    std::shared_ptr<Role> _role;
    engine::Text* _roleName = nullptr;
    engine::Object* _icon = nullptr;
    engine::Image* _gender = nullptr;
};

// The picker of one of the player's people: the hero first, then the disciples in save order.
// It hands the pick to the opener's callback and changes nothing itself.
class RoleSwitchWindow : public ModalWindow {
public:
    using RoleSwitchAction = std::function<void(std::shared_ptr<Role> role)>;
    static constexpr const char* kRowTemplate = "Prefabs/PromptLayer/PromptItem/SwitchRoleItem";

    // Loads the row template, binds the player row, container, count and close buttons, listens to
    // "SwitchRoleItemClick"; hides.
    void Init() override;
    // Lists the roles with the given one marked; the action receives the pick.
    void Show(std::shared_ptr<Role> role, RoleSwitchAction action);

    SwitchRoleItem* PlayerItem() const { return _playerItem; }
    // The disciple rows made so far (the pool only grows).
    const std::vector<SwitchRoleItem*>& SwitchRoleItems() const { return _switchRoleItems; }

private:
    void SwitchRoleItemClick(const std::any& udata);

    SwitchRoleItem* _playerItem = nullptr;
    std::vector<SwitchRoleItem*> _switchRoleItems;
    engine::Text* _count = nullptr;
    RoleSwitchAction _action;
    engine::Object* _content = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
