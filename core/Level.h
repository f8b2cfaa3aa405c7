#pragma once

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

// The grade as its stored integer.
constexpr int ToInt(Level level) { return static_cast<int>(level); }
// True for Level1..Level9.
constexpr bool IsValidLevel(int value) { return value >= 0 && value <= 8; }
