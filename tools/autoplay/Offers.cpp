/*
 * Collects the offers that cost a currency and sets each price against the income of a climb.
 * PricedOffers walks the regions in list order for shops and workshops, noting the level that ends
 * each grade's time, then uses those notes to date the recipe items. JudgeOffers sees income only
 * through the EarnedAt callback, which EarnedBy makes from a player. The tables have to be loaded
 * before PricedOffers reads the shared managers.
 */
#include "tools/autoplay/Offers.h"

#include <algorithm>
#include <map>

#include "model/ItemManager.h"
#include "model/JianghuData.h"
#include "model/JianghuManager.h"

namespace autoplay {
namespace {
// Item prices must stay out of the list: EarnedBy would measure them against silver, its fallback.
bool Priced(PriceType currency) { return currency != PriceType::物品; }

std::string ItemName(int itemId) {
    const auto& items = ItemManager::Instance().ItemDatas();
    auto it = items.find(itemId);
    return it == items.end() ? std::to_string(itemId) : it->second->ItemName;
}
}  // namespace

std::vector<Offer> PricedOffers() {
    const JianghuManager& world = JianghuManager::Instance();
    std::vector<Offer> out;
    std::map<Level, int> gradeOpens;
    const std::vector<int>& regions = world.JianghuList();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        const int regionId = regions[r];
        const JianghuData& region = *world.JianghuDatas().at(regionId);
        // While the region is the highest open, until the next one opens; the last for as many
        // levels as the one before it spanned.
        int comes = region.enterLevel + 10;
        // With regions opening at levels 1, 15 and 30, the first two get 15 and 30 and the last
        // gets 2 * 30 - 15 = 45. A lone region keeps its own level plus 10.
        if (r + 1 < regions.size()) comes = world.JianghuDatas().at(regions[r + 1])->enterLevel;
        else if (r > 0) comes = 2 * region.enterLevel - world.JianghuDatas().at(regions[r - 1])->enterLevel;
        // emplace keeps the first entry, so a grade shared by several regions stays with the
        // earliest in the list.
        gradeOpens.emplace(region.level, comes);
        // A copy used as a work list: nested areas are appended while it is walked, hence the
        // index, since push_back may invalidate iterators.
        std::vector<int> todo = world.JianghuToAreaList(regionId);
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const int areaId = todo[i];
            switch (world.GetAreaType(areaId)) {
                case AreaType::区域:
                    for (int child : world.AreaToAreaList(areaId)) todo.push_back(child);
                    break;
                case AreaType::店铺: {
                    const ShopData& shop = world.AreaAs<ShopData>(areaId);
                    for (const ShopItemData& o : shop.ShopItemDatas)
                        if (Priced(o.PriceType))
                            out.push_back({shop.areaName, ItemName(o.ItemId), o.PriceType, o.Price, comes});
                    break;
                }
                case AreaType::工坊: {
                    const MakeData& workshop = world.AreaAs<MakeData>(areaId);
                    for (const MakeItemData& r : workshop.MakeItemDatas)
                        if (Priced(r.PriceType))
                            out.push_back({workshop.areaName, ItemName(r.MakeItemId), r.PriceType, r.NeedJinqian, comes});
                    break;
                }
                default:
                    break;
            }
        }
    }
    for (const auto& [id, item] : ItemManager::Instance().ItemDatas()) {
        const auto* recipe = ItemDataAs<PeifangItemData>(item.get());
        if (!recipe || !Priced(recipe->PriceType)) continue;
        // A grade no region has comes with the last region.
        auto opens = gradeOpens.lower_bound(recipe->ItemLevel);
        const int level = opens != gradeOpens.end() ? opens->second : gradeOpens.empty() ? 1 : gradeOpens.rbegin()->second;
        out.push_back({recipe->ItemName, ItemName(recipe->makeItemId), recipe->PriceType, recipe->needJinqian, level});
    }
    return out;
}

Affordability JudgeOffers(const std::vector<Offer>& offers, const EarnedAt& earnedAt) {
    Affordability out;
    for (const Offer& offer : offers) {
        long long earned = 0;
        // An offer whose level the climb never reached counts neither as judged nor as
        // unaffordable.
        if (!earnedAt(offer.level, offer.currency, earned)) continue;
        ++out.judged;
        // An income equal to the price pays for it.
        if (earned < offer.price) out.unaffordable.emplace_back(offer, earned);
    }
    return out;
}

EarnedAt EarnedBy(const AutoPlayer& player) {
    return [&player](int level, PriceType currency, long long& earned) {
        const AutoPlayer::Earned* at = player.EarnedAtLevel(level);
        if (!at) return false;
        earned = currency == PriceType::元宝 ? at->ingots : currency == PriceType::声望 ? at->reputation : at->silver;
        return true;
    };
}

}  // namespace autoplay
