#pragma once
#include <string>

#include "core/Gender.h"
#include "model/WuxueData.h"

class BattleRole;
namespace engine {
class Object;
}

// Atlas sprite names of the game's pictures, bound by name to the icon table's rows.

// An art school's icon: "art_拳掌" … "art_心法".
std::string WuxueSchoolSprite(WuxueType school);
// The icon of an art by its ID (its school's); the 拳掌 icon for an ID the catalogue lacks.
std::string WuxueSprite(int wuxueId);
// A role template's portrait, "role_<RoleId>", or the hero's by gender ("portrait_男",
// "portrait_女") for a template without one of its own.
std::string RolePortraitSprite(int roleId, Gender gender);
// The portrait of a fighter: an enemy's template portrait (found by its name), else by gender.
std::string RolePortraitSprite(const BattleRole& role);
// A region's emblem: "region_<JianghuName>".
std::string RegionSprite(const std::string& regionName);
// A region's ink backdrop: "scene_<JianghuName>".
std::string RegionSceneSprite(const std::string& regionName);

// From now on every text shows a currency's coin just before the fixed texts that name it:
// "银两：" and "金钱：" (both silver) "coin_银两", "声望：" "coin_声望", "元宝：" "coin_元宝".
void ShowCurrencyIcons();

// Shows the sprite in the Image at path under root, or hides that object for an empty or unknown
// sprite; a layout without the object is left alone.
void ShowPicture(engine::Object* root, const char* path, const std::string& sprite);
