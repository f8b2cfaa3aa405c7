/*
 * Keeps the running game's state and changes its currencies, bag, daily rewards and gift flags.
 * Access goes through CurrentSave, which throws until a save is set. Currency changes are clamped,
 * not refused, so callers test the balance first; bag additions report through their bool whether
 * anything was done. GetAd and GetLiBao ask DetectionManager about room, which reads the bag back
 * through this class, and then only mark the reward as claimed: handing over the goods is up to
 * the caller. Smithy steps are passed to DuanzaoManager, except identification, which is carried
 * out here.
 */
#include "model/GameManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/ItemIds.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ItemData.h"
#include "model/ItemKinds.h"
#include "model/ItemManager.h"

namespace {

// Same wording as the full-bag answer of DetectionManager::AddItemRefusal, so the player reads one
// text whichever check refuses.
constexpr const char* kBeibaoFull = "背包已满，无法获得物品";

// Clamps a currency to 0 .. Param::ResourceMax after adding a signed amount.
void AddClamped(int& field, int amount) {
    // The sum is widened first because two large int values could overflow. Spending too much ends
    // at 0 without an error: 30 with -50 added becomes 0, so whether the player can pay has to be
    // settled before the call.
    const long long value = static_cast<long long>(field) + amount;
    field = static_cast<int>(std::clamp<long long>(value, 0, Param::ResourceMax));
}

}  // namespace

std::string BeibaoTypeName(BeibaoType type) {
    // The name is chosen by the enumerator's value, so this order has to follow BeibaoType; the
    // two lists below depend on their enums in the same way.
    static constexpr std::array<std::string_view, 11> kNames = {"全部", "武器", "防具", "鞋子", "饰品", "秘籍", "残页", "丹药", "蓝图", "道具", "材料"};
    return EnumName(type, kNames);
}

std::string PlayerAttrTypeName(PlayerAttrType type) {
    static constexpr std::array<std::string_view, 6> kNames = {"力量", "体魄", "内功", "真气", "身法", "轻功"};
    return EnumName(type, kNames);
}

std::string WuxueNavTypeName(WuxueNavType type) {
    static constexpr std::array<std::string_view, 10> kNames = {"全部", "拳掌", "剑术", "刀法", "棍法", "奇门", "暗器", "医术", "毒术", "心法"};
    return EnumName(type, kNames);
}

// ---------------------------------------------------------------------------------------------
// State and account
// ---------------------------------------------------------------------------------------------

Save& GameManager::CurrentSave() const {
    // The method is const yet returns a mutable Save, since constness does not pass through the
    // pointer. Const methods that use it can therefore alter the state by mistake, and the
    // compiler will not object.
    if (!save) throw GameError("GameManager: no game state has been loaded or created");
    return *save;
}

const std::shared_ptr<::Player>& GameManager::Player() const { return CurrentSave().player; }
int GameManager::Jinqian() const { return CurrentSave().jinqian; }
int GameManager::Shengwang() const { return CurrentSave().shengwang; }
int GameManager::Yuanbao() const { return CurrentSave().yuanbao; }

int GameManager::Experience() const {
    const auto& player = Player();
    // A save can be present while its player is null, so this is tested apart from the save.
    if (!player) throw GameError("GameManager: the save has no player");
    return player->Experience;
}

int GameManager::PlayerLevel() const {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    return player->Level;
}

void GameManager::RefreshStoroIdentifier(const std::string& openId, const std::string& unionId,
                                         const std::string& storoName) {
    OpenId = openId;
    UnionId = unionId;
    StoroName = storoName;
}

// ---------------------------------------------------------------------------------------------
// Currencies
// ---------------------------------------------------------------------------------------------

void GameManager::AddJinqian(int jinqian) { AddClamped(CurrentSave().jinqian, jinqian); }

void GameManager::AddShengwang(int shengwang) {
    // Leaves before CurrentSave is reached, so adding 0 works even with no save loaded, whereas
    // the other two currencies would throw.
    if (shengwang == 0) return;
    AddClamped(CurrentSave().shengwang, shengwang);
}

