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
#include "model/ItemManager.h"
#include "model/JianghuData.h"
#include "model/WuxueManager.h"

namespace {

bool Fail(const std::string& text) {
    WindowManager::Instance().Error(text);
    return false;
}

// Whether the balance of a price kind covers the amount; 物品 is not tested here.
bool PriceHeld(PriceType type, int amount, const char* silverText) {
    const GameManager& game = GameManager::Instance();
    switch (type) {
        case PriceType::银两: return game.Jinqian() >= amount || Fail(silverText);
        case PriceType::元宝: return game.Yuanbao() >= amount || Fail("元宝不足");
        case PriceType::声望: return game.Shengwang() >= amount || Fail("声望不足");
        case PriceType::物品: return true;
    }
    return true;
}

// Experience, then manual, of one art level-up stage.
bool StageHeld(const WuxueLevelUpStage& stage) {
    const GameManager& game = GameManager::Instance();
    if (game.Experience() < stage.experience) return Fail("经验不足");
    // A stage without a manual asks for none.
    if (stage.mijiId > 0 && game.GetItemCount(stage.mijiId) <= 0)
        return Fail(ItemManager::Instance().ItemName(stage.mijiId) + "数量不足");
    return true;
}

// Whether one product arrives once the ingredients are taken: an ingredient used up to its last
// piece frees its bag place first.
bool ProductFits(int productId, const std::vector<MakeNeedItem>& needs) {
    const GameManager& game = GameManager::Instance();
    if (game.FreeBeibaoCount() == 0 && !game.AbleAddItem(productId, 1)) {
        const ItemType type = ItemManager::Instance().GetItemType(productId);
        const bool stacks = type != ItemType::装备 && type != ItemType::残页 && game.GetItemCount(productId) > 0;
        const bool freesPlace = std::any_of(needs.begin(), needs.end(), [&](const MakeNeedItem& need) {
            return need.itemId != productId && need.itemCount > 0 && game.GetItemCount(need.itemId) == need.itemCount;
        });
        if (!stacks && freesPlace) return true;
    }
    return DetectionManager::Instance().AddItem(productId, 1);
}

}  // namespace

bool DetectionManager::LevelUp() const {
    const GameManager& game = GameManager::Instance();
    const int level = game.PlayerLevel();
    if (level >= Param::MaxLevel) return Fail("已达到最大等级");
    if (game.Experience() < ExperienceManager::Instance().GetExperience(level)) return Fail("经验不足");
    return true;
}

bool DetectionManager::Peifang(int itemId) const {
    const auto& items = ItemManager::Instance();
    const auto* recipe = dynamic_cast<const PeifangItemData*>(&items.GetItemData(itemId));
    if (!recipe) return Fail("配方信息异常");
    const GameManager& game = GameManager::Instance();
    for (const auto& need : recipe->needItems)
        if (game.GetItemCount(need.itemId) < need.itemCount) return Fail(items.ItemName(need.itemId) + " 数量不足");
    if (recipe->needJinqian > 0 && !PriceHeld(recipe->PriceType, recipe->needJinqian, "银两不足")) return false;
    // The recipe itself is used up too, so its last copy frees its bag place.
    std::vector<MakeNeedItem> taken = recipe->needItems;
    taken.push_back({itemId, 1});
    return ProductFits(recipe->makeItemId, taken);
}

bool DetectionManager::Gongfang(const MakeItemData& makeItemData) const {
    const auto& items = ItemManager::Instance();
    const GameManager& game = GameManager::Instance();
    for (const auto& need : makeItemData.NeedItems)
        if (game.GetItemCount(need.itemId) < need.itemCount)
            return Fail(items.ItemNameWithColor(need.itemId) + "数量不足");
    if (!PriceHeld(makeItemData.PriceType, makeItemData.NeedJinqian, "金钱不足")) return false;
    return ProductFits(makeItemData.MakeItemId, makeItemData.NeedItems);
}

bool DetectionManager::Qianghua(const EquipItem& equipItem) const {
    const auto& duanzao = DuanzaoManager::Instance();
    const GameManager& game = GameManager::Instance();
    const int stone = duanzao.QianghuaQuan(equipItem.qianghuaLevel);
    if (game.GetItemCount(stone) <= 0) return Fail(ItemManager::Instance().ItemName(stone) + " 数量不足");
    if (game.Jinqian() < duanzao.QianghuaJinqian(equipItem.itemLevel, equipItem.qianghuaLevel)) return Fail("金钱不足");
    return true;
}

bool DetectionManager::Dakong(const EquipItem& equipItem) const {
    const auto& duanzao = DuanzaoManager::Instance();
    const GameManager& game = GameManager::Instance();
    const int stone = duanzao.DakongQuan(equipItem);
    if (game.GetItemCount(stone) <= 0) return Fail(ItemManager::Instance().ItemName(stone) + " 数量不足");
    if (game.Jinqian() < duanzao.DakongJinqian(equipItem)) return Fail("金钱不足");
    return true;
}

bool DetectionManager::Jianding(const EquipItem& equipItem) const {
    // Tested before the stone: a piece with nothing to draw would take it and stay as it was.
    const auto& datas = ItemManager::Instance().ItemDatas();
    const auto found = datas.find(equipItem.itemId);
    const auto* data = found == datas.end() ? nullptr : dynamic_cast<const EquipItemData*>(found->second.get());
    if (!data || data->EquipRandomPassiveRanges.empty()) {
        engine::Debug::LogError("identification: item " + std::to_string(equipItem.itemId) + " has no random passive list");
        return Fail("该装备无法鉴定");
    }
    const int stone = DuanzaoManager::Instance().JiandingQuan(equipItem);
    if (GameManager::Instance().GetItemCount(stone) <= 0)
        return Fail(ItemManager::Instance().ItemName(stone) + " 数量不足");
    return true;
}

bool DetectionManager::LearnWuxue(int wuxueId, int level) const {
    return StageHeld(WuxueManager::Instance().GetWuxueLevelUpStage(wuxueId, level));
}

bool DetectionManager::LearnXinfa(int itemId, int level) const {
    return StageHeld(WuxueManager::Instance().CustomXinfaLevelUpState(itemId, level));
}

bool DetectionManager::AddItem(int itemId, int count) const {
    const GameManager& game = GameManager::Instance();
    if (game.AbleAddItem(itemId, count)) return true;
    const ItemType type = ItemManager::Instance().GetItemType(itemId);
    if (type != ItemType::装备 && type != ItemType::残页 && game.GetItemCount(itemId) > 0)
        return Fail("物品数量已达上限");
    return Fail("背包已满，无法获得物品");
}
