/*
 * Looks sprites up by name in the one atlas that Init loads; without an atlas, lookups return
 * null.
 */
#include "core/SpriteResourceManager.h"

void SpriteResourceManager::Init() { _atlas = engine::SpriteAtlas::Load("Textures/SpriteAtlas"); }

std::shared_ptr<const engine::Sprite> SpriteResourceManager::LoadSprite(const std::string& spriteName) const {
    return _atlas ? _atlas->Get(spriteName) : nullptr;
}

std::shared_ptr<const engine::Sprite> SpriteResourceManager::LoadGender(Gender gender) const {
    // Any value other than 男 gets "woman".
    return LoadSprite(gender == Gender::男 ? "man" : "woman");
}
