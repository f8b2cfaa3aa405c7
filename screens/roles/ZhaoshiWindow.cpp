/*
 * Edits a role's attack moves, heal moves and heal strategy. Cells emit their index on the event
 * bus; the window's subscriptions turn a click into a chooser and a long press into an emptied
 * slot, and both routes end in SetMove. The strategy controls call their handlers directly.
 * Changes go through GameManager setters and are followed by a save, while Refresh and
 * ShowPriorities read the role back into the widgets, so the role stays the source of what is
 * shown.
 */
#include "screens/roles/ZhaoshiWindow.h"

#include <algorithm>

#include "core/ButtonPress.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/ChooserRows.h"

void MoveCell::Init(int index) {
    _index = index;
    _name = RequireComponent<engine::Text>(GameObject(), "Text");
    auto* press = RequireComponent<ButtonPress>(GameObject(), "");
    // ClickEvent is virtual and resolved when the button fires, so this one binding serves both
    // kinds of cell. The index is sent as an int, the type the window's listeners cast to.
    press->onClick.AddListener([this] { EventManager::Instance().Emit(ClickEvent(), std::any(_index)); });
    press->onPress.AddListener([this] { EventManager::Instance().Emit(PressEvent(), std::any(_index)); });
}

void MoveCell::Show(int wuxueId) {
    _wuxueId = wuxueId;
    // Id 0 means an empty slot: the cell's own EmptyText is used, and no name is looked up.
    _name->SetText(wuxueId == 0 ? EmptyText() : WuxueManager::Instance().WuxueNameWithColor(wuxueId));
    ShowPicture(GameObject(), "School", wuxueId == 0 ? std::string() : WuxueSprite(wuxueId));
}

// Separate event names keep attack cell 2 and heal cell 2 apart, since the payload carries nothing
// but the index.
const char* ZhaoshiItem::ClickEvent() const { return EventText::ZhaoshiItemClick; }
const char* ZhaoshiItem::PressEvent() const { return EventText::ZhaoshiItemPress; }
const char* RecoverZhaoshiItem::ClickEvent() const { return EventText::RecoverZhaoshiItemClick; }
const char* RecoverZhaoshiItem::PressEvent() const { return EventText::RecoverZhaoshiItemPress; }

void ZhaoshiWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/TitleBox/Title");
    _atkZhaoshis = RequireObject(root, "Content/ChuZhao/Content")->GetComponentsInChildren<ZhaoshiItem>(true);
    _recoverZhaoshis =
        RequireObject(root, "Content/Zhiliao/Content")->GetComponentsInChildren<RecoverZhaoshiItem>(true);
    // These are minimums: surplus cells are accepted and initialised too, while a layout with too
    // few stops here.
    if (_atkZhaoshis.size() < 9 || _recoverZhaoshis.size() < 6)
        throw GameError("layout: the move window needs nine attack and six heal cells");
    for (int i = 0; i < static_cast<int>(_atkZhaoshis.size()); ++i) _atkZhaoshis[i]->Init(i);
    for (int i = 0; i < static_cast<int>(_recoverZhaoshis.size()); ++i) _recoverZhaoshis[i]->Init(i);
    const std::string condition = "Content/ZhiliaoCondition/";
    for (int i = 0; i < 3; ++i) {
        _recoverPriorities[i] = RequireComponent<engine::Dropdown>(
            root, condition + "Condition1/Content/ZhiliaoItem" + std::to_string(i + 1));
        // The lambda copies i, so each dropdown reports its own position: "ZhiliaoItem1" is
        // position 0 and "ZhiliaoItem3" is position 2.
        _recoverPriorities[i]->onValueChanged.AddListener([this, i](int value) { ChangeRecoverPriority(i, value); });
    }
    _recoverPreText = RequireComponent<engine::Text>(root, condition + "Condition2/Content/Count");
    BindButton(root, condition + "Condition2/Content/-", [this] { RecoverPreRemove(); });
    BindButton(root, condition + "Condition2/Content/+", [this] { RecoverPreAdd(); });
    _recoverPriority4 = RequireComponent<engine::Dropdown>(root, condition + "Condition3/Content/ZhiliaoItem1");
    _recoverPriority4->onValueChanged.AddListener([this](int value) { ChangeRecoverConsumeType(value); });
    BindModal();
    BindButton(root, "Content/TitleBox/SwitchBtn", [this] { SwitchRoleClick(); });

    // Adapts a handler taking an int to the bus's callback form. The outer lambda may capture by
    // reference because it is used only during Init; the inner one outlives Init and therefore
    // copies this and the handler. A payload that is not an int is ignored.
    const auto listen = [&](const char* event, void (ZhaoshiWindow::*handler)(int)) {
        _subscriptions.Add(event, EventManager::Action(this, event, [this, handler](const std::string&, const std::any& d) {
                               if (const int* index = std::any_cast<int>(&d)) (this->*handler)(*index);
                           }));
    };
    listen(EventText::ZhaoshiItemClick, &ZhaoshiWindow::ZhaoshiItemClick);
    listen(EventText::ZhaoshiItemPress, &ZhaoshiWindow::ZhaoshiItemPress);
    listen(EventText::RecoverZhaoshiItemClick, &ZhaoshiWindow::RecoverZhaoshiItemClick);
    listen(EventText::RecoverZhaoshiItemPress, &ZhaoshiWindow::RecoverZhaoshiItemPress);
    Hide();
}

