#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/ListWindow.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/ItemKind.h"

// One chooser row per bag entry of kind T that passes `keep`, in bag order, the entry as its value,
// named by the entry (by its table row with nameById).
template <typename T>
std::vector<ListItemData> BagRows(const std::function<bool(const T&)>& keep, bool nameById = false) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save) return rows;
    const ItemManager& items = ItemManager::Instance();
    for (const std::shared_ptr<Item>& item : save->items) {
        const auto* typed = dynamic_cast<const T*>(item.get());
        if (!typed || !keep(*typed)) continue;
        rows.push_back({std::any(item), nameById ? items.ItemNameWithColor(item->itemId) : items.ItemNameWithColor(item.get()),
                        item->itemLevel, ItemKindSprite(item->itemId)});
    }
    return rows;
}

// The role a chooser was opened for, or null.
inline std::shared_ptr<Role> ChooserRole(const std::any& obj) {
    const auto* role = std::any_cast<std::shared_ptr<Role>>(&obj);
    return role ? *role : nullptr;
}

// Calls fn(art, table row) for each art of `arts` that the table knows, in order.
template <typename Fn>
void ForEachKnownWuxue(const std::vector<std::shared_ptr<Wuxue>>& arts, Fn&& fn) {
    for (const std::shared_ptr<Wuxue>& art : arts) {
        if (!art) continue;
        if (const auto data = WuxueManager::Instance().WuxueDatas().Find(art->wuxueId)) fn(art, *data);
    }
}

// Adds a row of one learned art by its table name (the art's id as the value); none for an art the
// table lacks.
inline void AddWuxueRow(std::vector<ListItemData>& rows, const Wuxue& art) {
    const auto data = WuxueManager::Instance().WuxueDatas().Find(art.wuxueId);
    if (!data) return;
    rows.push_back({std::any(art.wuxueId), data->wuxueName, data->wuxueLevel, WuxueSchoolSprite(data->WuxueType)});
}
