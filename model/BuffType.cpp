/*
 * Names battle states and checks raw integers from one table: the check scans it, while naming
 * indexes an array filled from it on first use.
 */
#include "model/BuffType.h"

#include <array>

namespace {

struct BuffTypeInfo {
    int value;
    const char* name;
};

constexpr BuffTypeInfo kBuffTypes[] = {
    {0, "强攻"},   {1, "金刚"},   {2, "运气"},   {3, "护体"},   {4, "神速"},   {5, "集中"},
    {6, "轻身"},   {7, "自愈"},   {8, "聚气"},   {100, "虚弱"}, {101, "破甲"}, {102, "内伤"},
    {103, "破气"}, {104, "迟缓"}, {105, "致盲"}, {106, "错骨"}, {107, "中毒"}, {108, "散功"},
    {109, "晕眩"}, {110, "封穴"}, {111, "重伤"}, {112, "滞气"}, {113, "迷惑"},
};

}  // namespace

const std::string& BuffTypeName(BuffType type) {
    // The good kinds run from 0 and the bad from 100, each without gaps: one slot per member.
    constexpr int kGood = 9;
    // Must grow with the table: a 114 added alone would land in slot 9 + 14 = 23, the spare one,
    // and name every unknown value.
    constexpr int kBad = 14;
    static const std::array<std::string, kGood + kBad + 1> names = [] {
        std::array<std::string, kGood + kBad + 1> all;
        for (const auto& info : kBuffTypes)
            all[static_cast<std::size_t>(info.value < 100 ? info.value : kGood + info.value - 100)] = info.name;
        return all;
    }();
    const int v = static_cast<int>(type);
    if (v >= 0 && v < kGood) return names[static_cast<std::size_t>(v)];
    // 107 gives slot 9 + 107 - 100 = 16, "中毒".
    if (v >= 100 && v < 100 + kBad) return names[static_cast<std::size_t>(kGood + v - 100)];
    // The spare last slot is never filled, so it stays "".
    return names.back();
}

bool IsBuffType(int value) {
    for (const auto& info : kBuffTypes)
        if (info.value == value) return true;
    return false;
}
