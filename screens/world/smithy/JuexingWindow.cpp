/*
 * Pages through the awakenable talents in a fixed set of ten rows and opens a dialog for the
 * clicked one. The pager calls Refresh, which gives each row a talent id or 0. A row sends its id
 * over the event bus, and JuexingWindow answers by showing the dialog. A JuexingRefresh event
 * redraws the current page.
 */
#include "screens/world/smithy/JuexingWindow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"

void TalentJuexingItem::Init() {
    engine::Object* root = GameObject();
    _info = RequireObject(root, "Info");
    _null = RequireObject(root, "Null");
    _itemName = RequireComponent<engine::Text>(root, "Info/ItemName");
    _statusName = RequireComponent<engine::Text>(root, "Info/StatusName");
    BindButton(root, "", [this] { TalentClick(); });
}

// Ids of 0 or below mean an empty row: "Null" is shown, "Info" is hidden, and the return comes
// before the talent lookup. The id is stored first, so a reused row cannot send the talent it held
// before.
void TalentJuexingItem::Show(int talentId) {
    _talentId = talentId;
    _info->SetActive(talentId > 0);
    _null->SetActive(talentId <= 0);
    if (talentId <= 0) return;
    _itemName->SetText(TalentManager::Instance().TalentNameWithColor(talentId));
    const bool awakened = GameManager::Instance().TalentIsJuexing(talentId);
    _statusName->SetText(awakened ? "已觉醒" : "未觉醒");
    _statusName->SetColor(ColorManager::HtmlToColor(awakened ? "#66FA66" : "#F62E2E"));
}

void TalentJuexingItem::TalentClick() {
    EventManager::Instance().Emit(EventText::TalentJuexingItemClick, std::any(_talentId));
}

void JuexingWindow::Init() {
    engine::Object* root = GameObject();
    const auto rows = RequireObject(root, "Content/Content")->GetComponentsInChildren<TalentJuexingItem>(true);
    // Tested before the array is filled, because the loop below reads rows[0] to rows[9]. Nine
    // rows raise the error; with twelve, the first ten are used and the other two are left
    // uninitialised.
    if (rows.size() < static_cast<std::size_t>(kRowCount))
        throw GameError("layout: \"" + root->Path() + "/Content/Content\" must hold ten TalentJuexingItem rows, it holds " +
                        std::to_string(rows.size()));
    for (std::size_t i = 0; i < _juexingItems.size(); ++i) {
        _juexingItems[i] = rows[i];
        rows[i]->Init();
    }
    BindModal();
    _pager.Bind(root, "Content/Page", kRowCount, [this] { Refresh(); });
    _talentDialogWindow = RequireComponent<TalentDialogWindow>(root, "TalentDialogWindow");
    _talentDialogWindow->Init();
    _subscriptions.Add(EventText::TalentJuexingItemClick,
                       EventManager::Action(this, "TalentJuexingItemClick", [this](const std::string&, const std::any& udata) {
                           // An empty row still emits its 0 when clicked, and the test above zero
                           // drops it here.
                           if (const int* id = std::any_cast<int>(&udata); id && *id > 0) _talentDialogWindow->Show(*id);
                       }));
    _subscriptions.Add(EventText::JuexingRefresh,
                       EventManager::Action(this, "JuexingRefresh",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void JuexingWindow::Show() {
    _pager.SetPage(1);
    Refresh();
    GameObject()->SetActive(true);
}

void JuexingWindow::Refresh() {
    // A null id marks a row with no talent on this page; turning it into 0 makes Show blank the
    // row instead of leaving old text there.
    _pager.ShowPage(TalentManager::Instance().JuexingTalentIds(), [this](int i, const int* id) {
        _juexingItems[static_cast<std::size_t>(i)]->Show(id ? *id : 0);
    });
}
