/*
 * Lists the areas of a region or the sub-areas of an area, and acts on the row that is pressed. A
 * row does not call the window: it emits its area id on the event bus, and the subscription made
 * in Init brings it to AreaWindow::AreaItemClick. From there a sub-area list is stacked on top
 * through Show, a fight starts at once or after a confirmation, or a shop or workshop window
 * opens. Return walks back down the stack, and Refresh refills the same pooled rows for whichever
 * list is current.
 */
#include "screens/world/AreaWindow.h"

#include "battle/BattleManager.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/SpriteResourceManager.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "screens/world/WorldOpeners.h"
#include "screens/Refusal.h"

namespace {

// "Lv" + level + "." + name, with "?" for a level of 0 or less.
std::string LeveledName(int level, const std::string& name) {
    return "Lv" + (level > 0 ? std::to_string(level) : std::string("?")) + "." + name;
}

// Every fight needs someone in the lineup.
bool LineupReady() {
    // The error is shown here, so callers simply return on false.
    if (!GameManager::Instance().BattleRoleIsNull()) return true;
    WindowManager::Instance().Error("当前阵容无人出战！");
    return false;
}

}  // namespace

std::string AreaShowTypeName(AreaShowType type) {
    switch (type) {
        case AreaShowType::江湖: return "江湖";
        case AreaShowType::区域: return "区域";
    }
    return "";
}

void AreaItem::Init() {
    _areaName = RequireComponent<engine::Text>(GameObject(), "AreaName");
    _icon = RequireComponent<engine::Image>(GameObject(), "Icon");
    _lock = RequireComponent<engine::Image>(GameObject(), "Lock");
    BindButton(GameObject(), "", [this] { AreaItemClick(); });
    Hide();
}

void AreaItem::Show(int areaId) {
    _areaId = areaId;
    const AreaData& area = JianghuManager::Instance().GetAreaData(areaId);
    std::string name = area.areaName;
    // The record's class, not its areaType, decides whether a level is put in front. The pointer
    // casts give null for other classes, which keep the bare name. A dungeon of level 3 reads
    // "Lv3." and its name, one of level 0 "Lv?." and its name.
    if (const auto* dungeon = dynamic_cast<const DungeonData*>(&area)) name = LeveledName(dungeon->DungeonLevel, name);
    if (const auto* challenge = dynamic_cast<const ChallengeData*>(&area))
        name = LeveledName(challenge->ChallengeLevel, name);
    _areaName->SetText(name);
    _areaName->SetColor(ColorManager::Instance().LevelColor(area.level));
    _icon->SetSprite(SpriteResourceManager::Instance().LoadSprite(AreaTypeName(area.areaType)));
    // Rows are reused for other areas, so the icon is switched both on and off here; a row that
    // last showed a dungeon would otherwise keep its icon for a shop.
    _icon->GameObject()->SetActive(area.areaType == AreaType::副本 || area.areaType == AreaType::挑战);
    _lock->GameObject()->SetActive(false);
    GameObject()->SetActive(true);
}

void AreaItem::Hide() { GameObject()->SetActive(false); }

// The payload is the int stored by the last Show, and the window's listener casts it back to
// exactly that type.
void AreaItem::AreaItemClick() { EventManager::Instance().Emit(EventText::AreaItemClick, std::any(_areaId)); }

void AreaWindow::Init() {
    _areaItems.clear();
    _areaStacks = {};
    _content = RequireObject(GameObject(), "Content/AreaContent");
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    // Failing here reports the missing prefab by path during set-up, before Refresh needs it to
    // grow the rows.
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    _jianghuName = RequireComponent<engine::Text>(GameObject(), "Content/Title");
    BindModal(nullptr, ModalClosers::Backdrop);
    // The close button steps back one list and closes the window only from the first one, while
    // the backdrop closes it from any depth.
    BindButton(GameObject(), "Content/CloseBtn", [this] { Return(); });
    _subscriptions.Add(
        EventText::AreaItemClick, EventManager::Action(this, "AreaItemClick", [this](const std::string&, const std::any& udata) {
            AreaItemClick(std::any_cast<int>(udata));
        }));
    Hide();
}

void AreaWindow::Show(int id, AreaShowType areaShowType) {
    // Refresh reads both fields, so they are set first. The push happens on each call, which is
    // why Return takes the parent off before showing it again.
    _id = id;
    _areaShowType = areaShowType;
    _areaStacks.push({id, areaShowType});
    Refresh();
    GameObject()->SetActive(true);
}

void AreaWindow::Hide() {
    // every way of closing forgets the path, so the next region opens on a fresh stack
    _areaStacks = {};
    GameObject()->SetActive(false);
}

void AreaWindow::Return() {
    // The top entry is the list on screen. With region 1, area 5 and area 8 stacked, this drops 8;
    // then 5 is read, removed and pushed again by Show, leaving 1 and 5.
    if (!_areaStacks.empty()) _areaStacks.pop();
    if (_areaStacks.empty()) {
        Hide();
        return;
    }
    // Taken by value, because the pop on the next line destroys the stack's own element.
    const AreaStack parent = _areaStacks.top();
    _areaStacks.pop();
    Show(parent.id, parent.areaShowType);
}