void ZhaoshiWindow::Show(std::shared_ptr<Role> role) {
    _role = std::move(role);
    _releaseIndex = 0;
    _recoverReleaseIndex = 0;
    Refresh();
    GameObject()->SetActive(true);
}

void ZhaoshiWindow::Refresh() {
    if (!_role) return;
    const Role& role = *_role;
    _roleName->SetText(role.RoleName);
    // Slot k of the role is drawn in cell k, so the role may not have more slots than there are
    // cells.
    for (std::size_t k = 0; k < role.Release.size(); ++k) _atkZhaoshis[k]->Show(role.Release[k]);
    for (std::size_t k = 0; k < role.RecoverRelease.size(); ++k) _recoverZhaoshis[k]->Show(role.RecoverRelease[k]);
    _recoverPre = role.RecoverStrategy.RecoverPre;
    _recoverPreText->SetText(std::to_string(_recoverPre));
    ShowPriorities();
    _recoverPriority4->SetValueWithoutNotify(static_cast<int>(role.RecoverStrategy.RecoverConsumeType));
}

// Fills the dropdowns without raising onValueChanged; otherwise a mere redraw would run the change
// handlers and save. Needs a role, which the callers check.
void ZhaoshiWindow::ShowPriorities() {
    for (int i = 0; i < 3; ++i)
        _recoverPriorities[i]->SetValueWithoutNotify(
            static_cast<int>(_role->RecoverStrategy.RecoverPriorityTypes[static_cast<std::size_t>(i)]));
}

void ZhaoshiWindow::SwitchRoleClick() {
    ShowRoleSwitch(_role, [this](std::shared_ptr<Role> role) {
        if (!role) return;
        _role = std::move(role);
        Refresh();
    });
}

// The chooser answers later, so the callback keeps the address of the member behind cellIndex and
// reads the index when the pick arrives. That member lives as long as the window, whereas index is
// gone once this call returns.
void ZhaoshiWindow::ChooseMove(ListType chooser, int& cellIndex, int index, MoveSetter set) {
    cellIndex = index;
    WindowManager::Instance().ShowList(
        chooser,
        [this, cell = &cellIndex, set](const std::any& obj) {
            const int* id = std::any_cast<int>(&obj);
            // The role is tested at the time of the pick, and a value that is not an int changes
            // nothing.
            if (!_role || !id) return;
            SetMove(set, *cell, *id);
        },
        std::any(_role), false, nullptr);
}

