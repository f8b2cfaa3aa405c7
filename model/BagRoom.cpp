#include "model/BagRoom.h"

#include "core/Param.h"
#include "model/GameManager.h"

std::optional<std::string> RefusalAfterTaking(const std::vector<MakeNeedItem>& taken, int productId,
                                              bool productIsEquip) {
    const Save& save = *GameManager::Instance().save;
    // What stays of every entry once the amounts are taken from the first entry of each id.
    std::vector<long long> counts;
    for (std::size_t i = 0; i < save.items.size(); ++i) {
        const auto& item = save.items[i];
        counts.push_back(item ? item->itemCount : 0);
    }
    std::vector<bool> gone(counts.size(), false);
    for (const MakeNeedItem& need : taken) {
        // Taking from an id whose first entry went moves on to the next entry of that id.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (gone[i] || !save.items[i] || save.items[i]->itemId != need.itemId) continue;
            counts[i] -= need.itemCount;
            if (counts[i] <= 0) gone[i] = true;
            break;
        }
    }
    std::size_t entries = 0;
    for (bool g : gone) entries += g ? 0 : 1;
    const std::size_t capacity = static_cast<std::size_t>(Param::DefaultItemCount + save.additionBeibaoCount);
    if (!productIsEquip) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (gone[i] || !save.items[i] || save.items[i]->itemId != productId) continue;
            if (counts[i] + 1 > Param::ItemCountMax) return "物品数量已达上限";
            return std::nullopt;
        }
    }
    if (entries >= capacity) return "背包已满，无法获得物品";
    return std::nullopt;
}