std::vector<AreaStack> AreaWindow::Stack() const {
    // A std::stack only exposes its top, so a copy is unwound and the vector filled from its end.
    // With three entries i runs 2, 1, 0; the test comes before the decrement, so an empty stack
    // skips the loop.
    std::stack<AreaStack> copy = _areaStacks;
    std::vector<AreaStack> out(copy.size());
    for (std::size_t i = out.size(); i-- > 0; copy.pop()) out[i] = copy.top();
    return out;
}

void AreaWindow::Refresh() {
    const JianghuManager& jianghu = JianghuManager::Instance();
    std::vector<int> list;
    // The kind decides how _id is read: as a region's id here, as an area's id in the other
    // branch.
    if (_areaShowType == AreaShowType::江湖) {
        _jianghuName->SetText(jianghu.GetJianghuName(_id));
        list = jianghu.JianghuToAreaList(_id);
    } else {
        _jianghuName->SetText(jianghu.GetAreaName(_id));
        list = jianghu.AreaToAreaList(_id);
    }
    // Rows left from a longer list must disappear: after seven areas, a list of three refills rows
    // 0 to 2 and leaves the other four hidden.
    for (AreaItem* item : _areaItems) item->Hide();
    // The loop below indexes the pool up to list.size(), so the pool has to be grown first.
    GrowRows(_areaItems, list.size(), _itemTemplate, _content);
    for (std::size_t i = 0; i < list.size(); ++i) _areaItems[i]->Show(list[i]);
}

void AreaWindow::AreaItemClick(int areaId) {
    const AreaData& area = JianghuManager::Instance().GetAreaData(areaId);
    WindowManager& windows = WindowManager::Instance();
    const ItemManager& items = ItemManager::Instance();
    switch (area.areaType) {
        case AreaType::区域:
            Show(areaId, AreaShowType::区域);
            break;
        case AreaType::副本: {
            // Checked before the prompt, so the player is not asked to confirm a fight that nobody
            // in the lineup could join.
            if (!LineupReady()) return;
            // A reference cast throws std::bad_cast if areaType and the record's class disagree;
            // the other kinds below rely on the same match.
            const auto& dungeon = dynamic_cast<const DungeonData&>(area);
            // An item id of 0 or less means there is no entry item, so the battle starts without a
            // prompt and without EnterDungeon.
            if (dungeon.ItemId <= 0) {
                BattleManager::Instance().BattleBegin(areaId);
                return;
            }
            // The area id goes along as std::any and comes back to DungeonBegin on confirmation,
            // so the window keeps no pending state.
            windows.Confirm("探索<color=#F45756>" + area.areaName + "</color>需要一个" + items.ItemName(dungeon.ItemId) +
                                ",是否要继续探索?",
                            [this](const std::any& obj) { DungeonBegin(obj); }, std::any(areaId), nullptr, "确定",
                            "取消");
            break;
        }
        case AreaType::店铺:
            ShopWindowShow(area.areaName, dynamic_cast<const ShopData&>(area).ShopItemDatas);
            break;
        case AreaType::挑战: {
            if (!LineupReady()) return;
            const auto& challenge = dynamic_cast<const ChallengeData&>(area);
            // A level of 0 or less, shown as "Lv?" in the row, needs no ticket and starts at once.
            if (challenge.ChallengeLevel <= 0) {
                BattleManager::Instance().BattleBegin(areaId);
                return;
            }
            const int ticket = JianghuManager::Instance().GetChallengeItemId(challenge.ChallengeLevel);
            windows.Confirm(challenge.ChallengeDesc + "\n\n需要一张" + items.ItemNameWithColor(ticket) +
                                "\n(挑战失败不会扣除)",
                            [this](const std::any& obj) { ChallengeBegin(obj); }, std::any(areaId), nullptr, "确定",
                            "取消");
            break;
        }
        case AreaType::工坊:
            GongfangListShow(area.areaName, dynamic_cast<const MakeData&>(area).MakeItemDatas);
            break;
    }
}

void AreaWindow::DungeonBegin(const std::any& obj) {
    const int areaId = std::any_cast<int>(obj);
    // Entry comes before the battle: if it is refused, no battle begins.
    if (Refused(play::EnterDungeon(areaId))) return;
    BattleManager::Instance().BattleBegin(areaId);
}

void AreaWindow::ChallengeBegin(const std::any& obj) {
    const int areaId = std::any_cast<int>(obj);
    // A filled optional holds the reason, which is shown in place of the battle. Unlike for
    // dungeons there is no entry operation before the battle; the prompt has told the player that
    // a failed challenge costs no ticket.
    if (auto refusal = play::ChallengeRefusal(areaId)) {
        WindowManager::Instance().Error(*refusal);
        return;
    }
    BattleManager::Instance().BattleBegin(areaId);
}
