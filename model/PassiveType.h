#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/BuffType.h"

enum class WuqiType : int;

// Kinds of lasting bonus. 0-26 attributes, 100-123 damage dealt, 200-229 damage taken and
// resistances, 300-305 recovery, 400-438 battle specials. The member name is display text.
enum class PassiveType : int {
    增加生命值 = 0,
    增加生命值百分比 = 1,
    增加内力值 = 2,
    增加内力值百分比 = 3,
    增加外攻攻击 = 4,
    增加外攻攻击百分比 = 5,
    增加内攻攻击 = 6,
    增加内攻攻击百分比 = 7,
    增加外攻防御 = 8,
    增加外攻防御百分比 = 9,
    增加内攻防御 = 10,
    增加内攻防御百分比 = 11,
    增加命中 = 12,
    增加命中百分比 = 13,
    增加暴击 = 14,
    增加暴击防御 = 15,
    增加毒抗 = 16,
    增加闪避 = 17,
    增加闪避百分比 = 18,
    增加行动力 = 19,
    增加行动力百分比 = 20,
    增加力量 = 21,
    增加体魄 = 22,
    增加内功 = 23,
    增加真气 = 24,
    增加身法 = 25,
    增加轻功 = 26,

    增加拳掌伤害百分比 = 100,
    增加剑术伤害百分比 = 101,
    增加刀法伤害百分比 = 102,
    增加棍法伤害百分比 = 103,
    增加暗器伤害百分比 = 104,
    增加奇门伤害百分比 = 105,
    增加对男性伤害百分比 = 106,
    增加对女性伤害百分比 = 107,
    增加对异性伤害百分比 = 108,
    增加暴击伤害百分比 = 109,
    增加反击伤害百分比 = 110,
    增加毒伤百分比 = 111,
    增加毒系伤害 = 112,
    拳类武器伤害 = 113,
    剑类武器伤害 = 114,
    刀类武器伤害 = 115,
    棍类武器伤害 = 116,
    暗器类武器伤害 = 117,
    奇门类武器伤害 = 118,
    伤害追加百分比 = 119,
    增加生命值百分比伤害 = 120,
    增加内力值百分比伤害 = 121,
    女性角色伤害提高百分比 = 122,
    男性角色伤害提高百分比 = 123,

    减少拳掌伤害百分比 = 200,
    减少剑术伤害百分比 = 201,
    减少刀法伤害百分比 = 202,
    减少棍法伤害百分比 = 203,
    减少暗器伤害百分比 = 204,
    减少奇门伤害百分比 = 205,
    减少男性伤害百分比 = 206,
    减少女性伤害百分比 = 207,
    减少异性伤害百分比 = 208,
    减少暴击伤害百分比 = 209,
    减少反击伤害百分比 = 210,
    减少毒伤百分比 = 211,
    减少毒系伤害 = 212,
    虚弱抗性 = 213,
    破甲抗性 = 214,
    内伤抗性 = 215,
    破气抗性 = 216,
    迟缓抗性 = 217,
    致盲抗性 = 218,
    缚足抗性 = 219,
    中毒抗性 = 220,
    散功抗性 = 221,
    晕眩抗性 = 222,
    封穴抗性 = 223,
    重伤抗性 = 224,
    滞气抗性 = 225,
    迷惑抗性 = 226,
    无视外攻防御 = 227,
    无视内攻防御 = 228,
    所有负面状态抗性 = 229,

    每回合恢复生命值 = 300,
    每回合恢复内力值 = 301,
    每回合恢复生命值百分比 = 302,
    每回合恢复内力值百分比 = 303,
    生命恢复效果提高百分比 = 304,
    提高使用武学治疗效果百分比 = 305,

    解除虚弱 = 400,
    解除破甲 = 401,
    解除内伤 = 402,
    解除破气 = 403,
    解除迟缓 = 404,
    解除致盲 = 405,
    解除缚足 = 406,
    解除中毒 = 407,
    解除散功 = 408,
    解除晕眩 = 409,
    解除封穴 = 410,
    解除重伤 = 411,
    解除滞气 = 412,
    解除迷惑 = 413,
    连击 = 414,
    连斩 = 415,
    气盾 = 416,
    气盾强度 = 417,
    反击 = 418,
    反震 = 419,
    左右互博 = 420,
    吸血 = 421,
    吸内 = 422,
    打蓝 = 423,
    生命值降低提高伤害 = 424,
    生命值降低提高暴击 = 425,
    生命值降低提高行动力 = 426,
    生命值越高提高伤害 = 427,
    生命值越高提高暴击 = 428,
    生命值越高提高行动力 = 429,
    阵亡后可以持续作战 = 430,
    战场没有我方单位能力提升 = 431,
    我方单位阵亡能力提升 = 432,
    击杀单位后能力暂时提升 = 433,
    普通攻击造成溅射伤害 = 434,
    普通攻击造成穿刺伤害 = 435,
    武学招式内力消耗减少百分比 = 436,
    负面效果几率提高 = 437,
    每有一个存活队友能力提升 = 438,
};

