#pragma once
#include <string>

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

// Alignment of a text inside its rectangle.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Member names as shown to the player.
std::string GameLayerTypeName(GameLayerType type);
std::string PromptTypeName(PromptType type);