// The model is changed first, so that the redraw and the save both see the new move. For example,
// index 2 with wuxueId 0 empties the third cell of the column the setter belongs to.
void ZhaoshiWindow::SetMove(MoveSetter set, int index, int wuxueId) {
    (GameManager::Instance().*set)(*_role, index, wuxueId);
    Refresh();
    SaveManager::Instance().Save();
}

void ZhaoshiWindow::ZhaoshiItemClick(int index) {
    ChooseMove(ListType::释放招式, _releaseIndex, index, &GameManager::SetZhaoshi);
}

void ZhaoshiWindow::ZhaoshiItemPress(int index) {
    // SetMove dereferences _role, so a press without a role must end here.
    if (!_role) return;
    _releaseIndex = index;
    SetMove(&GameManager::SetZhaoshi, index, 0);
}

void ZhaoshiWindow::RecoverZhaoshiItemClick(int index) {
    ChooseMove(ListType::治疗招式, _recoverReleaseIndex, index, &GameManager::SetRecoverRelease);
}

void ZhaoshiWindow::RecoverZhaoshiItemPress(int index) {
    if (!_role) return;
    _recoverReleaseIndex = index;
    SetMove(&GameManager::SetRecoverRelease, index, 0);
}

void ZhaoshiWindow::SetRecoverPre(int value) {
    if (!_role) return;
    // Clamping happens before storing: at 90 a plus gives 100 and is stored as 90; at 10 a minus
    // gives 0 and is stored as 10.
    _recoverPre = std::max(10, std::min(90, value));
    GameManager::Instance().RefreshRecoverPre(*_role, _recoverPre);
    _recoverPreText->SetText(std::to_string(_recoverPre));
    SaveManager::Instance().Save();
}

void ZhaoshiWindow::RecoverPreRemove() {
    // The step starts from the role's stored value, not from the window's copy in _recoverPre.
    if (_role) SetRecoverPre(_role->RecoverStrategy.RecoverPre - 10);
}

void ZhaoshiWindow::RecoverPreAdd() {
    if (_role) SetRecoverPre(_role->RecoverStrategy.RecoverPre + 10);
}

void ZhaoshiWindow::ChangeRecoverPriority(int position, int value) {
    // Rejects values outside 0 to 2 before the cast, so no undefined priority reaches the role.
    if (!_role || value < 0 || value > 2) return;
    GameManager::Instance().RefreshRecoverReleaseType(*_role, position, static_cast<RecoverPriorityType>(value));
    SaveManager::Instance().Save();
    // All three dropdowns are reread, so they show what the setter left in the role at every
    // position, not just the changed one.
    ShowPriorities();
}

void ZhaoshiWindow::ChangeRecoverConsumeType(int value) {
    // Just 0 and 1 are accepted as consume types; the cast below relies on it.
    if (!_role || value < 0 || value > 1) return;
    GameManager::Instance().RefreshRecoverConsumeType(*_role, static_cast<RecoverConsumeType>(value));
    SaveManager::Instance().Save();
}

std::vector<ListItemData> ReleaseList(const std::any& obj) {
    std::vector<ListItemData> rows;
    if (const std::shared_ptr<Role> role = ChooserRole(obj))
        ForEachKnownWuxue(role->Wuxues, [&rows](const std::shared_ptr<Wuxue>& art, const auto& data) {
            // The kind is taken from the table row here, whereas RecoverReleaseList reads it from
            // the art itself.
            if (data.WuxueType != WuxueType::医术 && data.WuxueType != WuxueType::心法) AddWuxueRow(rows, *art);
        });
    return rows;
}

std::vector<ListItemData> RecoverReleaseList(const std::any& obj) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> role = ChooserRole(obj);
    if (!role) return rows;
    for (const std::shared_ptr<Wuxue>& art : role->Wuxues)
        if (art && art->WuxueType == WuxueType::医术) AddWuxueRow(rows, *art);
    return rows;
}
