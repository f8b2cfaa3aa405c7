#pragma once
#include <string>

#include "model/ItemData.h"

namespace engine {
class Object;
}

// The atlas sprite of an item's kind, from its table entry: "_item剑" … for the weapon kinds,
// "_item防具", "_item鞋子", "_item饰品", "_item秘籍", "_item残页", "_item丹药", "_item配方",
// "_item道具", "_item材料" (props a recipe consumes) and "_item宝石"; empty for an unknown ID.
std::string ItemKindSprite(int itemId);

// Shows the kind icon of itemId in the slot's "Kind" (or "Info/Kind") image (its frame, tinted with the quality
// colour of level) and its child "Icon" (the sprite); hides "Kind" for an unknown ID. A slot without
// "Kind" is left alone.
void ShowItemKind(engine::Object* slot, int itemId, Level level);
// The same with the quality of the item's table entry.
void ShowItemKind(engine::Object* slot, int itemId);
