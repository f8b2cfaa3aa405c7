/*
 * Builds the role or sect ranking afresh on each Show, sorts it by battle value and pages it into
 * a fixed set of rows. Show fills _paimingList, picks the page with the player's entry, and
 * Refresh then has the pager hand one entry or null to each row. Turning a page runs Refresh
 * alone, so the ranking stays as built until the next Show. A MenpaiId of 0 marks the player's
 * side throughout: it selects the save's sect name, the highlight colour and the player's row in
 * the sect ranking.
 */
#include "screens/world/PaimingListWindow.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"

namespace {

// Highest battle value first; equal values keep their order of entry, so the player's side
// stands ahead of world fighters of the same strength.
void SortByBattleValue(std::vector<PaimingItemData>& list) {
    // The comparison must stay strict: with >= two equal entries would each come before the other,
    // which breaks the ordering std::stable_sort requires.
    std::stable_sort(list.begin(), list.end(), [](const PaimingItemData& a, const PaimingItemData& b) {
        return a.BattleValue > b.BattleValue;
    });
}

// The page of the first entry that matches, or 0 when none does.
template <typename Pred>
int PageOf(const std::vector<PaimingItemData>& list, int limit, Pred pred) {
    const auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end()) return 0;
    const int index = static_cast<int>(it - list.begin());
    // Turns a position from 0 into a page from 1: at 10 a page, index 9 gives 19 / 10 = 1 and
    // index 10 gives 20 / 10 = 2.
    return (index + limit) / limit;
}

}  // namespace

std::string PaimingTypeName(PaimingType paimingType) {
    switch (paimingType) {
        case PaimingType::江湖排名: return "江湖排名";
        case PaimingType::门派排名: return "门派排名";
    }
    // Reached by a number cast to the enumeration that matches no member.
    throw GameError("PaimingTypeName: unknown ranking " + std::to_string(static_cast<int>(paimingType)));
}

void PaimingItem::Init() {
    _info = RequireObject(GameObject(), "Info");
    _null = RequireObject(GameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(GameObject(), "Info/ItemName");
    _number = RequireComponent<engine::Text>(GameObject(), "Info/Number");
    _menpaiName = RequireComponent<engine::Text>(GameObject(), "Info/MenpaiName");
    _icon = RequireObject(GameObject(), "Info/Icon");
}

void PaimingItem::Show(PaimingType paimingType, const PaimingItemData* paimingItemData, int index) {
    _info->SetActive(paimingItemData != nullptr);
    _null->SetActive(paimingItemData == nullptr);
    // An empty row keeps its old texts, unseen under the inactive Info object.
    if (!paimingItemData) return;
    const PaimingItemData& entry = *paimingItemData;
    // A save must be loaded before any entry is shown.
    const Save& save = *GameManager::Instance().save;
    const JianghuManager& jianghu = JianghuManager::Instance();
    if (paimingType == PaimingType::门派排名) {
        // Sect entries carry an empty RoleName, so the name is looked up from the id.
        _itemName->SetText(entry.MenpaiId != 0 ? jianghu.MenpaiName(entry.MenpaiId) : save.menpaiName);
        _menpaiName->SetText("");
        _icon->SetActive(false);
    } else {
        std::string sect;
        if (entry.MenpaiId >= 1)
            sect = jianghu.MenpaiName(entry.MenpaiId);
        else
            sect = save.menpaiName.empty() ? "游侠" : save.menpaiName;
        _itemName->SetText(entry.RoleName);
        _menpaiName->SetText("【" + sect + "】");
        // Disciples share the player's MenpaiId of 0 and colour; this marker alone sets the player
        // apart.
        _icon->SetActive(entry.IsPlayer);
    }
    _number->SetText(std::to_string(index + 1));
    const ColorManager& colors = ColorManager::Instance();
    const RgbaColor color = entry.MenpaiId != 0 ? colors.DefaultText : colors.LevelColor(Level::Level2);
    for (engine::Text* text : {_itemName, _number, _menpaiName}) text->SetColor(color);
}

void PaimingListWindow::Init() {
    _paimingList.clear();
    _title = RequireComponent<engine::Text>(GameObject(), "Content/Title");
    _paimingItems.clear();
    engine::Object* content = RequireObject(GameObject(), "Content/Content");
    // Children without a PaimingItem are passed over, so the layout may hold decoration between
    // the rows.
    for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* item = content->GetChild(i)->GetComponent<PaimingItem>()) _paimingItems.push_back(item);
    // Refresh indexes the rows by page position, so fewer than kLimit would be read past the end;
    // rows beyond kLimit are left unused.
    if (static_cast<int>(_paimingItems.size()) < kLimit)
        throw GameError("layout: PaimingListWindow needs " + std::to_string(kLimit) + " rows under \"Content/Content\", found " +
                        std::to_string(_paimingItems.size()));
    BindModal(nullptr, ModalClosers::Backdrop);
    _pager.Bind(GameObject(), "Content/Page", kLimit, [this] { Refresh(); });
    for (PaimingItem* item : _paimingItems) item->Init();
    Hide();
}

