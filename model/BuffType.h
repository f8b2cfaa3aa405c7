#pragma once
#include <string>

// Kinds of battle state: below 100 buffs, from 100 up debuffs. The member name is display text.
enum class BuffType : int {
    强攻 = 0,
    金刚 = 1,
    运气 = 2,
    护体 = 3,
    神速 = 4,
    集中 = 5,
    轻身 = 6,
    自愈 = 7,
    聚气 = 8,
    虚弱 = 100,
    破甲 = 101,
    内伤 = 102,
    破气 = 103,
    迟缓 = 104,
    致盲 = 105,
    错骨 = 106,
    中毒 = 107,
    散功 = 108,
    晕眩 = 109,
    封穴 = 110,
    重伤 = 111,
    滞气 = 112,
    迷惑 = 113,
};

// The member name of a buff kind ("中毒"); "" for a value that names no member.
const std::string& BuffTypeName(BuffType type);
// True when the integer is the value of a BuffType member.
bool IsBuffType(int value);
