#pragma once

// The item rows that the game's rules and constants name by ID; the item table must hold each of
// them (a start-up check walks kRuleItems).
namespace ItemIds {

// Strengthening stones, by the strengthening levels they reach.
inline constexpr int 一品强化石 = 20001;
inline constexpr int 二品强化石 = 20002;
inline constexpr int 三品强化石 = 20003;
inline constexpr int 四品强化石 = 20004;
inline constexpr int 五品强化石 = 20005;
// Socket drills, by the grade of the piece.
inline constexpr int 凡铁钻 = 20006;
inline constexpr int 精钢钻 = 20007;
inline constexpr int 玄铁钻 = 20008;
inline constexpr int 金刚钻 = 20009;
// Identification charms, by the grade of the piece.
inline constexpr int 鉴定符 = 20013;
inline constexpr int 鉴宝符 = 20014;
inline constexpr int 天机符 = 20015;
// Arena tickets, by the arena's level band.
inline constexpr int 铜挑战令 = 20017;
inline constexpr int 银挑战令 = 20018;
inline constexpr int 金挑战令 = 20019;
// Wuxing fruits, by the disciple's wuxing.
inline constexpr int 青灵果 = 20020;
inline constexpr int 紫灵果 = 20021;
inline constexpr int 金灵果 = 20022;
inline constexpr int 玄灵果 = 20023;
// The revival pill of the fifth daily reward.
inline constexpr int 九转还魂丹 = 10047;

inline constexpr int kRuleItems[] = {一品强化石, 二品强化石, 三品强化石, 四品强化石, 五品强化石, 凡铁钻, 精钢钻,
                                     玄铁钻,     金刚钻,     鉴定符,     鉴宝符,     天机符,     铜挑战令, 银挑战令,
                                     金挑战令,   青灵果,     紫灵果,     金灵果,     玄灵果,     九转还魂丹};

}  // namespace ItemIds
