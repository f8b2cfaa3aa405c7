#include "screens/ItemKind.h"

#include <set>

#include "core/ColorManager.h"
#include "core/SpriteResourceManager.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "model/ItemManager.h"
#include "model/WuxueManager.h"

namespace {

// Props that some recipe consumes: the crafting materials.
const std::set<int>& RecipeMaterials() {
    static std::set<int> materials;
    static const ItemManager::ItemDataMap* builtFrom = nullptr;
    const ItemManager::ItemDataMap& datas = ItemManager::Instance().ItemDatas();
    if (builtFrom != &datas || materials.empty()) {
        materials.clear();
        for (const auto& [id, data] : datas)
            if (const auto* recipe = dynamic_cast<const PeifangItemData*>(data.get()))
                for (const MakeNeedItem& need : recipe->needItems) materials.insert(need.itemId);
        builtFrom = &datas;
    }
    return materials;
}

const ItemData* FindData(int itemId) {
    const ItemManager::ItemDataMap& datas = ItemManager::Instance().ItemDatas();
    const auto it = datas.find(itemId);
    return it == datas.end() ? nullptr : it->second.get();
}

std::string WeaponSprite(WuqiType kind) {
    switch (kind) {
        case WuqiType::拳: return "item_拳";
        case WuqiType::剑: return "item_剑";
        case WuqiType::刀: return "item_刀";
        case WuqiType::棍: return "item_棍";
        case WuqiType::暗器: return "item_暗器";
        case WuqiType::奇门: return "item_奇门";
        case WuqiType::无: break;
    }
    return "item_拳";
}

}  // namespace

std::string ItemKindSprite(int itemId) {
    const ItemData* data = FindData(itemId);
    if (!data) return {};
    if (const auto* equip = dynamic_cast<const EquipItemData*>(data)) {
        if (equip->equipType == EquipType::武器) return WeaponSprite(equip->WuqiType);
        const std::string slot = EquipTypeName(equip->equipType);
        return slot.empty() ? "item_防具" : "item_" + slot;
    }
    if (const auto* pill = dynamic_cast<const PillItemData*>(data)) {
        if (pill->Effects.empty()) return "item_丹药";
        switch (pill->Effects.front().EffectType) {
            case PillEffectType::恢复生命值:
            case PillEffectType::恢复生命值百分比: return "item_丹药_生命";
            case PillEffectType::恢复内力值:
            case PillEffectType::恢复内力值百分比: return "item_丹药_内力";
            case PillEffectType::复活单位: return "item_丹药_复活";
            default: return "item_丹药_解除";
        }
    }
    if (dynamic_cast<const MaterialItemData*>(data)) return "item_宝石";
    if (const auto* miji = dynamic_cast<const MijiItemData*>(data)) {
        const WuxueData* art = WuxueManager::Instance().WuxueDatas().Get(miji->wuxueId);
        return "item_秘籍_" + WuxueTypeName(art ? art->WuxueType : WuxueType::拳掌);
    }
    if (dynamic_cast<const CanyeItemData*>(data)) return "item_残页";
    if (const auto* recipe = dynamic_cast<const PeifangItemData*>(data)) {
        switch (recipe->peifangType) {
            case PeifangType::蓝图: return "item_配方_蓝图";
            case PeifangType::药方: return "item_配方_药方";
            case PeifangType::宝石: return "item_配方_宝石";
        }
        return "item_配方";
    }
    return RecipeMaterials().count(itemId) ? "item_材料" : "item_道具";
}

void ShowItemKind(engine::Object* slot, int itemId, Level level) {
    engine::Object* frame = slot ? slot->Find("Kind") : nullptr;
    if (!frame && slot) frame = slot->Find("Info/Kind");
    if (!frame) return;
    const std::string sprite = ItemKindSprite(itemId);
    frame->SetActive(!sprite.empty());
    if (sprite.empty()) return;
    if (auto* image = frame->GetComponent<engine::Image>()) image->SetColor(ColorManager::Instance().LevelColor(level));
    if (engine::Object* icon = frame->Find("Icon"))
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(SpriteResourceManager::Instance().LoadSprite(sprite));
}

void ShowItemKind(engine::Object* slot, int itemId) {
    const ItemData* data = FindData(itemId);
    ShowItemKind(slot, itemId, data ? data->ItemLevel : Level::Level1);
}
