/*
 * Carries out the player's actions as single calls: a typical operation asks for refusals, takes
 * the cost, applies the change through GameManager, saves and answers an Outcome with the text to
 * show. The refusals come first because a cost, once taken, is not handed back; Equip is the
 * exception that undoes a step. Definitions and prices come from the table managers, while the
 * state being changed is the save held by the GameManager singleton. Saving goes through one
 * helper that writes at once or, while a SaveBatch is open, only notes that a write is due, which
 * the last batch to close then makes.
 */
#include "model/Operations.h"

#include <algorithm>
#include <array>

#include "core/ProcessState.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "engine/Log.h"
#include "model/BagRoom.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ItemManager.h"
#include "model/JianghuData.h"
#include "model/JianghuManager.h"
#include "model/Price.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

namespace play {
namespace {

GameManager& Game() { return GameManager::Instance(); }

// Open batches, and whether an operation saved inside them.
int batches = 0;
// Stays set when an inner batch closes, since only the close that brings the count to zero acts on
// it and clears it.
bool savedInBatch = false;

// Three operations run under one SaveBatch therefore end in a single write when it closes; with no
// batch open, the write happens before the operation returns.
void Save() {
    if (batches > 0) {
        savedInBatch = true;
        return;
    }
    SaveManager::Instance().Save();
}

// " Max" when the next value is the top, else the next value.
std::string NextText(int current, int max) {
    // Expects the value from before the raise: with a top of 10, 8 gives "9" and 9 gives " Max". A
    // current already at the top would print 11, which the at-top checks of Qianghua and Dakong
    // rule out.
    return current + 1 == max ? std::string(" Max") : std::to_string(current + 1);
}

// "Lv" + the level, or " Max" in place of the number at the top level.
std::string PlayerLevelText(int level) {
    // Takes the level already reached, whereas NextText takes the one before the change.
    return "Lv" + (level == Param::MaxLevel ? std::string(" Max") : std::to_string(level));
}

// A new piece of the product, or one more of its stack; answers the product's coloured name.
std::string AddProduct(int itemId, bool isEquip, std::shared_ptr<EquipItem>& piece) {
    const ItemManager& items = ItemManager::Instance();
    // Only this branch sets piece; for a stackable product it stays null as the callers pass it,
    // and WithPiece then attaches nothing.
    if (isEquip) {
        // Equipment cannot be stacked: every craft forges a new piece.
        piece = items.CreateNewEquip(itemId);
        // The result of the adding is not looked at here, so callers make sure of a place
        // beforehand through RefusalAfterTaking.
        Game().AddEquipItem(piece);
        return items.ItemNameWithColor(piece.get());
    }
    Game().AddItem(itemId, 1);
    return items.ItemNameWithColor(itemId);
}

// A null piece is allowed and leaves the outcome without one, so callers need not tell equipment
// from stackable products.
Outcome WithPiece(Outcome outcome, std::shared_ptr<EquipItem> piece) {
    outcome.piece = std::move(piece);
    return outcome;
}

// One roll of a disciple's insight at its level: up one level (GameManager::AddWuxing, which may
// awaken a talent) or not.
Outcome RollWuxing(Dizi& dizi, bool withTalents) {
    // The rate is that of the insight before the raise. A failed roll answers Missed rather than
    // Refused, because the callers have already spent a fruit or a disciple on it.
    if (!HoloUtils::IsInRate(RoleManager::Instance().WuxingLevelUpRate(dizi.wuxing)))
        return Outcome::Missed("悟性提升失败");
    // Both branches raise the insight in place, so the old value is kept for the message.
    const int old = dizi.wuxing;
    if (withTalents)
        Game().AddWuxing(dizi);
    else
        ++dizi.wuxing;
    return Outcome::Done("悟性提升成功 Lv" + std::to_string(old) + " => Lv" + std::to_string(dizi.wuxing));
}

// Whether the page is still an entry of the bag.
bool InBag(const std::shared_ptr<CanyeItem>& canye) {
    const auto& save = Game().save;
    // No page picked and no save loaded both count as not in the bag, which lets callers pass
    // their selection unchecked.
    if (!canye || !save) return false;
    // Compared by pointer, not by ID: a page already used up is turned away even if a screen still
    // holds it, and so is an equal page that is another object.
    return std::any_of(save->items.begin(), save->items.end(), [&](const std::shared_ptr<Item>& item) { return item == canye; });
}

// Grants one gift and answers its line.
std::string Grant(const GiftData& gift) {
    GameManager& game = Game();
    const ItemManager& items = ItemManager::Instance();
    const std::string count = std::to_string(gift.GiftCount);
    switch (gift.GiftType) {
        case GiftType::权益:
            // A privilege is granted once whatever GiftCount holds, which is why the line says 1
            // and not the count.
            game.SetVip(gift.GiftId, 1);
            return GameManager::VipName(gift.GiftId) + " x 1";
        case GiftType::物品:
            // Unknown items, equipment and pages cannot be added as a stack: left out, and logged.
            if (!items.ItemDatas().count(gift.GiftId) || items.IsEquip(gift.GiftId) || items.IsCanye(gift.GiftId)) {
                engine::Debug::LogError("兑换码奖励不是可堆叠物品，已跳过: " + std::to_string(gift.GiftId));
                // An empty line tells the caller that nothing was granted; ApplyGifts drops it
                // from its text.
                return {};
            }
            // Checked like a daily reward: a stack that would pass the cap, or a full bag, takes nothing.
            if (game.AbleAddItem(gift.GiftId, gift.GiftCount))
                game.AddItem(gift.GiftId, gift.GiftCount);
            else
                DetectionManager::Instance().AddItem(gift.GiftId, gift.GiftCount);
            return items.ItemNameWithColor(gift.GiftId) + " x " + count;
        case GiftType::金钱: game.AddJinqian(gift.GiftCount); return "金钱 + " + count;
        case GiftType::元宝: game.AddYuanbao(gift.GiftCount); return "元宝 + " + count;
        case GiftType::声望: game.AddShengwang(gift.GiftCount); return "声望 + " + count;
        case GiftType::经验: game.AddExperience(gift.GiftCount); return "经验 + " + count;
    }
    // Reached only for a type outside the cases above: nothing is granted, and the empty line
    // reports it as for a skipped item.
    return {};
}

}  // namespace

SaveBatch::SaveBatch() {
    // A test that ends inside a batch leaves no open batch to the next one.
    ProcessState::OnReset(&batches, [] {
        batches = 0;
        savedInBatch = false;
    });
    // Batches nest by counting, so code that opens its own batch can run inside another one
    // without causing an early write.
    ++batches;
}

// Asks for the write on closing when a change did not pass through Save. It writes nothing itself,
// so call it while a batch is open.
void SaveBatch::MarkChanged() { savedInBatch = true; }

SaveBatch::~SaveBatch() {
    // The decrement stands first in the condition so that it happens on every path. With two
    // batches open, the inner close goes from 2 to 1 and returns; the outer one reaches 0 and
    // writes if anything was marked.
    if (--batches > 0 || !savedInBatch) return;
    savedInBatch = false;
    SaveManager::Instance().Save();
}

// ---- shop and bag

Outcome BuyShopItem(const ShopItemData* offer) {
    if (!offer) return Outcome::Refused("信息异常无法购买");
    const Price price = Price::Of(*offer);
    // The price is asked before the room, so a player who lacks both hears about the price;
    // nothing is paid until both have passed.
    if (auto refusal = price.Refusal("银两不足")) return Outcome::Refused(*refusal);
    const bool isEquip = ItemManager::Instance().IsEquip(offer->ItemId);
    // A price paid in an item is listed as taken, so the room check can count the place that
    // paying frees. Without it, a full bag would refuse a purchase that uses up a whole stack.
    std::vector<MakeNeedItem> paid;
    if (price.itemId != 0) paid.push_back({price.itemId, price.amount});
    if (auto refusal = RefusalAfterTaking(paid, offer->ItemId, isEquip)) return Outcome::Refused(*refusal);
    price.Pay();
    std::string name;
    std::shared_ptr<EquipItem> piece;
    if (isEquip) {
        // Shop pieces come from CreateShopEquip and not from the CreateNewEquip used for crafts,
        // so AddProduct cannot stand in for this branch.
        piece = ItemManager::Instance().CreateShopEquip(offer->ItemId);
        Game().AddEquipItem(piece);
        name = ItemManager::Instance().ItemNameWithColor(piece.get());
    } else {
        Game().AddItem(offer->ItemId, 1);
        name = ItemManager::Instance().ItemNameWithColor(offer->ItemId);
    }
    Save();
    return WithPiece(Outcome::Done("购买 " + name + " 成功！"), std::move(piece));
}

Outcome SellItem(const std::shared_ptr<Item>& item) {
    // An empty text refuses without giving the player a reason; the other operations use it the
    // same way for selections that do not hold.
    if (!item) return Outcome::Refused("");
    if (item->isLocked) return Outcome::Refused("物品已锁定");
    // Kept in a local because the message needs the price after the item has left the bag.
    const int price = ItemManager::Instance().SellPrice(*item);
    Game().AddJinqian(price);
    Game().RemoveItem(item);
    return Outcome::Done("银两 + " + std::to_string(price));
}

// Both filters need at least one true flag, and an empty vector counts as nothing chosen. Levels
// {false, true} with no type set is refused with the type message, and nothing is sold.
Outcome SellAll(const std::vector<bool>& levels, const std::vector<bool>& itemTypes) {
    const auto any = [](const std::vector<bool>& flags) { return std::find(flags.begin(), flags.end(), true) != flags.end(); };
    if (!any(levels)) return Outcome::Refused("请选择出售物品等级");
    if (!any(itemTypes)) return Outcome::Refused("请选择出售物品类型");
    Game().SellItem(levels, itemTypes);
    return Outcome::Done();
}

Outcome UseMiji(const std::shared_ptr<Item>& item) {
    // An item of any other kind gives null here and is refused, so the art ID below is read from a
    // manual only.
    const auto* miji = ItemAs<MijiItem>(item.get());
    if (!miji) return Outcome::Refused("");
    if (auto refusal = Game().LearnWuxueRefusal(*Game().Player(), miji->wuxueId)) return Outcome::Refused(*refusal);
    Game().LearnWuxue(miji->wuxueId);
    // One copy is used up, and only once the refusal above has passed, so a manual that cannot be
    // learnt stays in the bag.
    Game().AddItem(miji->itemId, -1);
    Save();
    return Outcome::Done();
}

// ---- workshops

Outcome Gongfang(const MakeItemData& offer) {
    if (auto refusal = DetectionManager::Instance().GongfangRefusal(offer)) return Outcome::Refused(*refusal);
    // A product whose stack stands at the cap would be lost: refused, and the refusal says which.
    const bool isEquip = ItemManager::Instance().IsEquip(offer.MakeItemId);
    if (auto refusal = RefusalAfterTaking(offer.NeedItems, offer.MakeItemId, isEquip)) return Outcome::Refused(*refusal);
    // Taking is an adding with a negative count: a need of 3 becomes -3. The ingredients go before
    // the product is added, because the room check counted on the places they free.
    for (const MakeNeedItem& need : offer.NeedItems) Game().AddItem(need.itemId, -need.itemCount);
    Price::Of(offer).Pay();
    std::shared_ptr<EquipItem> piece;
    const std::string name = AddProduct(offer.MakeItemId, isEquip, piece);
    Save();
    return WithPiece(Outcome::Done("获得 " + name + " x 1"), std::move(piece));
}

Outcome Peifang(PeifangType mode, int peifangItemId) {
    // Zero means that no recipe was picked; mode serves here only to choose the message, the
    // default standing for the blueprint.
    if (peifangItemId == 0) {
        switch (mode) {
            case PeifangType::药方: return Outcome::Refused("请选择药方");
            case PeifangType::宝石: return Outcome::Refused("请选择宝石合成书");
            default: return Outcome::Refused("请选择装备蓝图");
        }
    }
    if (auto refusal = DetectionManager::Instance().PeifangRefusal(peifangItemId)) return Outcome::Refused(*refusal);
    const auto& recipe = ItemManager::Instance().DataAs<PeifangItemData>(peifangItemId);
    // The recipe itself is used up with the ingredients, so its last copy frees its bag place.
    std::vector<MakeNeedItem> taken{{peifangItemId, 1}};
    // This list serves the room check alone. The real taking below repeats the same amounts, so a
    // change to one must be made to the other.
    taken.insert(taken.end(), recipe.needItems.begin(), recipe.needItems.end());
    // Unlike Gongfang, which asks the product's ID, this trusts the caller's mode. The mode must
    // match the recipe, or a piece of equipment would be handled as a stack.
    const bool makesEquip = mode == PeifangType::蓝图;
    if (auto refusal = RefusalAfterTaking(taken, recipe.makeItemId, makesEquip)) return Outcome::Refused(*refusal);
    Game().AddItem(peifangItemId, -1);
    for (const MakeNeedItem& need : recipe.needItems) Game().AddItem(need.itemId, -need.itemCount);
    Price::Of(recipe).Pay();
    std::shared_ptr<EquipItem> piece;
    const std::string name = AddProduct(recipe.makeItemId, makesEquip, piece);
    const char* success = mode == PeifangType::药方 ? " 炼制成功" : mode == PeifangType::宝石 ? " 合成成功" : " 锻造成功";
    Save();
    return WithPiece(Outcome::Done(name + success), std::move(piece));
}

// ---- smithy

bool QianghuaAtTop(const EquipItem& piece) { return piece.qianghuaLevel >= Param::QianghuaMax; }

// The limit is tested with >=, so a piece loaded with more holes than allowed also counts as full.
bool DakongAtTop(const EquipItem& piece) { return static_cast<int>(piece.slots.size()) >= Param::SlotMax; }

Outcome Qianghua(const std::shared_ptr<EquipItem>& piece) {
    if (!piece) return Outcome::Refused("请选择强化装备");
    // The top is ruled out before any lookup by level, so the ticket and silver tables are asked
    // only for levels that can still be raised.
    if (QianghuaAtTop(*piece)) return Outcome::Refused("已强化到最高等级！");
    if (auto refusal = DetectionManager::Instance().QianghuaRefusal(*piece)) return Outcome::Refused(*refusal);
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    // Ticket, silver and message all refer to the level being left, so it is read before the
    // raise. From level 3 the costs are those of level 3, and the text ends in "Lv3 => 4" unless 4
    // is the top.
    const int level = piece->qianghuaLevel;
    Game().AddItem(duanzao.QianghuaQuan(level), -1);
    Game().AddJinqian(-duanzao.QianghuaJinqian(piece->itemLevel, level));
    Game().QianghuaEquip(*piece);
    Save();
    return WithPiece(Outcome::Done(ItemManager::Instance().ItemName(piece->itemId) + "Lv" + std::to_string(level) +
                                   " => " + NextText(level, Param::QianghuaMax)),
                     piece);
}

Outcome Dakong(const std::shared_ptr<EquipItem>& piece) {
    if (!piece) return Outcome::Refused("请选择打孔装备");
    if (DakongAtTop(*piece)) return Outcome::Refused("");
    if (auto refusal = DetectionManager::Instance().DakongRefusal(*piece)) return Outcome::Refused(*refusal);
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    // Both costs are looked up from the piece as it stands, so they are taken before DakongEquip
    // changes it; asked afterwards, they could be those of the next hole.
    Game().AddItem(duanzao.DakongQuan(*piece), -1);
    Game().AddJinqian(-duanzao.DakongJinqian(*piece));
    // Counted before the new hole is made, as NextText adds the one itself: 1 hole reads "1 => 2",
    // or " Max" when 2 is the limit.
    const int n = static_cast<int>(piece->slots.size());
    Game().DakongEquip(*piece);
    Save();
    return WithPiece(Outcome::Done("打孔成功,装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax)), piece);
}

Outcome Xiangqian(const std::shared_ptr<EquipItem>& piece, int index, int baoshiId) {
    if (baoshiId <= 0) return Outcome::Refused("请选择镶嵌宝石");
    if (!piece) return Outcome::Refused("");
    // The ingot price depends on the gem alone, not on the piece or the slot.
    const int yuanbao = DuanzaoManager::Instance().XiangqianYuanbao(baoshiId);
    // The ingots are asked before the gem.
    if (Game().Yuanbao() < yuanbao) return Outcome::Refused("元宝数量不足！");
    if (Game().GetItemCount(baoshiId) <= 0)
        return Outcome::Refused(ItemManager::Instance().ItemName(baoshiId) + " 数量不足");
    Game().AddItem(baoshiId, -1);
    Game().AddYuanbao(-yuanbao);
    Game().Xiangqian(*piece, index, baoshiId);
    Save();
    return WithPiece(Outcome::Done("镶嵌成功！"), piece);
}

Outcome Jianding(const std::shared_ptr<EquipItem>& piece) {
    if (!piece) return Outcome::Refused("请选择需要鉴定的装备");
    if (auto refusal = DetectionManager::Instance().JiandingRefusal(*piece)) return Outcome::Refused(*refusal);
    // The ticket is chosen by the piece's present state, so it is looked up and taken before the
    // appraisal changes the piece.
    Game().AddItem(DuanzaoManager::Instance().JiandingQuan(*piece), -1);
    Game().JiandingEquip(*piece);
    Save();
    // There is no success text here; the result reaches the caller through the piece.
    return WithPiece(Outcome::Done(), piece);
}

// ---- the sect and arts

std::optional<std::string> CreateMenpaiRefusal() {
    // Kept apart from CreateMenpai so that the conditions can be asked without paying. Renown
    // comes first, so a player short of both hears about renown.
    if (Game().Shengwang() < Param::CreateMenpaiShengwang) return "声望不足！";
    if (Game().Jinqian() < Param::CreateMenpaiJinqian) return "银两不足！";
    return std::nullopt;
}

Outcome CreateMenpai(const std::string& name) {
    // Trimmed before the empty test, so a name of nothing but spaces is refused; the trimmed text
    // is also what gets stored.
    const std::string trimmed = HoloUtils::TrimWhiteSpace(name);
    if (trimmed.empty()) return Outcome::Refused("请输入门派名称");
    if (auto refusal = CreateMenpaiRefusal()) return Outcome::Refused(*refusal);
    Game().AddShengwang(-Param::CreateMenpaiShengwang);
    Game().AddJinqian(-Param::CreateMenpaiJinqian);
    Game().save->hasMenpai = true;
    Game().save->menpaiName = trimmed;
    Save();
    return Outcome::Done("门派创建成功");
}

const WuxueLevelUpStage* NextStage(const Wuxue& wuxue) {
    const auto data = WuxueManager::Instance().WuxueDatas().Find(wuxue.wuxueId);
    // An art missing from the table, one without stages and a level outside the table all answer
    // null, so callers treat null as "cannot be raised by stages".
    if (!data || !data->wuxueLevelUpStages || wuxue.level < 1 ||
        wuxue.level > static_cast<int>(data->wuxueLevelUpStages->size()))
        return nullptr;
    // Levels count from 1 and entries from 0: with 10 stages, level 1 reads entry 0, level 10
    // reads entry 9 and level 11 has already returned null. The pointer leads into the art's table
    // data, not to a copy.
    return &(*data->wuxueLevelUpStages)[static_cast<std::size_t>(wuxue.level - 1)];
}

// For a new art only the type has to match; the overload for an existing art leaves the rule to
// GameManager.
bool ZonggangFits(const std::shared_ptr<CanyeItem>& zonggang, WuxueType type) {
    return InBag(zonggang) && zonggang->WuxueType == type;
}

// InBag must stand first: it turns away null, which the dereference behind && relies on.
bool ZonggangFits(const std::shared_ptr<CanyeItem>& zonggang, const Wuxue& wuxue) {
    return InBag(zonggang) && Game().ZonggangFitsCustomWuxue(*zonggang, wuxue);
}

// Both pages are tested for the bag because both are dereferenced, so a missing zonggang also
// makes the jingyao unfit.
bool JingyaoFits(const std::shared_ptr<CanyeItem>& jingyao, const std::shared_ptr<CanyeItem>& zonggang) {
    return InBag(jingyao) && InBag(zonggang) && GameManager::JingyaoFitsZonggang(*zonggang, *jingyao);
}

// The level is the one before the raise: the steps that start from 5 and from 9 take a second
// page, the others only one.
bool NeedsJingyao(const Wuxue& wuxue) { return wuxue.level == 5 || wuxue.level == 9; }

Outcome CreateCustomWuxue(WuxueType type, const std::shared_ptr<CanyeItem>& zonggang,
                          const std::shared_ptr<CanyeItem>& jingyao, const std::string& name) {
    const std::string trimmed = HoloUtils::TrimWhiteSpace(name);
    if (trimmed.empty()) return Outcome::Refused("请输入武学名称！");
    if (!ZonggangFits(zonggang, type)) return Outcome::Refused("请选择武学总纲！");
    if (!JingyaoFits(jingyao, zonggang)) return Outcome::Refused("请选择武学精要！");
    // Null asks for the experience a new art needs, where LevelUpCustomWuxue passes the art being
    // raised.
    if (Game().Experience() < WuxueManager::GetCustomWuxueExperience(nullptr)) return Outcome::Refused("经验不足！");
    // The art is made first, so a page the rules refuse stays in the bag.
    const int id = Game().CreateCustomWuxue(*zonggang, *jingyao, trimmed);
    // The page object itself is handed over rather than an ID and a count, so exactly the picked
    // page goes and not another one with the same ID.
    Game().RemoveItem(zonggang);
    Game().RemoveItem(jingyao);
    Save();
    return Outcome::Done("成功领悟武学：" + WuxueManager::Instance().WuxueNameWithColor(id) + "！");
}

Outcome LevelUpCustomWuxue(const std::shared_ptr<Wuxue>& wuxue, const std::shared_ptr<CanyeItem>& zonggang,
                           const std::shared_ptr<CanyeItem>& jingyao) {
    if (!wuxue) return Outcome::Refused("");
    // An invented art tops out at the same level as every other art.
    if (wuxue->level >= Param::wuxueLevelMax) return Outcome::Refused("当前武学已达到最高等级");
    if (!ZonggangFits(zonggang, *wuxue)) return Outcome::Refused("请选择武学总纲！");
    const bool needJingyao = NeedsJingyao(*wuxue);
    if (needJingyao && !JingyaoFits(jingyao, zonggang)) return Outcome::Refused("请选择武学精要！");
    if (Game().Experience() < WuxueManager::GetCustomWuxueExperience(wuxue.get())) return Outcome::Refused("经验不足！");
    // A second page picked for a level that needs none is set aside here: it is neither passed to
    // the raise nor removed from the bag.
    const std::shared_ptr<CanyeItem> used = needJingyao ? jingyao : nullptr;
    const int oldLevel = wuxue->level;
    // The art is raised first, so a page the rules refuse stays in the bag.
    Game().LevelUpCustomWuxue(*zonggang, used.get(), *wuxue);
    Game().RemoveItem(zonggang);
    if (used) Game().RemoveItem(used);
    Save();
    return Outcome::Done(WuxueManager::Instance().WuxueNameWithColor(wuxue->wuxueId) + "升级成功\nLv" +
                         std::to_string(oldLevel) + " => Lv" + std::to_string(wuxue->level));
}

Outcome LevelUpWuxue(const std::shared_ptr<Wuxue>& wuxue) {
    if (!wuxue) return Outcome::Refused("");
    // NextStage is also null for an art without a stage table, so such an art is turned away with
    // this same message.
    if (!NextStage(*wuxue)) return Outcome::Refused("当前武学已达到最高等级");
    if (auto refusal = Game().WuxueLevelRefusal(*wuxue)) return Outcome::Refused(*refusal);
    Game().WuxueLevel(*wuxue);
    Save();
    return Outcome::Done("升级成功");
}

// ---- disciples

std::optional<std::string> ZhaomuRefusal(int dungeonId) {
    if (!Game().AbleZhaomu()) return "弟子已达到上限，无法进行招募。";
    const auto& areas = JianghuManager::Instance().AreaDatas();
    const auto it = areas.find(dungeonId);
    // The lookup and the cast fold two cases into one null: an unknown ID, and an area that is not
    // a dungeon.
    const auto* dungeon = it == areas.end() ? nullptr : dynamic_cast<const DungeonData*>(it->second.get());
    if (!dungeon) return "";
    if (Game().Shengwang() < dungeon->ZhaomuShengwang) return "声望不足，无法进行招募。";
    return std::nullopt;
}

Outcome Zhaomu(int dungeonId) {
    if (auto refusal = ZhaomuRefusal(dungeonId)) return Outcome::Refused(*refusal);
    // The unchecked AreaAs is fine at this point because ZhaomuRefusal has just found a dungeon
    // under this ID.
    Game().AddShengwang(-JianghuManager::Instance().AreaAs<DungeonData>(dungeonId).ZhaomuShengwang);
    Outcome outcome = Outcome::Done("招募成功");
    outcome.dizi = Game().Zhaomu(dungeonId);
    Save();
    return outcome;
}

Outcome TeachWuxue(Dizi& dizi, int wuxueId) {
    const auto data = WuxueManager::Instance().WuxueDatas().Find(wuxueId);
    // An art without level-up stages (an invented one) names no manual and cannot be passed on.
    if (!data || !data->wuxueLevelUpStages || data->wuxueLevelUpStages->empty()) return Outcome::Refused("");
    // Teaching starts the art, so it takes the manual of stage 1; the check above has made sure
    // that stages exist.
    const int mijiId = WuxueManager::Instance().GetWuxueLevelUpStage(wuxueId, 1).mijiId;
    if (Game().GetItemCount(mijiId) <= 0)
        return Outcome::Refused("秘籍" + ItemManager::Instance().ItemNameWithColor(mijiId) + "数量不足");
    if (auto refusal = Game().LearnWuxueRefusal(dizi, wuxueId)) return Outcome::Refused(*refusal);
    Game().LearnWuxue(dizi, wuxueId);
    // The manual is taken last, after both refusals, so a disciple who may not learn the art costs
    // nothing.
    Game().AddItem(mijiId, -1);
    Save();
    return Outcome::Done();
}

Outcome ChuanshouWuxue(const std::shared_ptr<Wuxue>& wuxue) {
    if (!wuxue) return Outcome::Refused("");
    const WuxueLevelUpStage* stage = NextStage(*wuxue);
    // Past the table's last stage there is nothing left to teach.
    if (!stage) return Outcome::Refused("当前武学已达到最高等级");
    if (Game().GetItemCount(stage->mijiId) <= 0)
        return Outcome::Refused(ItemManager::Instance().ItemNameWithColor(stage->mijiId) + "数量不足");
    const std::shared_ptr<Wuxue> master = Game().GetPlayerWuxue(wuxue->wuxueId);
    // A null master means the hero does not know the art. The disciple must stand strictly lower:
    // with the hero at 5, a disciple at 4 may rise to 5, and one at 5 is refused.
    if (!master || wuxue->level >= master->level) return Outcome::Refused("掌门武学等级不足，无法传授");
    Game().AddItem(stage->mijiId, -1);
    wuxue->level += 1;
    Save();
    return Outcome::Done(WuxueManager::Instance().WuxueName(wuxue->wuxueId) + "等级提升");
}

Outcome Wuxing(Dizi& dizi) {
    // The fruit depends on the present insight, so its ID is fixed before the roll, which may
    // raise that insight.
    const int fruit = ItemManager::ZhihuiGuoItemId(dizi.wuxing);
    if (Game().GetItemCount(fruit) <= 0) return Outcome::Refused(ItemManager::Instance().ItemName(fruit) + " 数量不足");
    if (dizi.wuxing >= Param::wuxingMax) return Outcome::Refused("当前悟性已达到上限");
    // Spent before the roll, so a miss costs the fruit too; that is why the save below follows
    // either result.
    Game().AddItem(fruit, -1);
    Outcome outcome = RollWuxing(dizi, true);
    Save();
    return outcome;
}

Outcome Tisheng(Dizi& dizi, const std::shared_ptr<Dizi>& consumed) {
    if (!consumed) return Outcome::Refused("");
    // The consumed disciple needs strictly more insight: a 5 can be raised with a 6 but not with
    // another 5. This also refuses a disciple picked as its own offering, since its insight equals
    // itself.
    if (dizi.wuxing >= consumed->wuxing) return Outcome::Refused("选中弟子悟性不足");
    if (auto refusal = Game().RemoveDiziRefusal(consumed)) return Outcome::Refused(*refusal);
    Game().RemoveDizi(consumed);
    // The consumed disciple is gone whether the roll succeeds or not. Passing false raises the
    // insight directly, without the chance of an awakened talent that Wuxing gives.
    return RollWuxing(dizi, false);
}

Outcome Zhuchu(const std::shared_ptr<Dizi>& dizi) {
    // Tisheng asks this same refusal, so a disciple who may not be dismissed cannot be consumed
    // either.
    if (auto refusal = Game().RemoveDiziRefusal(dizi)) return Outcome::Refused(*refusal);
    Game().RemoveDizi(dizi);
    Save();
    return Outcome::Done("逐出师门成功");
}

Outcome EnterDungeon(int dungeonId) {
    const auto& dungeon = JianghuManager::Instance().AreaAs<DungeonData>(dungeonId);
    // An item ID of zero or less means that entry is free, so nothing is looked up or taken.
    if (dungeon.ItemId <= 0) return Outcome::Done();
    if (Game().GetItemCount(dungeon.ItemId) <= 0)
        return Outcome::Refused(ItemManager::Instance().ItemName(dungeon.ItemId) + " 数量不足");
    Game().AddItem(dungeon.ItemId, -1);
    return Outcome::Done();
}

std::optional<std::string> ChallengeRefusal(int challengeId) {
    const JianghuManager& world = JianghuManager::Instance();
    const auto& challenge = world.AreaAs<ChallengeData>(challengeId);
    // Challenges of level zero or less need no ticket. This function only looks; it does not take
    // the ticket.
    if (challenge.ChallengeLevel <= 0) return std::nullopt;
    const int ticket = world.GetChallengeItemId(challenge.ChallengeLevel);
    if (Game().GetItemCount(ticket) <= 0) return ItemManager::Instance().ItemNameWithColor(ticket) + " 数量不足";
    return std::nullopt;
}

Outcome JuexingTalent(int talentId) {
    const std::shared_ptr<const TalentData> data = TalentManager::Instance().TalentDatas().Find(talentId);
    if (!data) return Outcome::Refused("");
    // An item ID of zero or less means the awakening asks for ingots only. The same test guards
    // the taking below, so the two must stay alike.
    if (data->juexingItemId > 0 && Game().GetItemCount(data->juexingItemId) <= 0)
        return Outcome::Refused(ItemManager::Instance().ItemName(data->juexingItemId) + "数量不足！");
    if (Game().Yuanbao() < data->yuanbao) return Outcome::Refused("元宝数量不足！");
    if (data->juexingItemId > 0) Game().AddItem(data->juexingItemId, -1);
    Game().AddYuanbao(-data->yuanbao);
    Game().JuexingTalentId(talentId);
    Save();
    return Outcome::Done(TalentManager::Instance().TalentNameWithColor(talentId) + "觉醒成功！");
}

// ---- the hero and the lineup

Outcome LevelUp() {
    if (auto refusal = DetectionManager::Instance().LevelUpRefusal()) return Outcome::Refused(*refusal);
    // Read before the raise for the message, while the new level is read from the game afterwards:
    // 9 gives "Lv9 => Lv10", or "Lv Max" if 10 is the top.
    const int oldLevel = Game().PlayerLevel();
    Game().LevelUp();
    Save();
    return Outcome::Done("升级成功：Lv" + std::to_string(oldLevel) + " => " + PlayerLevelText(Game().PlayerLevel()));
}

Outcome AddPoint(Role& role, PlayerAttrType attrType) {
    static constexpr std::array<const char*, 6> kTexts = {"力量增加！", "体魄增加！", "内功增加！",
                                                          "真气增加！", "身法增加！", "轻功增加！"};
    // The unsigned cast turns a negative value into a huge one, so a single bound check covers
    // both ends. The texts must follow the order of PlayerAttrType, as the value picks the text.
    const auto index = static_cast<std::size_t>(attrType);
    if (index >= kTexts.size()) return Outcome::Refused("");
    if (role.qianneng <= 0) return Outcome::Refused("潜能点不足！");
    Game().LevelUpAttr(role, attrType);
    Save();
    return Outcome::Done(kTexts[index]);
}

Outcome Equip(Role& role, const std::shared_ptr<EquipItem>& piece) {
    if (!piece) return Outcome::Refused("");
    auto& items = Game().save->items;
    // Searching by pointer shows that this very piece is in the bag and gives the place it would
    // have to return to.
    const auto place = std::find(items.begin(), items.end(), std::static_pointer_cast<Item>(piece));
    if (place == items.end()) return Outcome::Refused("");
    std::shared_ptr<EquipItem>* slot = role.EquipSlot(piece->equipType);
    if (!slot) return Outcome::Refused("");
    // Kept as a number because removing the piece invalidates the iterator: a piece at position 4
    // can then be put back at 4.
    const auto index = place - items.begin();
    // The picked piece leaves first, so in a full bag its place is free for the old one and a swap
    // still works.
    Game().RemoveItem(piece);
    if (*slot && !Game().AddEquipItem(*slot)) {
        // The bag refused the old piece: it stays on, and the picked piece goes back to its place.
        items.insert(items.begin() + index, piece);
        return Outcome::Refused("");
    }
    *slot = piece;
    Save();
    return WithPiece(Outcome::Done(), piece);
}

Outcome Unequip(Role& role, EquipType slotType) {
    std::shared_ptr<EquipItem>* slot = role.EquipSlot(slotType);
    if (!slot || !*slot) return Outcome::Refused("");
    // The piece enters the bag before it leaves the slot, so when the bag refuses it, it simply
    // stays worn.
    if (!Game().AddEquipItem(*slot)) return Outcome::Refused("");
    std::shared_ptr<EquipItem> piece = std::move(*slot);
    slot->reset();
    Save();
    return WithPiece(Outcome::Done(), std::move(piece));
}

// ---- rewards

Outcome ClaimAd(int n) {
    const int itemId = GameManager::AdItemId(n);
    if (itemId == 0) return Outcome::Refused("");
    const AdSaveData& ad = Game().save->adSaveData;
    const std::array<bool, 5> free = {ad.Ad1, ad.Ad2, ad.Ad3, ad.Ad4, ad.Ad5};
    const std::array<int, 5> videos = {ad.AdTime1, ad.AdTime2, ad.AdTime3, ad.AdTime4, ad.AdTime5};
    // The reward number counts from 1 and the arrays from 0, so n must be 1 to 5; this relies on
    // AdItemId having answered 0 for any other number.
    const auto k = static_cast<std::size_t>(n - 1);
    // A reward is open while its flag is set or video claims remain: flag false with 2 left
    // passes, flag false with 0 left is refused.
    if (!free[k] && videos[k] <= 0) return Outcome::Refused("今日已领取完毕");
    // Read once before the claim, so the room check, the granting and the message share one
    // number. The room is asked before GetAd1 to GetAd5 are called, so a refusal for room leaves
    // the claim unused.
    const int count = Game().AdItemCount(n);
    if (auto refusal = DetectionManager::Instance().AddItemRefusal(itemId, count)) return Outcome::Refused(*refusal);
    bool claimed = false;
    switch (n) {
        case 1: claimed = Game().GetAd1(); break;
        case 2: claimed = Game().GetAd2(); break;
        case 3: claimed = Game().GetAd3(); break;
        case 4: claimed = Game().GetAd4(); break;
        default: claimed = Game().GetAd5(); break;
    }
    if (!claimed) return Outcome::Refused("");
    Game().AddItem(itemId, count);
    Save();
    return Outcome::Done("获得" + ItemManager::Instance().ItemNameWithColor(itemId) + " x " + std::to_string(count));
}

Outcome ClaimLiBao(int index) {
    const auto gift = GameManager::LiBaoGift(index);
    if (!gift) return Outcome::Refused("");
    // Asked before GetLiBao and Grant, so a refused pack leaves the save unchanged.
    if (auto refusal = Game().LiBaoRefusal(index)) return Outcome::Refused(*refusal);
    Game().GetLiBao(index);
    const std::string line = Grant(*gift);
    Save();
    // The line may be empty when Grant left the gift out; the outcome is still Done.
    return Outcome::Done(line);
}

Outcome ApplyGifts(const std::vector<GiftData>& gifts) {
    std::string text;
    for (const GiftData& gift : gifts) {
        const std::string line = Grant(gift);
        if (line.empty()) continue;
        // The break goes in front of each line but the first, so three gifts with the second left
        // out give two lines and one break.
        text += (text.empty() ? "" : "\n") + line;
    }
    // One save after the loop covers the whole list.
    Save();
    return Outcome::Done(text);
}

}  // namespace play
