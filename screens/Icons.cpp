/*
 * Turns game data into sprite names and puts sprites on screen objects. Most of the naming
 * functions only build a string; whether the sprite exists is settled in ShowPicture, which hides
 * the object if it does not.
 */
#include "screens/Icons.h"

#include <map>

#include "core/SpriteResourceManager.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "model/BattleRole.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"

std::string WuxueSchoolSprite(WuxueType school) {
    const std::string name = WuxueTypeName(school);
    // A school without a name falls back to 拳掌, so the result is never a bare "art_".
    return "art_" + (name.empty() ? WuxueTypeName(WuxueType::拳掌) : name);
}

std::string WuxueSprite(int wuxueId) {
    const WuxueData* art = WuxueManager::Instance().WuxueDatas().Get(wuxueId);
    return WuxueSchoolSprite(art ? art->WuxueType : WuxueType::拳掌);
}

std::string RolePortraitSprite(int roleId, Gender gender) {
    const std::string own = "role_" + std::to_string(roleId);
    // Role 7 gives "role_7" if that sprite loads, else the portrait for the gender; ids of 0 or
    // below skip the lookup.
    if (roleId > 0 && SpriteResourceManager::Instance().LoadSprite(own)) return own;
    return gender == Gender::男 ? "portrait_男" : "portrait_女";
}

std::string RolePortraitSprite(const BattleRole& role) {
    if (role.Camp == Camp::敌方) {
        // Enemies carry their template's name; the first template of that name gives the face.
        static std::map<std::string, int> byName;
        static const void* builtFrom = nullptr;
        const auto& templates = RoleManager::Instance().RoleDatas();
        // The name index is kept between calls and rebuilt when the table is at another address or
        // the index is still empty.
        if (builtFrom != &templates || byName.empty()) {
            byName.clear();
            // emplace leaves an existing name alone, which is what makes the first template win.
            for (const auto& [id, data] : templates) byName.emplace(data->RoleName, id);
            builtFrom = &templates;
        }
        if (const auto it = byName.find(role.RoleName); it != byName.end())
            return RolePortraitSprite(it->second, role.Gender);
    }
    // Id 0 leads straight to the gender portrait, for non-enemies and for enemies whose name
    // matches no template.
    return RolePortraitSprite(0, role.Gender);
}

std::string RegionSprite(const std::string& regionName) { return "region_" + regionName; }

std::string RegionSceneSprite(const std::string& regionName) { return "scene_" + regionName; }

void ShowCurrencyIcons() {
    engine::SetWordIcons({{"银两：", "coin_银两"}, {"金钱：", "coin_银两"}, {"声望：", "coin_声望"}, {"元宝：", "coin_元宝"}});
}

void ShowPicture(engine::Object* root, const char* path, const std::string& sprite) {
    engine::Object* object = root ? root->Find(path) : nullptr;
    if (!object) return;
    auto* image = object->GetComponent<engine::Image>();
    const auto found = sprite.empty() ? nullptr : SpriteResourceManager::Instance().LoadSprite(sprite);
    // Also reactivates an object that an earlier call hid, once a sprite is found.
    object->SetActive(image && found);
    if (image && found) image->SetSprite(found);
}
