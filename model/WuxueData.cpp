/*
 * Turns enumeration values into Chinese names by using each value as an index into a fixed array,
 * so the array order must follow the enumeration. The scan in BuildEnumerations relies on the
 * empty name returned for numbers outside an array.
 */
#include "model/WuxueData.h"

#include <array>

namespace {

template <std::size_t N>
std::string NameAt(const std::array<const char*, N>& names, int value) {
    // The sign is tested first because a negative number cast to size_t would become huge.
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "";
}

}  // namespace

std::string WuxueTypeName(WuxueType type) {
    static constexpr std::array<const char*, 9> names = {"拳掌", "剑术", "刀法", "棍法", "奇门",
                                                         "暗器", "医术", "毒术", "心法"};
    return NameAt(names, static_cast<int>(type));
}

std::string WuxueCategoryName(WuxueCategory category) {
    // These names also label the Param layouts of "Wuxue" in BuildSchemas; rename them together.
    static constexpr std::array<const char*, 4> names = {"招式", "治疗", "净化", "心法"};
    return NameAt(names, static_cast<int>(category));
}

std::string RangeTypeName(RangeType type) {
    static constexpr std::array<const char*, 5> names = {"单点", "行", "列", "十字", "全部"};
    return NameAt(names, static_cast<int>(type));
}

std::string RecoverPriorityTypeName(RecoverPriorityType type) {
    static constexpr std::array<const char*, 3> names = {"复活", "治疗", "解除异常"};
    return NameAt(names, static_cast<int>(type));
}

std::string RecoverConsumeTypeName(RecoverConsumeType type) {
    static constexpr std::array<const char*, 2> names = {"更多生命", "更少内力"};
    return NameAt(names, static_cast<int>(type));
}
