#pragma once
#include <string>

#include "model/ItemData.h"

namespace engine {
class Object;
}

// The atlas sprite of an item's kind, from its table entry: "item_剑" … for the weapon kinds,
// "item_防具" … for the other slots, "item_丹药_生命", "item_丹药_内力", "item_丹药_复活" or
// "item_丹药_解除" by a pill's first effect, "item_秘籍_剑术" … by the school a manual teaches,
// "item_残页", "item_配方_蓝图" … by recipe kind, "item_道具", "item_材料" (props a recipe
// consumes) and "item_宝石"; empty for an unknown ID.
std::string ItemKindSprite(int itemId);


// Shows the kind icon of itemId in the slot's "Kind" (or "Info/Kind") image (its frame, tinted with the quality
// colour of level) and its child "Icon" (the sprite); hides "Kind" for an unknown ID. A slot without
// "Kind" is left alone.
void ShowItemKind(engine::Object* slot, int itemId, Level level);
// The same with the quality of the item's table entry.
void ShowItemKind(engine::Object* slot, int itemId);
// The quality of an item's table entry; Level1 for an unknown ID.
Level ItemQuality(int itemId);