void GameManager::AddYuanbao(int yuanbao) { AddClamped(CurrentSave().yuanbao, yuanbao); }

// ---------------------------------------------------------------------------------------------
// Bag
// ---------------------------------------------------------------------------------------------

int GameManager::GetItemCount(int itemId) const {
    // Stops at the first entry with this id. AddItem keeps a stackable item in one entry, so for
    // such items this is the whole amount held.
    for (const auto& item : CurrentSave().items)
        if (item && item->itemId == itemId) return item->itemCount;
    return 0;
}

bool GameManager::BeibaoIsFull() const {
    const Save& s = CurrentSave();
    // Places are counted by entries, not by pieces: a stack of 50 fills one place, just as a
    // single weapon does.
    return static_cast<long long>(s.items.size()) >=
           static_cast<long long>(Param::DefaultItemCount) + s.additionBeibaoCount;
}

int GameManager::FreeBeibaoCount() const {
    const Save& s = CurrentSave();
    const long long free = static_cast<long long>(Param::DefaultItemCount) + s.additionBeibaoCount -
                           static_cast<long long>(s.items.size());
    // A bag holding more entries than places, say 105 in 100, answers 0 and not -5, so callers can
    // compare the result with 0 directly.
    return static_cast<int>(std::clamp<long long>(free, 0, std::numeric_limits<int>::max()));
}

bool GameManager::AddItem(int itemId, int count) {
    if (itemId <= 0) return false;
    // Equipment and pages are separate objects with data of their own, so they enter through
    // AddEquipItem and AddCanyeItem and a bare id with a count is not accepted for them.
    if (!KindOf(ItemManager::Instance().GetItemData(itemId).Kind()).stacks)
        throw GameError("GameManager.AddItem方法无法添加装备或残页");

    Save& s = CurrentSave();
    auto it = std::find_if(s.items.begin(), s.items.end(),
                           [itemId](const std::shared_ptr<Item>& item) { return item && item->itemId == itemId; });
    if (it != s.items.end()) {
        // A negative count removes: 5 with -2 leaves 3, while 5 with -5 or -8 drops the entry and
        // still returns true. Above Param::ItemCountMax the surplus is lost, also with true.
        // Callers who care test GetItemCount or AbleAddItem first.
        const long long value = static_cast<long long>((*it)->itemCount) + count;
        if (value <= 0) {
            s.items.erase(it);
        } else {
            (*it)->itemCount = static_cast<int>(std::min<long long>(value, Param::ItemCountMax));
        }
        return true;
    }
    // Nothing is held at this point, so there is nothing to take away. Testing this before the bag
    // keeps a removal from raising the full-bag toast.
    if (count <= 0) return false;
    if (BeibaoIsFull()) {
        WindowManager::Instance().Error(kBeibaoFull);
        return false;
    }
    auto item = ItemManager::Instance().CreateNewItem(itemId, count);
    if (!item) return false;
    s.items.push_back(std::move(item));
    return true;
}

bool GameManager::AbleAddItem(int itemId, int count) const {
    if (itemId <= 0) return false;
    // Taking items away needs no room, so it counts as possible even in a full bag.
    if (count <= 0) return true;
    // Items that do not stack need one place per piece: 3 swords need 3 free places.
    if (!KindOf(ItemManager::Instance().GetItemData(itemId).Kind()).stacks) return FreeBeibaoCount() >= count;
    // A held stack needs no new place, only room below the cap for the whole amount; AddItem would
    // trim the surplus, this refuses it.
    for (const auto& item : CurrentSave().items) {
        if (item && item->itemId == itemId)
            return static_cast<long long>(item->itemCount) + count <= Param::ItemCountMax;
    }
    // A first stack takes a single place whatever its count.
    return FreeBeibaoCount() >= 1;
}

