/*
 * Decides whether a craft, smithing step, lesson or pickup may go ahead, reading balances and item
 * counts from GameManager and prices from the managers that own them. Each bool method passes its
 * twin's answer to Shown, where the toast is raised. A twin stops at its first unmet condition, so
 * the order of its tests decides which text the player sees. Nothing is reserved here: an answer
 * holds until the bag or a balance next changes, so the caller should act on it at once.
 */
#include "model/DetectionManager.h"

#include <algorithm>

#include "core/GameError.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemKinds.h"
#include "model/ItemManager.h"
#include "model/JianghuData.h"
#include "model/Price.h"
#include "model/WuxueManager.h"

namespace {

using Refusal = DetectionManager::Refusal;

// Shows the refusal as an error toast; true when there is none.
bool Shown(const Refusal& refusal) {
    if (!refusal) return true;
    WindowManager::Instance().Error(*refusal);
    return false;
}

// Experience, then manual, of one art level-up stage.
Refusal StageRefusal(const WuxueLevelUpStage& stage) {
    const GameManager& game = GameManager::Instance();
    // Having exactly the required experience passes: for a stage that needs 500, 499 is refused
    // and 500 goes on to the manual test.
    if (game.Experience() < stage.experience) return "经验不足";
    // A stage without a manual asks for none.
    if (stage.mijiId > 0 && game.GetItemCount(stage.mijiId) <= 0)
        return ItemManager::Instance().ItemName(stage.mijiId) + "数量不足";
    return std::nullopt;
}

// Whether one product arrives once the ingredients are taken: an ingredient used up to its last
// piece frees its bag place first.
Refusal ProductRefusal(int productId, const std::vector<MakeNeedItem>& needs) {
    const GameManager& game = GameManager::Instance();
    // The special case matters only when no place is free and the product cannot join a stack
    // already held; otherwise the plain test at the end decides.
    if (game.FreeBeibaoCount() == 0 && !game.AbleAddItem(productId, 1)) {
        // A held stack of the product must be at its cap here, since AbleAddItem failed. A freed
        // place would not help then, because AddItem tops up the existing stack and does not open
        // a second one.
        const bool stacks = KindOf(ItemManager::Instance().GetItemType(productId)).stacks && game.GetItemCount(productId) > 0;
        // An ingredient gives up its place when the bag holds exactly what is needed: 3 held and 3
        // needed leaves none, 4 held leaves one and the place stays taken. The test for a count
        // above zero keeps a need of 0 with 0 held from passing as a freed place.
        const bool freesPlace = std::any_of(needs.begin(), needs.end(), [&](const MakeNeedItem& need) {
            return need.itemId != productId && need.itemCount > 0 && game.GetItemCount(need.itemId) == need.itemCount;
        });
        if (!stacks && freesPlace) return std::nullopt;
    }
    return DetectionManager::Instance().AddItemRefusal(productId, 1);
}

}  // namespace

bool DetectionManager::LevelUp() const { return Shown(LevelUpRefusal()); }
bool DetectionManager::Peifang(int itemId) const { return Shown(PeifangRefusal(itemId)); }
bool DetectionManager::Gongfang(const MakeItemData& makeItemData) const { return Shown(GongfangRefusal(makeItemData)); }
bool DetectionManager::Qianghua(const EquipItem& equipItem) const { return Shown(QianghuaRefusal(equipItem)); }
bool DetectionManager::Dakong(const EquipItem& equipItem) const { return Shown(DakongRefusal(equipItem)); }
bool DetectionManager::Jianding(const EquipItem& equipItem) const { return Shown(JiandingRefusal(equipItem)); }
bool DetectionManager::LearnWuxue(int wuxueId, int level) const { return Shown(LearnWuxueRefusal(wuxueId, level)); }
bool DetectionManager::LearnXinfa(int itemId, int level) const { return Shown(LearnXinfaRefusal(itemId, level)); }
bool DetectionManager::AddItem(int itemId, int count) const { return Shown(AddItemRefusal(itemId, count)); }

Refusal DetectionManager::LevelUpRefusal() const {
    const GameManager& game = GameManager::Instance();
    const int level = game.PlayerLevel();
    // The cap goes first because the experience table is only guaranteed to reach Param::MaxLevel
    // - 1; asking for the price at the cap could throw GameError.
    if (level >= Param::MaxLevel) return "已达到最大等级";
    if (game.Experience() < ExperienceManager::Instance().GetExperience(level)) return "经验不足";
    return std::nullopt;
}

