/*
 * Lists the sect's invented moves or inner arts, one list at a time, and connects the rows, the
 * kind chooser and the edit window through the event bus. Show stores which list is wanted and
 * Refresh rebuilds the texts and rows from the save, so the window holds no copy of the arts. Rows
 * and chooser only emit events; the listeners added in Init open the detail or the edit window. A
 * finished creation or a forgotten art comes back as CreateWuxueSuccess, which closes the child
 * windows and refreshes the list. Init must run before Show, as Refresh writes through the texts
 * it binds.
 */
#include "screens/roles/CreateWuxueMainWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/CreateWuxueWindow.h"
#include "screens/roles/CustomWuxueEditWindow.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

// The switch has no default, so a number cast to the enum from outside its two members falls
// through to the empty string.
std::string CustomWuxueTypeName(CustomWuxueType type) {
    switch (type) {
        case CustomWuxueType::招式: return "招式";
        case CustomWuxueType::心法: return "心法";
    }
    return "";
}

void CreateWuxueMainWindow::Init() {
    engine::Object* root = GameObject();
    // The pool starts empty; Refresh adds rows from the template as a list needs them.
    _createWuxueItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    _content = RequireObject(root, "Content/ScrollView/Viewport/Content");
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _count = RequireComponent<engine::Text>(root, "Content/Count");
    _btnText = RequireComponent<engine::Text>(root, "Content/CreateWuxue/Text");
    _createWuxueWindow = RequireComponent<CreateWuxueWindow>(root, "CreateWuxueWindow");
    _createWuxueWindow->Init();
    // The edit window is optional in the layout: the pointer stays null without it, and each use
    // below tests it first.
    if (engine::Object* edit = root->Find("CreateCustomWuxueWindow"))
        _createCustomWuxueWindow = edit->GetComponent<CustomWuxueEditWindow>();
    if (_createCustomWuxueWindow) _createCustomWuxueWindow->Init();
    BindModal();
    BindButton(root, "Content/CreateWuxue", [this] { CreateWuxue(); });
    _subscriptions.Add(EventText::CreateWuxueItemClick,
                       EventManager::Action(this, "CreateWuxueItemClick", [](const std::string&, const std::any& d) {
                           // The pointer form of any_cast gives null for a payload of another type
                           // instead of throwing, so such an event is ignored.
                           const int* id = std::any_cast<int>(&d);
                           const auto& player = GameManager::Instance().Player();
                           if (id && player) WuxueInfoShow(player, GameManager::Instance().GetWuxue(*player, *id));
                       }));
    _subscriptions.Add(EventText::CreateCustomWuxue,
                       EventManager::Action(this, "CreateCustomWuxue", [this](const std::string&, const std::any& d) {
                           const auto* type = std::any_cast<WuxueType>(&d);
                           if (type && _createCustomWuxueWindow) _createCustomWuxueWindow->Show(*type);
                       }));
    _subscriptions.Add(EventText::LevelUpCustomWuxue,
                       EventManager::Action(this, "LevelUpCustomWuxue", [this](const std::string&, const std::any& d) {
                           const int* id = std::any_cast<int>(&d);
                           if (!id || !_createCustomWuxueWindow) return;
                           // No copy held by the hero means nothing to raise, and the edit window
                           // stays closed.
                           if (auto art = HeroWuxueCopy(*id)) _createCustomWuxueWindow->Show(art);
                       }));
    _subscriptions.Add(EventText::CreateWuxueSuccess,
                       EventManager::Action(this, "CreateWuxueSuccess", [this](const std::string&, const std::any&) {
                           // The chooser emits its kind without hiding itself, so it can still be
                           // open beneath the edit window when the art is done; both are closed
                           // here. Forgetting an art emits the same event, and then only the
                           // refresh matters.
                           _createWuxueWindow->Hide();
                           if (_createCustomWuxueWindow) _createCustomWuxueWindow->Hide();
                           Refresh();
                       }));
    Hide();
}

void CreateWuxueMainWindow::Show(CustomWuxueType customWuxueType) {
    // Must be set before Refresh, which reads it to pick the list and its wording.
    _customWuxueType = customWuxueType;
    Refresh();
    GameObject()->SetActive(true);
}

void CreateWuxueMainWindow::Refresh() {
    const auto& save = GameManager::Instance().save;
    if (!save) return;
    const bool moves = _customWuxueType == CustomWuxueType::招式;
    const auto& datas = moves ? save->customReleaseDatas : save->customXinfaDatas;
    _title->SetText(moves ? "门派招式" : "门派心法");
    _count->SetText(std::string(moves ? "当前招式 " : "当前心法 ") + std::to_string(datas.size()) + " / " +
                    std::to_string(moves ? WuxueManager::CustomReleaseCount(*save) : WuxueManager::CustomXinfaCount(*save)));
    _btnText->SetText(moves ? "自创招式" : "自创心法");
    // All rows are hidden first because the pool keeps rows from a longer list: going from five
    // arts to three reuses rows 0 to 2 and leaves 3 and 4 hidden.
    for (CreateWuxueItem* item : _createWuxueItems) item->Hide();
    GrowRows(_createWuxueItems, datas.size(), _itemTemplate, _content);
    // ids grow with each invention, so ascending ids are the order of invention
    std::vector<int> ids;
    for (const auto& [id, data] : datas) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) _createWuxueItems[i]->Show(ids[i]);
}

void CreateWuxueMainWindow::CreateWuxue() {
    // Inner arts are a single kind, so the edit window opens at once. Moves need a kind first,
    // which the chooser sends back as CreateCustomWuxue.
    if (_customWuxueType == CustomWuxueType::心法) {
        if (_createCustomWuxueWindow) _createCustomWuxueWindow->Show(WuxueType::心法);
        return;
    }
    _createWuxueWindow->Show();
}