bool GameManager::AddEquipItem(const std::shared_ptr<EquipItem>& equipItem) {
    if (!equipItem) return false;
    if (BeibaoIsFull()) {
        WindowManager::Instance().Error(kBeibaoFull);
        return false;
    }
    // The bag shares the caller's object and makes no copy, so later changes through either
    // pointer show in both.
    CurrentSave().items.push_back(equipItem);
    return true;
}

bool GameManager::AddCanyeItem(const std::shared_ptr<CanyeItem>& canyeItem) {
    if (!canyeItem) return false;
    if (BeibaoIsFull()) {
        WindowManager::Instance().Error(kBeibaoFull);
        return false;
    }
    CurrentSave().items.push_back(canyeItem);
    return true;
}

void GameManager::RemoveItem(const std::shared_ptr<Item>& item) {
    if (!item) return;
    auto& items = CurrentSave().items;
    // Compares pointers, not ids, so of two pieces with the same id exactly the given one goes.
    // The whole entry is removed whatever its count; to reduce a stack, call AddItem with a
    // negative count.
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) items.erase(it);
}

void GameManager::SellItem(const std::vector<bool>& levels, const std::vector<bool>& itemTypes) {
    auto& items = CurrentSave().items;
    // An index outside the list counts as not ticked, so a list shorter than its enum leaves the
    // remaining grades or kinds unsold.
    const auto ticked = [](const std::vector<bool>& flags, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
    };
    long long total = 0;
    // Walks backwards because erasing moves the later entries, which have been visited already:
    // removing entry 4 of 0 to 5 leaves 0 to 3 where they were.
    for (std::size_t i = items.size(); i-- > 0;) {
        const auto& item = items[i];
        if (!item || item->isLocked) continue;
        if (!ticked(levels, static_cast<int>(item->itemLevel))) continue;
        if (!ticked(itemTypes, static_cast<int>(ItemManager::Instance().GetItemType(item->itemId)))) continue;
        // The price has to be read before the erase, since item refers to the vector element that
        // is about to go.
        total += ItemManager::Instance().SellPrice(*item);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Capped before narrowing so that the sum fits an int. The toast shows this amount even when
    // AddJinqian stops the balance at its own limit.
    const int amount = static_cast<int>(std::min<long long>(total, Param::ResourceMax));
    AddJinqian(amount);
    WindowManager::Instance().Text("银两 + " + std::to_string(amount));
    WindowManager::Instance().Prompt("操作成功");
    // Sent last, so listeners find the bag and the silver already updated.
    EventManager::Instance().Emit(EventText::BeibaoRefresh);
}

void GameManager::ItemSort() {
    auto& items = CurrentSave().items;
    // One bucket per sort group, which requires each kind's sortGroup to be below the number of
    // kinds. Null entries are not carried over, so sorting also drops them.
    std::vector<std::vector<std::shared_ptr<Item>>> groups(ItemKinds().size());
    for (auto& item : items) {
        if (!item) continue;
        groups[static_cast<std::size_t>(KindOf(*item).sortGroup)].push_back(std::move(item));
    }
    items.clear();
    for (auto& entries : groups) {
        // Lower grades come first within a group, and the stable sort keeps equal grades in the
        // order they had in the bag.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                             return static_cast<int>(a->itemLevel) < static_cast<int>(b->itemLevel);
                         });
        for (auto& entry : entries) items.push_back(std::move(entry));
    }
}

