/*
 * Looks an item ID up in ItemManager's table, turns the entry into its kind's sprite and its
 * quality, and paints both into a slot's widgets. The ShowItemKind without a level takes it from
 * the table and passes on to the other one.
 */
#include "screens/ItemKind.h"

#include "core/ColorManager.h"
#include "core/SpriteResourceManager.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "model/ItemKinds.h"
#include "model/ItemManager.h"

namespace {

// The entry stays owned by the table; null means the ID is not in it.
const ItemData* FindData(int itemId) {
    const ItemManager::ItemDataMap& datas = ItemManager::Instance().ItemDatas();
    const auto it = datas.find(itemId);
    return it == datas.end() ? nullptr : it->second.get();
}

}  // namespace

std::string ItemKindSprite(int itemId) {
    const ItemData* data = FindData(itemId);
    return data ? KindOf(data->Kind()).icon(*data) : std::string();
}

void ShowItemKind(engine::Object* slot, int itemId, Level level) {
    engine::Object* frame = slot ? slot->Find("Kind") : nullptr;
    if (!frame && slot) frame = slot->Find("Info/Kind");
    if (!frame) return;
    const std::string sprite = ItemKindSprite(itemId);
    // Set on each call, so a slot reused for another item gets its frame back after an unknown ID
    // hid it.
    frame->SetActive(!sprite.empty());
    if (sprite.empty()) return;
    if (auto* image = frame->GetComponent<engine::Image>()) image->SetColor(ColorManager::Instance().LevelColor(level));
    if (engine::Object* icon = frame->Find("Icon"))
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(SpriteResourceManager::Instance().LoadSprite(sprite));
}

Level ItemQuality(int itemId) {
    const ItemData* data = FindData(itemId);
    return data ? data->ItemLevel : Level::Level1;
}

void ShowItemKind(engine::Object* slot, int itemId) { ShowItemKind(slot, itemId, ItemQuality(itemId)); }
