/*
 * Lets the player choose who receives a pill and previews the effect. Show gets the fitting roles
 * from the battle engine, loads them into the fixed rows of the layout and makes a first
 * selection, then RefreshItems draws each row as selected or plain. A row press goes out on the
 * event bus with the row as payload and comes back to ItemClick, so a row needs no pointer to the
 * window. The pill is applied only when UseBtn hands the selected roles on. Init has to run before
 * Show, because it finds the rows and the title.
 */
#include "screens/battle/PillToRoleWindow.h"

#include <algorithm>
#include <any>

#include "battle/BattleManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/BattleRole.h"
#include "model/ItemManager.h"

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

std::string Over(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

// A maximum of zero or less gives an empty bar instead of a division by zero.
float Fraction(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

}  // namespace

// ---- PillToRoleItem

void PillToRoleItem::Init() {
    engine::Object* self = GameObject();
    _roleName = RequireComponent<engine::Text>(self, "Content/RoleName");
    _hpText = RequireComponent<engine::Text>(self, "Content/Hp/Text");
    _mpText = RequireComponent<engine::Text>(self, "Content/Mp/Text");
    _hpPillToImage = RequireComponent<engine::Image>(self, "Content/Hp/PillToImage");
    _hpImage = RequireComponent<engine::Image>(self, "Content/Hp/Image");
    _mpPillToImage = RequireComponent<engine::Image>(self, "Content/Mp/PillToImage");
    _mpImage = RequireComponent<engine::Image>(self, "Content/Mp/Image");
    _border = RequireComponent<engine::Image>(self, "Border");
    // The payload is the row pointer itself, stored as PillToRoleItem*; the window's listener has
    // to cast to exactly that type.
    BindButton(self, "Image", [this] { EventManager::Instance().Emit(EventText::PillToRoleItemClick, this); });
    Hide();
}

void PillToRoleItem::NormalShow() {
    // A row without a role returns before SetActive, so it stays hidden if it was hidden. Show
    // depends on this for its spare rows.
    if (!_battleRole) return;
    const ::BattleRole& role = *_battleRole;
    _roleName->SetText(role.RoleName);
    _roleName->SetColor(role.Hp <= 0 ? kRed : kWhite);
    _hpText->SetText(Over(role.Hp, role.MaxHp));
    _mpText->SetText(Over(role.Mp, role.MaxMp));
    _hpImage->SetFillAmount(Fraction(role.Hp, role.MaxHp));
    _mpImage->SetFillAmount(Fraction(role.Mp, role.MaxMp));
    // Clears what an earlier UsePillShow left in the preview bars when the row loses its
    // selection.
    _hpPillToImage->SetFillAmount(0.0f);
    _mpPillToImage->SetFillAmount(0.0f);
    _border->SetColor(kWhite);
    GameObject()->SetActive(true);
}

void PillToRoleItem::UsePillShow(int pillId) {
    if (!_battleRole) return;
    const ::BattleRole& role = *_battleRole;
    const BattleManager& battle = BattleManager::Instance();
    _roleName->SetText(role.RoleName);
    // A role with no HP keeps a white name here if the pill can revive; otherwise it stays red, as
    // in NormalShow.
    _roleName->SetColor(ItemManager::Instance().PillAbleReborn(pillId) || role.Hp > 0 ? kWhite : kRed);
    // The preview stops at the maximum. With 70 of 100 HP and a recovery of 50, 120 is cut to 100,
    // so the text reads 100/100.
    const int hp = std::min(role.Hp + battle.RecoveryHp(pillId, role), role.MaxHp);
    const int mp = std::min(role.Mp + battle.RecoveryMp(pillId, role), role.MaxMp);
    _hpText->SetText(Over(hp, role.MaxHp));
    _mpText->SetText(Over(mp, role.MaxMp));
    // The main bars keep the current values and only the PillToImage bars take the new ones. In
    // the 70 of 100 case they fill to 0.7 and 1.0, and the difference is the gain.
    _hpImage->SetFillAmount(Fraction(role.Hp, role.MaxHp));
    _mpImage->SetFillAmount(Fraction(role.Mp, role.MaxMp));
    _hpPillToImage->SetFillAmount(Fraction(hp, role.MaxHp));
    _mpPillToImage->SetFillAmount(Fraction(mp, role.MaxMp));
    _border->SetColor(kGreen);
    GameObject()->SetActive(true);
}

void PillToRoleItem::Hide() { GameObject()->SetActive(false); }

// ---- PillToRoleWindow

void PillToRoleWindow::Init() {
    engine::Object* self = GameObject();
    _selectedPillToRoleItems.clear();
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    _pillToRoleItems.clear();
    engine::Object* list = RequireObject(self, "Content/RoleList");
    for (int i = 0; i < list->ChildCount(); ++i)
        if (auto* item = list->GetChild(i)->GetComponent<PillToRoleItem>()) _pillToRoleItems.push_back(item);
    // Rows are set up here, so their widgets are bound before Show can load and draw them.
    for (PillToRoleItem* item : _pillToRoleItems) item->Init();
    BindModalClose(self, [this] { Cancel(); });
    BindButton(self, "Content/UseBtn", [this] { UseBtn(); });
    _subscriptions.Clear();  // a second set-up must not listen twice
    _subscriptions.Add(
        EventText::PillToRoleItemClick,
        EventManager::Action(this, "PillToRoleItemClick", [this](const std::string&, const std::any& payload) {
            // The pointer form of any_cast gives null for another payload type, so such an event
            // is ignored rather than throwing.
            if (const auto* item = std::any_cast<PillToRoleItem*>(&payload)) ItemClick(*item);
        }));
    Hide();
}

void PillToRoleWindow::Show(int pillId) {
    const BattleRoleList roles = BattleManager::Instance().PillToBattleRoles(pillId);
    // Checked before any state changes, so the pill and rows of the last opening are left as they
    // were.
    if (roles.empty()) {
        WindowManager::Instance().Prompt("没有符合条件的角色");
        Cancel();
        return;
    }
    _pillId = pillId;
    _title->SetText("使用丹药：" + ItemManager::Instance().ItemNameWithColor(pillId));
    for (std::size_t i = 0; i < _pillToRoleItems.size(); ++i) {
        // Hiding first matters for rows past the end of the list: with 3 roles and 5 rows, the
        // last two get a null role and the redraw does not show them again.
        _pillToRoleItems[i]->Hide();
        _pillToRoleItems[i]->Load(i < roles.size() ? roles[i] : nullptr);
    }
    _selectedPillToRoleItems.clear();
    // A pill for everyone selects each filled row. Any other range starts with the first row,
    // which holds the first role of the list.
    if (ItemManager::Instance().PillRangeType(pillId) == RangeType::全部) {
        for (PillToRoleItem* item : _pillToRoleItems)
            if (item->BattleRole()) _selectedPillToRoleItems.push_back(item);
    } else if (!_pillToRoleItems.empty()) {
        _selectedPillToRoleItems.push_back(_pillToRoleItems.front());
    }
    // Needs _pillId, the loaded roles and the selection to be set already, since it reads all
    // three.
    RefreshItems();
    GameObject()->SetActive(true);
}

void PillToRoleWindow::Hide() { GameObject()->SetActive(false); }

void PillToRoleWindow::Cancel() {
    EventManager::Instance().Emit(EventText::BattleUsePillClick);
    Hide();
}

void PillToRoleWindow::ItemClick(PillToRoleItem* item) {
    // Only a 单点 pill lets a press move the selection, and it replaces the old choice, so one row
    // stays selected. For other ranges the selection made in Show stands.
    if (ItemManager::Instance().PillRangeType(_pillId) == RangeType::单点) {
        _selectedPillToRoleItems.clear();
        _selectedPillToRoleItems.push_back(item);
    }
    RefreshItems();
}

void PillToRoleWindow::RefreshItems() {
    for (PillToRoleItem* item : _pillToRoleItems) {
        const bool selected = std::find(_selectedPillToRoleItems.begin(), _selectedPillToRoleItems.end(), item) !=
                              _selectedPillToRoleItems.end();
        if (selected)
            item->UsePillShow(_pillId);
        else
            item->NormalShow();
    }
}

void PillToRoleWindow::UseBtn() {
    if (_selectedPillToRoleItems.empty()) {
        WindowManager::Instance().Prompt("请选择使用丹药的角色");
        return;
    }
    BattleRoleList roles;
    // Rows without a role are skipped, so the battle engine gets no null entry from an empty row.
    for (PillToRoleItem* item : _selectedPillToRoleItems)
        if (item->BattleRole()) roles.push_back(item->BattleRole());
    BattleManager::Instance().UsePill(_pillId, roles);
}
