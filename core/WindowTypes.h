#pragma once
#include <string>

#include "engine/Text.h"

// The six main tabs of the game screen.
enum class GameLayerType : int {
    角色 = 0,
    背包 = 1,
    武学 = 2,
    阵法 = 3,
    弟子 = 4,
    江湖 = 5,
};

// Size of the message box.
enum class DialogType : int {
    Normal = 0,
    Big = 1,
};

// Style of a toast.
enum class PromptType : int {
    普通 = 0,
    错误 = 1,
};

// Alignment of a text inside its rectangle (the engine's text alignment).
using TextAnchor = engine::TextAnchor;

// Member names as shown to the player.
std::string GameLayerTypeName(GameLayerType type);
std::string PromptTypeName(PromptType type);
