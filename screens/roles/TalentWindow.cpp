/*
 * Lets the player look through the talents held by the new-character window and choose one. A row
 * click emits SwitchTalent, which only changes the viewed id and redraws; the owner learns of the
 * choice when the close button is pressed. The list is read from the owner on every refresh, so
 * Init must have supplied the owner before Show is called.
 */
#include "screens/roles/TalentWindow.h"

#include <any>
#include <string>

#include "core/HoloUtils.h"
#include "core/AdvoManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/TalentManager.h"
#include "screens/roles/CreatePlayerWindow.h"
#include "screens/roles/RoleText.h"

void SwitchTalentItem::Init() {
    _text = RequireComponent<engine::Text>(GameObject(), "Text");
    _icon = RequireObject(GameObject(), "Icon");
    // The id is read when the click happens, so a reused row sends its present talent.
    BindButton(GameObject(), "",
               [this] { EventManager::Instance().Emit(EventText::SwitchTalent, std::any(_talentId)); });
    Hide();
}

void SwitchTalentItem::Load(int talentId, bool selected) {
    _talentId = talentId;
    _text->SetText(TalentManager::Instance().TalentNameWithColor(talentId));
    _icon->SetActive(selected);
    GameObject()->SetActive(true);
}

void SwitchTalentItem::Hide() { GameObject()->SetActive(false); }

void TalentWindow::Init(CreatePlayerWindow* createPlayerWindow) {
    // A plain pointer that this window doesn't own; the owner must outlive it.
    _createPlayerWindow = createPlayerWindow;
    _switchTalentItems.clear();
    _text = RequireComponent<engine::Text>(GameObject(), "Content/TalentDesc/Text");
    _content = RequireObject(GameObject(), "Content/ScrollView/Viewport/Content");
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    // Only the backdrop is left to BindModal. The close button gets its own handler below, because
    // it has to hand the viewed talent to the owner before hiding.
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(GameObject(), "Content/CloseBtn", [this] {
        _createPlayerWindow->SetTalentId(_currentTalentId);
        Hide();
    });
    _subscriptions.Add(
        EventText::SwitchTalent,
        EventManager::Action(this, "SwitchTalent", [this](const std::string&, const std::any& udata) {
            // This form of any_cast throws when the payload isn't an int, so every sender of
            // SwitchTalent must pass a plain int id.
            _currentTalentId = std::any_cast<int>(udata);
            Refresh();
        }));
    Hide();
}

void TalentWindow::Show(int talentId) {
    // Set before Refresh, which uses it for both the marker and the description.
    _currentTalentId = talentId;
    Refresh();
    GameObject()->SetActive(true);
}

void TalentWindow::Refresh() {
    // Rows are hidden first and only the needed ones reloaded, so a shorter list leaves no old
    // talents visible.
    for (SwitchTalentItem* item : _switchTalentItems) item->Hide();
    const std::vector<int>& talentIds = _createPlayerWindow->TalentIds();
    GrowRows(_switchTalentItems, talentIds.size(), _itemTemplate, _content, RowNames::Template);
    // Rows are marked by id, so if the list held the same talent twice, both rows would carry the
    // marker.
    for (std::size_t i = 0; i < talentIds.size(); ++i)
        _switchTalentItems[i]->Load(talentIds[i], talentIds[i] == _currentTalentId);
    const TalentManager& talents = TalentManager::Instance();
    _text->SetText(talents.TalentName(_currentTalentId) + ": " + talents.TalentDesc(_currentTalentId) + "\n" +
                   PassiveManager::GetEquipPassiveText(talents.Passives(_currentTalentId), ","));
}
