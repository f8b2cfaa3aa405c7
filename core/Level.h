#pragma once
#include "core/EnumRange.h"

// Quality grade shared by items, martial arts, roles, talents and areas; the stored value is 0..8.
enum class Level : int {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Level4 = 3,
    Level5 = 4,
    Level6 = 5,
    Level7 = 6,
    Level8 = 7,
    Level9 = 8,
};
template <>
struct EnumBounds<Level> {
    static constexpr Level first = Level::Level1;
    static constexpr Level last = Level::Level9;
};

// The grade as its stored integer.
constexpr int ToInt(Level level) { return static_cast<int>(level); }
// True for Level1..Level9.
constexpr bool IsValidLevel(int value) { return IsEnumValue<Level>(value); }
