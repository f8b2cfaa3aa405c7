/*
 * Shows the hero and the disciples as clickable rows and passes the clicked one to the opener's
 * callback. A row doesn't call the window directly: it emits SwitchRoleItemClick with its role,
 * and the window's subscription answers by running the action and hiding. Rows are pooled, so each
 * Show refills them from the current save.
 */
#include "screens/roles/RoleSwitchWindow.h"

#include <any>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/SpriteResourceManager.h"
#include "core/RowPool.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "screens/roles/RoleText.h"

void SwitchRoleItem::Init() {
    _roleName = RequireComponent<engine::Text>(GameObject(), "Text");
    _icon = RequireObject(GameObject(), "Icon");
    _gender = RequireComponent<engine::Image>(GameObject(), "Gender");
    // The lambda reads _role at click time, so this one binding stays right when the row is
    // refilled for another role.
    BindButton(GameObject(), "", [this] { EventManager::Instance().Emit(EventText::SwitchRoleItemClick, std::any(_role)); });
    Hide();
}

// The role must not be null, since its name and gender are read at once.
void SwitchRoleItem::Show(std::shared_ptr<Role> role, bool isSelected) {
    _role = std::move(role);
    _roleName->SetText(RoleDisplayName(*_role));
    _gender->SetSprite(SpriteResourceManager::Instance().LoadGender(_role->Gender));
    _icon->SetActive(isSelected);
    GameObject()->SetActive(true);
}

void SwitchRoleItem::Hide() { GameObject()->SetActive(false); }

void RoleSwitchWindow::Init() {
    engine::Object* root = GameObject();
    _switchRoleItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    _playerItem = RequireComponent<SwitchRoleItem>(root, "Content/SwitchRoleItem");
    _playerItem->Init();
    _content = RequireObject(root, "Content/DiziContent");
    _count = RequireComponent<engine::Text>(root, "Content/Desc");
    BindModal();
    _subscriptions.Add(
        EventText::SwitchRoleItemClick,
        EventManager::Action(this, "SwitchRoleItemClick",
                             [this](const std::string&, const std::any& udata) { SwitchRoleItemClick(udata); }));
    Hide();
}

void RoleSwitchWindow::Show(std::shared_ptr<Role> role, RoleSwitchAction action) {
    _action = std::move(action);
    const Save& save = *GameManager::Instance().save;
    std::shared_ptr<Role> player = save.player;
    // A null role marks no row at all, neither here nor among the disciples.
    _playerItem->Show(player, role && role == player);
    const std::size_t n = save.dizis.size();
    _count->SetText("弟子：(" + std::to_string(n) + " / " + std::to_string(GameManager::Instance().DiziMaxCount()) +
                    ")");
    // Up to 16 disciples the container is 660 wide; from 17 on it is 960.
    _content->GetRectTransform().SetSizeDelta({n <= 16 ? 660.0f : 960.0f, 800.0f});
    // Hiding every row first keeps surplus ones out of sight: with five rows made and three
    // disciples left, the last two stay hidden.
    for (SwitchRoleItem* item : _switchRoleItems) item->Hide();
    GrowRows(_switchRoleItems, n, _itemTemplate, _content);
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<Role> dizi = save.dizis[i];
        _switchRoleItems[i]->Show(dizi, role && role == dizi);
    }
    GameObject()->SetActive(true);
}

void RoleSwitchWindow::SwitchRoleItemClick(const std::any& udata) {
    // The cast matches only a payload of exactly std::shared_ptr<Role>. Any other type hands the
    // action a null role, so actions must accept null.
    const auto* picked = std::any_cast<std::shared_ptr<Role>>(&udata);
    // The action runs while the picker is still active; hiding comes after it.
    if (_action) _action(picked ? *picked : nullptr);
    Hide();
}