std::vector<std::shared_ptr<Item>> GameManager::GetItems(BeibaoType beibaoType) const {
    // The all-items tab is handled first because it accepts every kind and needs no answer from
    // the kind's own tab function.
    const auto belongs = [&](const Item& item) { return beibaoType == BeibaoType::全部 || KindOf(item).tab(item) == beibaoType; };
    std::vector<std::shared_ptr<Item>> result;
    for (const auto& item : CurrentSave().items)
        if (item && belongs(*item)) result.push_back(item);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Daily ads
// ---------------------------------------------------------------------------------------------

void GameManager::RefreshAdTime(int time) { CurrentSave().adSaveData.RefreshTime = time; }

void GameManager::CheckRefreshAd(std::int64_t serverTime) {
    const int last = CurrentSave().adSaveData.RefreshTime;
    // Compares calendar dates, not elapsed time, so the rewards refill once the date has moved on,
    // even minutes after the last claim. With a server time earlier than the stored one nothing
    // happens.
    if (HoloUtils::TimeToDateInt(serverTime) > HoloUtils::TimeToDateInt(last)) {
        RefreshAdTime(static_cast<int>(serverTime));
        RefreshAd();
    }
}

int GameManager::AdItemId(int n) {
    switch (n) {
        case 1: return Param::Ad1;
        case 2: return Param::Ad2;
        case 3: return Param::Ad3;
        case 4: return Param::Ad4;
        case 5: return Param::Ad5;
        default: return 0;
    }
}

namespace {

// The free flag and ad-claim counter of reward slot n.
std::pair<bool*, int*> AdFields(AdSaveData& ad, int n) {
    // Hands out pointers into the save, so GetAd changes the stored values themselves; they are
    // valid only while that save exists.
    switch (n) {
        case 1: return {&ad.Ad1, &ad.AdTime1};
        case 2: return {&ad.Ad2, &ad.AdTime2};
        case 3: return {&ad.Ad3, &ad.AdTime3};
        case 4: return {&ad.Ad4, &ad.AdTime4};
        case 5: return {&ad.Ad5, &ad.AdTime5};
        default: throw GameError("GameManager: no reward slot " + std::to_string(n));
    }
}

}  // namespace

int GameManager::AdItemCount(int n) const {
    auto fields = AdFields(CurrentSave().adSaveData, n);
    // Slot 1 gives 5 while its free claim is open and 1 afterwards. GetAd clears that flag, so a
    // caller who needs the count must read it before claiming.
    return n == 1 && *fields.first ? 5 : 1;
}

bool GameManager::GetAd(int n) {
    // Refused with the cause: the item's stack at its cap, or no free place.
    if (!DetectionManager::Instance().AddItem(AdItemId(n), AdItemCount(n))) return false;
    auto [free, times] = AdFields(CurrentSave().adSaveData, n);
    // The free claim is used up before the counter is touched: with free set and 3 left, the first
    // call leaves 3 and the second leaves 2.
    if (*free) {
        *free = false;
    } else {
        *times -= 1;
    }
    return true;
}

bool GameManager::GetAd1() { return GetAd(1); }
bool GameManager::GetAd2() { return GetAd(2); }
bool GameManager::GetAd3() { return GetAd(3); }
bool GameManager::GetAd4() { return GetAd(4); }
bool GameManager::GetAd5() { return GetAd(5); }

bool GameManager::ShowFreeAdIcon() const {
    // Looks at the free flags alone; claims still left on the ad counters do not light the icon.
    const AdSaveData& ad = CurrentSave().adSaveData;
    return ad.Ad1 || ad.Ad2 || ad.Ad3 || ad.Ad4 || ad.Ad5;
}

// ---------------------------------------------------------------------------------------------
// Entitlements and gift packs
// ---------------------------------------------------------------------------------------------

void GameManager::SetVip(int vip, int value) {
    switch (vip) {
        case 1: _vip1 = value; break;
        case 2: _vip2 = value; break;
        case 3: _vip3 = value; break;
        case 4: _vip4 = value; break;
        case 5: _vip5 = value; break;
        default: break;
    }
}

std::string GameManager::VipName(int vipType) {
    switch (vipType) {
        case 1: return "免广权益";
        case 2: return "战斗加速权益";
        case 3: return "掉落翻倍权益";
        case 4: return "背包扩种权益";
        case 5: return "额外天赋权益";
        default: return "";
    }
}

// Any positive value counts as owning the entitlement; the duration is then halved, so 1.0 becomes
// 0.5 and the animation runs twice as fast.
float GameManager::AnimationSpeedScale(float time) const { return _vip2 > 0 ? time / 2.0f : time; }

std::optional<GiftData> GameManager::LiBaoGift(int index) {
    switch (index) {
        // Currency gifts carry 0 as their item id, which goes unread because LiBaoRefusal looks at
        // the id of 物品 gifts only.
        case 1: return GiftData{GiftType::声望, 0, 500};
        case 2: return GiftData{GiftType::金钱, 0, 1000};
        case 3: return GiftData{GiftType::元宝, 0, 10};
        case 4: return GiftData{GiftType::物品, ItemIds::鉴定符, 10};
        case 5: return GiftData{GiftType::物品, ItemIds::一品强化石, 10};
        case 6: return GiftData{GiftType::物品, ItemIds::青灵果, 10};
        case 7: return GiftData{GiftType::物品, ItemIds::铜挑战令, 10};
        case 8: return GiftData{GiftType::物品, ItemIds::凡铁钻, 10};
        default: return std::nullopt;
    }
}

std::optional<std::string> GameManager::LiBaoRefusal(int index) const {
    const Save& s = CurrentSave();
    const std::array<bool, 8> flags = {s.lb1, s.lb2, s.lb3, s.lb4, s.lb5, s.lb6, s.lb7, s.lb8};
    // A number outside 1 to 8 has no flag, so it is not refused here and GetLiBao returns true for
    // it; LiBaoGift is what tells the caller that there is no gift.
    if (index < 1 || index > 8) return std::nullopt;
    if (flags[static_cast<std::size_t>(index - 1)]) return "兑换码已使用";
    const auto gift = LiBaoGift(index);
    // Only items need room. Currencies are clamped when added, so they are not refused.
    if (gift && gift->GiftType == GiftType::物品)
        return DetectionManager::Instance().AddItemRefusal(gift->GiftId, gift->GiftCount);
    return std::nullopt;
}

bool GameManager::GetLiBao(int index) {
    if (index < 1 || index > 8) return true;
    // A refusal returns before the flag is set, so a player with a full bag can make room and use
    // the same gift later.
    if (const auto refusal = LiBaoRefusal(index)) {
        WindowManager::Instance().Error(*refusal);
        return false;
    }
    Save& s = CurrentSave();
    // Pointers, unlike the copied values in LiBaoRefusal, because the flag in the save itself has
    // to change.
    std::array<bool*, 8> flags = {&s.lb1, &s.lb2, &s.lb3, &s.lb4, &s.lb5, &s.lb6, &s.lb7, &s.lb8};
    bool& flag = *flags[static_cast<std::size_t>(index - 1)];
    flag = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Smithy
// ---------------------------------------------------------------------------------------------

void GameManager::QianghuaEquip(EquipItem& equipItem) { DuanzaoManager::Instance().QianghuaEquip(equipItem); }

void GameManager::DakongEquip(EquipItem& equipItem) { DuanzaoManager::Instance().DakongEquip(equipItem); }

void GameManager::Xiangqian(EquipItem& equipItem, int index, int baoshiId) {
    DuanzaoManager::Instance().Xiangqian(equipItem, index, baoshiId);
}

void GameManager::JiandingEquip(EquipItem& equipItem) {
    const auto* data = ItemDataAs<EquipItemData>(&ItemManager::Instance().GetItemData(equipItem.itemId));
    if (!data) throw GameError("GameManager.JiandingEquip: item " + std::to_string(equipItem.itemId) + " is no equipment");
    const int index = static_cast<int>(equipItem.itemLevel);
    // One more possible bonus per three grades: index 5 gives 1, 6 gives 2. The guard for indexes
    // below 3 is needed because 2 / 3 is 0, which would put the upper bound under the lower one.
    const int most = index < 3 ? 1 : index / 3;
    const int count = HoloUtils::Range(1, most);
    // Drawn before the piece is touched, so a failure here leaves it unidentified with its old
    // bonuses.
    auto passives = ItemManager::Instance().CreateEquipIdentifyPassive(*data, count);
    equipItem.identifyType = IdentifyType::已鉴定;
    // Replaces the whole list, so bonuses from an earlier identification do not add up with the
    // new ones.
    equipItem.identifyPassives = std::move(passives);
}
