#pragma once
#include <memory>
#include <string>

#include "core/Gender.h"
#include "core/Singleton.h"
#include "engine/SpriteAtlas.h"

// The game's one sprite atlas and lookups in it by name.
class SpriteResourceManager : public Singleton<SpriteResourceManager> {
public:
    // Loads the atlas "Textures/SpriteAtlas" (throws when it is missing or malformed).
    void Init();
    // The atlas sprite of that name, or null when the atlas lacks it (or was not loaded).
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& spriteName) const;
    // The sprite "man" for 男, "woman" for any other value.
    std::shared_ptr<const engine::Sprite> LoadGender(Gender gender) const;

private:
    friend class Singleton<SpriteResourceManager>;
    SpriteResourceManager() = default;

    std::shared_ptr<engine::SpriteAtlas> _atlas;
};