Refusal DetectionManager::PeifangRefusal(int itemId) const {
    const auto& items = ItemManager::Instance();
    const auto* recipe = ItemDataAs<PeifangItemData>(&items.GetItemData(itemId));
    // Turns down an item whose record is not a recipe before any recipe field is read.
    if (!recipe) return "配方信息异常";
    const GameManager& game = GameManager::Instance();
    for (const auto& need : recipe->needItems)
        if (game.GetItemCount(need.itemId) < need.itemCount) return items.ItemName(need.itemId) + " 数量不足";
    // The price comes before room, so a player who lacks both silver and a bag place is told about
    // the silver.
    if (auto refusal = Price::Of(*recipe).Refusal("银两不足")) return refusal;
    // The recipe itself is used up too, so its last copy frees its bag place.
    std::vector<MakeNeedItem> taken = recipe->needItems;
    // With one recipe held, ProductRefusal compares 1 with 1 and counts the place as freed; with
    // two held, one remains and the place stays taken.
    taken.push_back({itemId, 1});
    return ProductRefusal(recipe->makeItemId, taken);
}

Refusal DetectionManager::GongfangRefusal(const MakeItemData& makeItemData) const {
    const auto& items = ItemManager::Instance();
    const GameManager& game = GameManager::Instance();
    for (const auto& need : makeItemData.NeedItems)
        if (game.GetItemCount(need.itemId) < need.itemCount) return items.ItemNameWithColor(need.itemId) + "数量不足";
    if (auto refusal = Price::Of(makeItemData).Refusal("金钱不足")) return refusal;
    // Only the ingredients are passed on: the offer itself is no bag item and cannot free a place.
    return ProductRefusal(makeItemData.MakeItemId, makeItemData.NeedItems);
}

Refusal DetectionManager::QianghuaRefusal(const EquipItem& equipItem) const {
    const auto& duanzao = DuanzaoManager::Instance();
    const GameManager& game = GameManager::Instance();
    // The stone table has entries for levels below Param::QianghuaMax, so a piece already at that
    // level makes this lookup throw GameError. Callers have to rule such a piece out first.
    const int stone = duanzao.QianghuaQuan(equipItem.qianghuaLevel);
    if (game.GetItemCount(stone) <= 0) return ItemManager::Instance().ItemName(stone) + " 数量不足";
    // Priced at the level the piece has now, so this must run before QianghuaEquip raises it.
    if (game.Jinqian() < duanzao.QianghuaJinqian(equipItem.itemLevel, equipItem.qianghuaLevel)) return "金钱不足";
    return std::nullopt;
}

Refusal DetectionManager::DakongRefusal(const EquipItem& equipItem) const {
    const auto& duanzao = DuanzaoManager::Instance();
    const GameManager& game = GameManager::Instance();
    // Stone and silver depend on the piece's grade alone, so a second socket costs the same as the
    // first.
    const int stone = duanzao.DakongQuan(equipItem);
    if (game.GetItemCount(stone) <= 0) return ItemManager::Instance().ItemName(stone) + " 数量不足";
    if (game.Jinqian() < duanzao.DakongJinqian(equipItem)) return "金钱不足";
    return std::nullopt;
}

Refusal DetectionManager::JiandingRefusal(const EquipItem& equipItem) const {
    // Tested before the stone: a piece with nothing to draw would take it and stay as it was.
    const auto& datas = ItemManager::Instance().ItemDatas();
    const auto found = datas.find(equipItem.itemId);
    // Using find lets an id without a catalogue row end as null and share the refusal below with
    // items that are no equipment.
    const auto* data = found == datas.end() ? nullptr : ItemDataAs<EquipItemData>(found->second.get());
    if (!data || data->EquipRandomPassiveRanges.empty()) {
        engine::Debug::LogError("identification: item " + std::to_string(equipItem.itemId) + " has no random passive list");
        return "该装备无法鉴定";
    }
    const int stone = DuanzaoManager::Instance().JiandingQuan(equipItem);
    if (GameManager::Instance().GetItemCount(stone) <= 0) return ItemManager::Instance().ItemName(stone) + " 数量不足";
    return std::nullopt;
}

Refusal DetectionManager::LearnWuxueRefusal(int wuxueId, int level) const {
    return StageRefusal(WuxueManager::Instance().GetWuxueLevelUpStage(wuxueId, level));
}

Refusal DetectionManager::LearnXinfaRefusal(int itemId, int level) const {
    // Differs from LearnWuxueRefusal only in where the stage comes from; the tests and their texts
    // are shared through StageRefusal.
    return StageRefusal(WuxueManager::Instance().CustomXinfaLevelUpState(itemId, level));
}

Refusal DetectionManager::AddItemRefusal(int itemId, int count) const {
    const GameManager& game = GameManager::Instance();
    if (game.AbleAddItem(itemId, count)) return std::nullopt;
    // Room has already been ruled out, so a stackable item that is held can only have failed on
    // its cap, for example a stack at Param::ItemCountMax asked to take 1 more.
    if (KindOf(ItemManager::Instance().GetItemType(itemId)).stacks && game.GetItemCount(itemId) > 0) return "物品数量已达上限";
    return "背包已满，无法获得物品";
}
