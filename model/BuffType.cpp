#include "model/BuffType.h"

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

std::string BuffTypeName(BuffType type) {
    for (const auto& info : kBuffTypes)
        if (info.value == static_cast<int>(type)) return info.name;
    return "";
}

bool IsBuffType(int value) {
    for (const auto& info : kBuffTypes)
        if (info.value == value) return true;
    return false;
}