// The member name of a passive kind ("增加生命值"); "" for a value that names no member.
std::string PassiveTypeName(PassiveType type);
// True when the integer is the value of a PassiveType member (table cells are checked with it).
bool IsPassiveType(int value);

// Special effects carried by attack arts. The member name is display text.
enum class ReleasePassiveType : int {
    攻击必命中 = 0,
    攻击无法反击 = 1,
    攻击附加内力百分比伤害 = 100,
    附加力量百分比伤害 = 101,
    附加体魄百分比伤害 = 102,
    附加内力百分比伤害 = 103,
    附加真气百分比伤害 = 104,
    附加身法百分比伤害 = 105,
    附加轻功百分比伤害 = 106,
    男性角色释放伤害提升 = 200,
    女性角色释放伤害提升 = 201,
    敌方易损生命伤害提升 = 202,
};

// The member name of a special-effect kind; "" for a value that names no member.
std::string ReleasePassiveTypeName(ReleasePassiveType type);
// True when the integer is the value of a ReleasePassiveType member.
bool IsReleasePassiveType(int value);

// How a gem's bonus value is chosen from its range.
enum class ParamRangeType : int {
    最小 = 0,
    最大 = 1,
    平均 = 2,
    随机 = 3,
};

// One numeric bonus of a kind. Shared by talents, equipment, gems, inner-art levels and formations.
struct Passive {
    ::PassiveType PassiveType = ::PassiveType::增加生命值;
    int Value = 0;
};

// A list of bonuses, in the order their source gives them.
using PassiveList = std::vector<Passive>;

// One past the largest PassiveType member: the kinds 0 up to it are looked up through a table.
inline constexpr int kPassiveTypeEnd = static_cast<int>(PassiveType::每有一个存活队友能力提升) + 1;

// Bonuses summed per kind, one entry per kind, enumerated in the order each kind first arrived.
// A kind in 0..kPassiveTypeEnd-1 is found in constant time; any other value by a scan of the entries.
class PassiveMap {
public:
    // Adds the passive's value under its kind, inserting a copy when the kind is new.
    void Merge(const Passive& passive) { Merge(passive.PassiveType, passive.Value); }
    // Merges a passive that may be absent (null is ignored).
    void Merge(const Passive* passive) {
        if (passive) Merge(*passive);
    }
    // Adds the value under the kind, inserting the kind when it is new.
    void Merge(::PassiveType type, int value);
    // Merges every element of the list in order.
    void Merge(const PassiveList& passives);
    // The summed entry of a kind, or null when the kind is absent.
    const Passive* Find(::PassiveType type) const {
        const auto kind = static_cast<unsigned>(type);
        if (kind < _slots.size()) {
            if (_slots[kind]) return &_entries[_slots[kind] - 1u];
            if (!_slotsFull) return nullptr;
        }
        return FindUnindexed(type);
    }
    // The summed value of a kind; 0 when the kind is absent.
    int Value(::PassiveType type) const {
        const Passive* entry = Find(type);
        return entry ? entry->Value : 0;
    }
    // True when the kind has an entry.
    bool Contains(::PassiveType type) const { return Find(type) != nullptr; }
    // Number of kinds present.
    std::size_t size() const { return _entries.size(); }
    // True when no kind is present.
    bool empty() const { return _entries.empty(); }
    // The summed entries in first-arrival order.
    const PassiveList& Entries() const { return _entries; }
    PassiveList::const_iterator begin() const { return _entries.begin(); }
    PassiveList::const_iterator end() const { return _entries.end(); }

private:
    // The entry of a kind, by a scan.
    const Passive* FindUnindexed(::PassiveType type) const;

    PassiveList _entries;
    // Per kind in the table: its entry's position + 1, or 0 when absent or not recorded.
    std::array<std::uint16_t, kPassiveTypeEnd> _slots{};
    // A kind of the table arrived after 65534 entries, so its position is not recorded and an absent
    // slot needs a scan (only ever with tens of thousands of kinds outside the table).
    bool _slotsFull = false;
};

// The passive kinds that run beside another enumeration, member by member. Each gives nothing for
// a member outside the run (a buff, or no weapon).
// Damage dealt with an art of the weapon kind (拳 to 奇门): 增加拳掌伤害百分比 to 增加奇门伤害百分比.
std::optional<PassiveType> DamageDealtPassive(WuqiType kind);
// Damage taken from an art of the weapon kind: 减少拳掌伤害百分比 to 减少奇门伤害百分比.
std::optional<PassiveType> DamageTakenPassive(WuqiType kind);
// Flat damage of a weapon of the kind: 拳类武器伤害 to 奇门类武器伤害.
std::optional<PassiveType> WeaponDamagePassive(WuqiType kind);
// The chance to cure the debuff at the start of a turn: 解除虚弱 to 解除迷惑.
std::optional<PassiveType> CurePassive(BuffType debuff);
// The resistance against the debuff: 虚弱抗性 to 迷惑抗性.
std::optional<PassiveType> ResistancePassive(BuffType debuff);