void PaimingListWindow::Show(PaimingType paimingType) {
    _paimingType = paimingType;
    _paimingList.clear();
    const GameManager& game = GameManager::Instance();
    const RoleManager& roles = RoleManager::Instance();
    const JianghuManager& jianghu = JianghuManager::Instance();
    _title->SetText(PaimingTypeName(paimingType));
    if (paimingType == PaimingType::江湖排名) {
        const Player& player = *game.Player();
        // The order of these pushes settles ties, since the sort is stable: player, then
        // disciples, then world fighters.
        _paimingList.push_back({true, player.RoleName, 0, roles.BattleValue(player)});
        for (const auto& dizi : game.save->dizis) _paimingList.push_back({false, dizi->RoleName, 0, roles.BattleValue(*dizi)});
        for (const PaimingData& data : jianghu.JianghuRoles())
            _paimingList.push_back({false, roles.RoleName(data.roleId), data.menpaiId, data.battleValue});
        SortByBattleValue(_paimingList);
        // Cut after sorting, so the weakest entries drop off. The player can be among them, and
        // PageOf then returns 0.
        if (_paimingList.size() > static_cast<std::size_t>(Param::PaimingRoleMax))
            _paimingList.resize(static_cast<std::size_t>(Param::PaimingRoleMax));
        _pager.SetPage(PageOf(_paimingList, kLimit, [](const PaimingItemData& e) { return e.IsPlayer; }));
    } else {
        _paimingList.push_back({false, "", 0, game.GetMenpaiBattleValue()});
        const std::vector<PaimingData>& roster = jianghu.JianghuRoles();
        for (const auto& [menpaiId, indexes] : jianghu.MenpaiRoles()) {
            int sum = 0;
            // The indexes are positions in the roster: a sect listed as {2, 5} scores the battle
            // values of entries 2 and 5 added together.
            for (int index : indexes) sum += roster.at(static_cast<std::size_t>(index)).battleValue;
            _paimingList.push_back({false, "", menpaiId, sum});
        }
        SortByBattleValue(_paimingList);
        // World sects are keyed by their own ids, and the entry with id 0 is the one pushed first
        // above.
        _pager.SetPage(PageOf(_paimingList, kLimit, [](const PaimingItemData& e) { return e.MenpaiId == 0; }));
    }
    Refresh();
    GameObject()->SetActive(true);
}

void PaimingListWindow::Hide() { GameObject()->SetActive(false); }

void PaimingListWindow::Refresh() {
    _pager.ShowPage(_paimingList, [this](int i, const PaimingItemData* entry) {
        // Rank runs on across pages: the third row of page 2 has index 10 + 2 = 12 and is printed
        // as 13.
        const int rank = static_cast<int>(_pager.FirstIndex()) + i;
        _paimingItems[static_cast<std::size_t>(i)]->Show(_paimingType, entry, rank);
    });
}
