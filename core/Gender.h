#pragma once
#include <string>
#include "core/EnumRange.h"

// A character's gender; the stored value is 0 or 1.
enum class Gender : int {
    男 = 0,
    女 = 1,
};
template <>
struct EnumBounds<Gender> {
    static constexpr Gender first = Gender::男;
    static constexpr Gender last = Gender::女;
};

// The member name as shown to the player ("男", "女"); other values give "".
inline std::string GenderName(Gender gender) {
    static constexpr std::array<std::string_view, 2> kNames = {"男", "女"};
    return EnumName(gender, kNames);
}
