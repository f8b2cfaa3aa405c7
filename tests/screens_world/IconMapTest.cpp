/*
 * Walks the shipped tables of items, arts, buffs, regions, areas and roles, maps each entry to its
 * sprite name, and verifies that the sprite is in the atlas with its picture files on disk.
 * Problems are gathered as text and reported together at the end, so one run lists every gap
 * instead of stopping at the first.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BuffManager.h"
#include "core/SpriteResourceManager.h"
#include "engine/Resources.h"
#include "model/BuffType.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/ItemKind.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

class IconMap : public WorldScreensTest {
protected:
    // Why a sprite cannot be drawn from its artwork: not in the atlas, or its file is missing; "".
    static std::string Missing(const std::string& sprite) {
        const auto found = SpriteResourceManager::Instance().LoadSprite(sprite);
        if (!found) return "\"" + sprite + "\" is not in the atlas";
        const std::string root = engine::Resources::Root() + "/";
        // A sprite may name a vector file, a bitmap and a tile in any combination. An empty field
        // is skipped, but a named file must exist under the resource root; the names are stored
        // without their extension.
        if (!found->svg.empty() && !std::filesystem::is_regular_file(root + found->svg + ".svg"))
            return "\"" + sprite + "\" names " + found->svg + ".svg, which is missing";
        if (!found->png.empty() && !std::filesystem::is_regular_file(root + found->png + ".png"))
            return "\"" + sprite + "\" names " + found->png + ".png, which is missing";
        if (!found->tile.empty() && !std::filesystem::is_regular_file(root + found->tile + ".png"))
            return "\"" + sprite + "\" names " + found->tile + ".png, which is missing";
        // Reached when no named file is missing, which is also true of a sprite that names none,
        // so that case needs its own answer.
        if (found->svg.empty() && found->png.empty() && found->tile.empty()) return "\"" + sprite + "\" has no picture";
        return "";
    }
};

TEST_F(IconMap, EveryShippedThingMapsToAPictureThatExists) {
    std::vector<std::string> faults;
    auto check = [&](const std::string& what, const std::string& sprite) {
        if (const std::string why = Missing(sprite); !why.empty()) faults.push_back(what + ": " + why);
    };
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        check("item " + std::to_string(id), ItemKindSprite(id));
    for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas()) check("art " + std::to_string(id), WuxueSprite(id));
    // The numbering may have gaps, which IsBuffType filters out before the cast. The loop ends at
    // 迷惑, so a kind numbered above it would not be visited.
    for (int v = 0; v <= static_cast<int>(BuffType::迷惑); ++v)
        if (IsBuffType(v)) check("buff kind " + std::to_string(v), BuffManager::Instance().BuffIcon(static_cast<BuffType>(v)));
    for (const auto& [id, data] : JianghuManager::Instance().JianghuDatas())
    {
        check("region " + data->jianghuName, RegionSprite(data->jianghuName));
        check("region " + data->jianghuName, RegionSceneSprite(data->jianghuName));
    }
    for (const auto& [id, data] : JianghuManager::Instance().AreaDatas())
        check("area " + std::to_string(id), AreaTypeName(data->areaType));
    for (const auto& [id, data] : RoleManager::Instance().RoleDatas()) {
        // Every template has a face of its own, not the hero's stand-in.
        const std::string portrait = RolePortraitSprite(id, data->Gender);
        // For role 12 the portrait must be "role_12"; a fallback picture would exist on disk and
        // pass the file check, so the name itself is compared.
        if (portrait != "role_" + std::to_string(id)) faults.push_back("role " + std::to_string(id) + " has no portrait");
        check("role " + std::to_string(id), portrait);
    }
    for (const char* sprite : {"scene_title", "scene_battle", "Panel", "man", "woman", "portrait_男", "portrait_女",
                               "coin_银两", "coin_声望", "coin_元宝", "lock"})
        check("chrome", sprite);
    // These names are joined to a prefix, as in "tab_背包", and have no table to walk, so they are
    // listed by hand.
    for (const char* tab : {"角色", "背包", "武学", "阵法", "弟子", "江湖"}) check("tab", std::string("tab_") + tab);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
