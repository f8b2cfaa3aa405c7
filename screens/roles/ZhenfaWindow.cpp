/*
 * Shows and edits the nine-cell lineup kept in the save's zhenfaRoles. A click opens the role
 * picker, whose callback rewrites the lineup, emits a refresh event and saves; the window answers
 * that event by redrawing its cells. Cells hold no role of their own, just an index into the
 * shared array, so whatever changes the lineup must trigger a redraw.
 */
#include "screens/roles/ZhenfaWindow.h"

#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/SpriteResourceManager.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

void ZhenfaItem::Init(int index) {
    _index = index;
    engine::Object* root = GameObject();
    _image = RequireComponent<engine::Image>(root, "Content");
    _roleName = RequireComponent<engine::Text>(root, "Content/RoleName");
    _icon = RequireObject(root, "Content/Icon");
    _level = RequireComponent<engine::Text>(root, "Content/Level");
    _gender = RequireComponent<engine::Image>(root, "Content/Gender");
    _position = RequireComponent<engine::Text>(root, "Content/Position");
    _position->SetText("位置" + std::to_string(index));
    BindButton(root, "Content", [this] { ZhenfaItemClick(); });
}

void ZhenfaItem::Show() {
    // Dereferences the save unchecked; ZhenfaWindow::Refresh tests it before calling, and any new
    // caller must do the same.
    const Save& save = *GameManager::Instance().save;
    const std::shared_ptr<Role>& role = save.zhenfaRoles[_index];
    // Hidden up front so that the early return for an empty cell does not leave the hero's marker
    // on.
    _icon->SetActive(false);
    if (!role) {
        _roleName->SetText("<空>");
        _gender->GameObject()->SetActive(false);
        _level->GameObject()->SetActive(false);
        return;
    }
    _roleName->SetText(RoleDisplayName(*role));
    // Compares pointers, so the marker needs the lineup to hold the same object as save.player.
    _icon->SetActive(role == save.player);
    _gender->SetSprite(SpriteResourceManager::Instance().LoadGender(role->Gender));
    _gender->GameObject()->SetActive(true);
    _level->SetText("等级 " + std::to_string(role->Level));
    _level->GameObject()->SetActive(true);
}

void ZhenfaItem::ZhenfaItemClick() {
    ShowRoleSwitch(GameManager::Instance().save->zhenfaRoles[_index],
                   [this](std::shared_ptr<Role> role) { ZhenfaItemClickCallBack(role); });
}

void ZhenfaItem::ZhenfaItemClickCallBack(const std::shared_ptr<Role>& role) {
    auto& cells = GameManager::Instance().save->zhenfaRoles;
    // Stays -1 when the role is not in the lineup yet; empty cells are never counted as a match.
    int found = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[i] && cells[i] == role) {
            found = i;
            break;
        }
    // Clearing comes before placing. A role moved from cell 2 to cell 5 gives found = 2: cell 2 is
    // emptied and cell 5 filled. If it already stands in cell 5, found equals _index, so the cell
    // is emptied and the next line leaves it so.
    if (found >= 0) cells[found] = nullptr;
    if (found != _index) cells[_index] = role;
    // Two cells may have changed, so the whole window is told to redraw, not just this cell.
    EventManager::Instance().Emit(EventText::RefreshZhenfaWindow);
    SaveManager::Instance().Save();
}

void ZhenfaWindow::Init() {
    NormalWindow::Init();
    engine::Object* content = RequireObject(GameObject(), "Content");
    _zhenfaItems = content->GetComponentsInChildren<ZhenfaItem>(true);
    // Exactly nine are required, because a cell's place in this list becomes its index into the
    // lineup.
    if (_zhenfaItems.size() != 9)
        throw GameError("layout: the lineup needs nine cells under \"" + content->Path() + "\", found " +
                        std::to_string(_zhenfaItems.size()));
    BindButton(GameObject(), "Header/SwitchBtn", [this] { GongnengBtnClick(); });
    for (int i = 0; i < 9; ++i) _zhenfaItems[i]->Init(i);
    _subscriptions.Add(
        EventText::RefreshZhenfaWindow,
        EventManager::Action(this, "RefreshZhenfaWindow", [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void ZhenfaWindow::Show() {
    Refresh();
    GameObject()->SetActive(true);
}

void ZhenfaWindow::Refresh() {
    // Without a save there is no lineup to read, and the cells keep their present look.
    if (!GameManager::Instance().save) return;
    for (ZhenfaItem* item : _zhenfaItems) item->Show();
}

void ZhenfaWindow::GongnengBtnClick() {
    WindowManager::Instance().ShowList(
        ListType::阵法, [this](const std::any& zhenfaId) { ZhenfaChoose(zhenfaId); }, std::any(false), true, nullptr);
}

// Formations are not applied to the lineup: the chooser offers no rows and a choice changes nothing.
void ZhenfaWindow::ZhenfaChoose(const std::any&) {}
