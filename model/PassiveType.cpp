/*
 * Keeps the constant tables that tie the numbers of passive kinds and release kinds to names and
 * wording, and answers lookups in them. It also holds the merging half of PassiveMap, which sums
 * values by kind, and the functions that lead from a weapon kind or a debuff to its matching
 * passive. FindPassiveTypeInfo is the base of the name and validity checks here and of the texts
 * in PassiveManager. Much rests on order: the passive table must ascend by number, and the mapped
 * runs of kinds must stay parallel to the weapon and debuff enums.
 */
#include "model/PassiveType.h"

#include <algorithm>
#include <array>

#include "core/EnumRange.h"
#include "model/ItemData.h"
#include "model/PassiveTypeInfo.h"

namespace {

// Every passive kind in value order. The phrases of 减少暗器伤害百分比, 减少奇门伤害百分比 and
// 减少女性伤害百分比 name the weapon family and the gender that the kind actually reduces.
constexpr PassiveTypeInfo kPassiveTypes[] = {
    {0, "增加生命值", "生命值 + ", PassiveTextForm::Flat},
    {1, "增加生命值百分比", "生命值 + ", PassiveTextForm::Percent},
    {2, "增加内力值", "内力值 + ", PassiveTextForm::Flat},
    {3, "增加内力值百分比", "内力值 + ", PassiveTextForm::Percent},
    {4, "增加外攻攻击", "外攻 + ", PassiveTextForm::Flat},
    {5, "增加外攻攻击百分比", "外攻 + ", PassiveTextForm::Percent},
    {6, "增加内攻攻击", "内攻 + ", PassiveTextForm::Flat},
    {7, "增加内攻攻击百分比", "内攻 + ", PassiveTextForm::Percent},
    {8, "增加外攻防御", "外防 + ", PassiveTextForm::Flat},
    {9, "增加外攻防御百分比", "外防 + ", PassiveTextForm::Percent},
    {10, "增加内攻防御", "内防 + ", PassiveTextForm::Flat},
    {11, "增加内攻防御百分比", "内防 + ", PassiveTextForm::Percent},
    {12, "增加命中", "命中 + ", PassiveTextForm::Flat},
    {13, "增加命中百分比", "命中 + ", PassiveTextForm::Percent},
    {14, "增加暴击", "暴击 + ", PassiveTextForm::Flat},
    {15, "增加暴击防御", "暴击防御 + ", PassiveTextForm::Flat},
    {16, "增加毒抗", "毒抗 + ", PassiveTextForm::Flat},
    {17, "增加闪避", "闪避 + ", PassiveTextForm::Flat},
    {18, "增加闪避百分比", "闪避 + ", PassiveTextForm::Percent},
    {19, "增加行动力", "行动力 + ", PassiveTextForm::Flat},
    {20, "增加行动力百分比", "行动力 + ", PassiveTextForm::Percent},
    {21, "增加力量", "力量 + ", PassiveTextForm::Flat},
    {22, "增加体魄", "体魄 + ", PassiveTextForm::Flat},
    {23, "增加内功", "内功 + ", PassiveTextForm::Flat},
    {24, "增加真气", "真气 + ", PassiveTextForm::Flat},
    {25, "增加身法", "身法 + ", PassiveTextForm::Flat},
    {26, "增加轻功", "轻功 + ", PassiveTextForm::Flat},
    {100, "增加拳掌伤害百分比", "拳掌伤害 + ", PassiveTextForm::Percent},
    {101, "增加剑术伤害百分比", "剑术伤害 + ", PassiveTextForm::Percent},
    {102, "增加刀法伤害百分比", "刀法伤害 + ", PassiveTextForm::Percent},
    {103, "增加棍法伤害百分比", "棍法伤害 + ", PassiveTextForm::Percent},
    {104, "增加暗器伤害百分比", "暗器伤害 + ", PassiveTextForm::Percent},
    {105, "增加奇门伤害百分比", "奇门伤害 + ", PassiveTextForm::Percent},
    {106, "增加对男性伤害百分比", "对男性单位伤害 + ", PassiveTextForm::Percent},
    {107, "增加对女性伤害百分比", "对女性单位伤害 + ", PassiveTextForm::Percent},
    {108, "增加对异性伤害百分比", "对异性单位伤害 + ", PassiveTextForm::Percent},
    {109, "增加暴击伤害百分比", "暴击伤害 + ", PassiveTextForm::Percent},
    {110, "增加反击伤害百分比", "反击伤害 + ", PassiveTextForm::Percent},
    {111, "增加毒伤百分比", "毒系伤害 + ", PassiveTextForm::Percent},
    {112, "增加毒系伤害", "毒系伤害 + ", PassiveTextForm::Flat},
    {113, "拳类武器伤害", "拳掌武器伤害 + ", PassiveTextForm::Flat},
    {114, "剑类武器伤害", "剑类武器伤害 + ", PassiveTextForm::Flat},
    {115, "刀类武器伤害", "刀法武器伤害 + ", PassiveTextForm::Flat},
    {116, "棍类武器伤害", "棍法武器伤害 + ", PassiveTextForm::Flat},
    {117, "暗器类武器伤害", "暗器武器伤害 + ", PassiveTextForm::Flat},
    {118, "奇门类武器伤害", "奇门武器伤害 + ", PassiveTextForm::Flat},
    {119, "伤害追加百分比", "伤害追加 + ", PassiveTextForm::Percent},
    {120, "增加生命值百分比伤害", "%的最大生命值伤害", PassiveTextForm::Share},
    {121, "增加内力值百分比伤害", "%的最大内力值伤害", PassiveTextForm::Share},
    {122, "女性角色伤害提高百分比", "女性角色伤害 + ", PassiveTextForm::Percent},
    {123, "男性角色伤害提高百分比", "男性角色伤害 + ", PassiveTextForm::Percent},
    {200, "减少拳掌伤害百分比", "受到拳掌伤害 - ", PassiveTextForm::Percent},
    {201, "减少剑术伤害百分比", "受到剑术伤害 - ", PassiveTextForm::Percent},
    {202, "减少刀法伤害百分比", "受到刀法伤害 - ", PassiveTextForm::Percent},
    {203, "减少棍法伤害百分比", "受到棍法伤害 - ", PassiveTextForm::Percent},
    {204, "减少暗器伤害百分比", "受到暗器伤害 - ", PassiveTextForm::Percent},
    {205, "减少奇门伤害百分比", "受到奇门伤害 - ", PassiveTextForm::Percent},
    {206, "减少男性伤害百分比", "受到男性伤害 - ", PassiveTextForm::Percent},
    {207, "减少女性伤害百分比", "受到女性伤害 - ", PassiveTextForm::Percent},
    {208, "减少异性伤害百分比", "受到异性伤害 - ", PassiveTextForm::Percent},
    {209, "减少暴击伤害百分比", "受到暴击伤害 - ", PassiveTextForm::Percent},
    {210, "减少反击伤害百分比", "受到反击伤害 - ", PassiveTextForm::Percent},
    {211, "减少毒伤百分比", "受到毒伤伤害 - ", PassiveTextForm::Percent},
    {212, "减少毒系伤害", "受到毒系伤害 - ", PassiveTextForm::Flat},
    {213, "虚弱抗性", "", PassiveTextForm::Name},
    {214, "破甲抗性", "", PassiveTextForm::Name},
    {215, "内伤抗性", "", PassiveTextForm::Name},
    {216, "破气抗性", "", PassiveTextForm::Name},
    {217, "迟缓抗性", "", PassiveTextForm::Name},
    {218, "致盲抗性", "", PassiveTextForm::Name},
    {219, "缚足抗性", "", PassiveTextForm::Name},
    {220, "中毒抗性", "", PassiveTextForm::Name},
    {221, "散功抗性", "", PassiveTextForm::Name},
    {222, "晕眩抗性", "", PassiveTextForm::Name},
    {223, "封穴抗性", "", PassiveTextForm::Name},
    {224, "重伤抗性", "", PassiveTextForm::Name},
    {225, "滞气抗性", "", PassiveTextForm::Name},
    {226, "迷惑抗性", "", PassiveTextForm::Name},
    {227, "无视外攻防御", "", PassiveTextForm::Name},
    {228, "无视内攻防御", "", PassiveTextForm::Name},
    {229, "所有负面状态抗性", "负面状态抗性(中毒除外) + ", PassiveTextForm::Percent},
    {300, "每回合恢复生命值", "生命恢复 + ", PassiveTextForm::Flat},
    {301, "每回合恢复内力值", "内力恢复 + ", PassiveTextForm::Flat},
    {302, "每回合恢复生命值百分比", "生命恢复 + ", PassiveTextForm::Percent},
    {303, "每回合恢复内力值百分比", "内力恢复 + ", PassiveTextForm::Percent},
    {304, "生命恢复效果提高百分比", "生命恢复提高 + ", PassiveTextForm::Percent},
    {305, "提高使用武学治疗效果百分比", "治疗武学效果 + ", PassiveTextForm::Percent},
    {400, "解除虚弱", "", PassiveTextForm::Chance},
    {401, "解除破甲", "", PassiveTextForm::Chance},
    {402, "解除内伤", "", PassiveTextForm::Chance},
    {403, "解除破气", "", PassiveTextForm::Chance},
    {404, "解除迟缓", "", PassiveTextForm::Chance},
    {405, "解除致盲", "", PassiveTextForm::Chance},
    {406, "解除缚足", "", PassiveTextForm::Chance},
    {407, "解除中毒", "", PassiveTextForm::Chance},
    {408, "解除散功", "", PassiveTextForm::Chance},
    {409, "解除晕眩", "", PassiveTextForm::Chance},
    {410, "解除封穴", "", PassiveTextForm::Chance},
    {411, "解除重伤", "", PassiveTextForm::Chance},
    {412, "解除滞气", "", PassiveTextForm::Chance},
    {413, "解除迷惑", "", PassiveTextForm::Chance},
    {414, "连击", "连击 + ", PassiveTextForm::Percent},
    {415, "连斩", "连斩 + ", PassiveTextForm::Percent},
    {416, "气盾", "气盾 + ", PassiveTextForm::Percent},
    {417, "气盾强度", "气盾强度 + ", PassiveTextForm::Percent},
    {418, "反击", "反击 + ", PassiveTextForm::Percent},
    {419, "反震", "反震 + ", PassiveTextForm::Percent},
    {420, "左右互博", "互博 + ", PassiveTextForm::Percent},
    {421, "吸血", "吸血 + ", PassiveTextForm::Percent},
    {422, "吸内", "吸内 + ", PassiveTextForm::Percent},
    {423, "打蓝", "内力损伤 + ", PassiveTextForm::Percent},
    {424, "生命值降低提高伤害", "", PassiveTextForm::Name},
    {425, "生命值降低提高暴击", "", PassiveTextForm::Name},
    {426, "生命值降低提高行动力", "", PassiveTextForm::Name},
    {427, "生命值越高提高伤害", "", PassiveTextForm::Name},
    {428, "生命值越高提高暴击", "", PassiveTextForm::Name},
    {429, "生命值越高提高行动力", "", PassiveTextForm::Name},
    {430, "阵亡后可以持续作战", "濒死 + ", PassiveTextForm::Flat},
    {431, "战场没有我方单位能力提升", "", PassiveTextForm::Name},
    {432, "我方单位阵亡能力提升", "", PassiveTextForm::Name},
    {433, "击杀单位后能力暂时提升", "", PassiveTextForm::Name},
    {434, "普通攻击造成溅射伤害", "溅射伤害 + ", PassiveTextForm::Percent},
    {435, "普通攻击造成穿刺伤害", "穿刺伤害 + ", PassiveTextForm::Percent},
    {436, "武学招式内力消耗减少百分比", "", PassiveTextForm::Name},
    {437, "负面效果几率提高", "", PassiveTextForm::Name},
    {438, "每有一个存活队友能力提升", "", PassiveTextForm::Name},
};

// One row of the release table: the number of the enum member and the name returned for it. The
// name is a string literal, so the pointer stays valid for the whole run.
struct ReleasePassiveTypeInfo {
    int value;
    const char* name;
};

// Searched from front to back, so the lookups do not depend on the order of these rows, unlike
// those of kPassiveTypes.
constexpr ReleasePassiveTypeInfo kReleasePassiveTypes[] = {
    {0, "攻击必命中"},
    {1, "攻击无法反击"},
    {100, "攻击附加内力百分比伤害"},
    {101, "附加力量百分比伤害"},
    {102, "附加体魄百分比伤害"},
    {103, "附加内力百分比伤害"},
    {104, "附加真气百分比伤害"},
    {105, "附加身法百分比伤害"},
    {106, "附加轻功百分比伤害"},
    {200, "男性角色释放伤害提升"},
    {201, "女性角色释放伤害提升"},
    {202, "敌方易损生命伤害提升"},
};

}  // namespace

// Binary search by number. The numbers have gaps, so the hit must be compared again: 27 lands on
// the row of 100, which differs, and gives null, while 500 lands on the end and gives null too. A
// row placed out of ascending order could make existing kinds unfindable. The pointer returned
// leads into the constant table; callers neither own nor free it.
const PassiveTypeInfo* FindPassiveTypeInfo(int value) {
    const auto* end = std::end(kPassiveTypes);
    const auto* it = std::lower_bound(std::begin(kPassiveTypes), end, value,
                                      [](const PassiveTypeInfo& info, int v) { return info.value < v; });
    // The end is tested first, because reading the value there would go past the last row.
    return it != end && it->value == value ? it : nullptr;
}

// An unknown number gives an empty name instead of failing, so callers that must tell the two
// apart use IsPassiveType.
std::string PassiveTypeName(PassiveType type) {
    const PassiveTypeInfo* info = FindPassiveTypeInfo(static_cast<int>(type));
    return info ? info->name : "";
}

bool IsPassiveType(int value) { return FindPassiveTypeInfo(value) != nullptr; }

std::string ReleasePassiveTypeName(ReleasePassiveType type) {
    for (const auto& info : kReleasePassiveTypes)
        if (info.value == static_cast<int>(type)) return info.name;
    return "";
}

bool IsReleasePassiveType(int value) {
    return std::any_of(std::begin(kReleasePassiveTypes), std::end(kReleasePassiveTypes),
                       [value](const ReleasePassiveTypeInfo& info) { return info.value == value; });
}

// Compares the number of the last row, 438, with kPassiveTypeEnd, so the build stops when one of
// them moves without the other. Rows further up are not looked at.
static_assert(std::end(kPassiveTypes)[-1].value + 1 == kPassiveTypeEnd, "the table covers every PassiveType member");

// Keeps one entry per kind: merging kind 12 with 5 and then with 3 leaves a single entry of 8. A
// new kind goes to the back, so the entries stand in the order in which their kinds first came.
void PassiveMap::Merge(::PassiveType type, int value) {
    if (const Passive* found = Find(type)) {
        // Find hands back a pointer to const, so its distance from the start of _entries gives the
        // index through which the entry can be written. This needs Find to point into _entries
        // itself.
        _entries[static_cast<std::size_t>(found - _entries.data())].Value += value;
        return;
    }
    // The push may move the vector's storage, so a pointer that Find gave earlier must not be used
    // after it.
    _entries.push_back(Passive{type, value});
    // As unsigned, a negative kind becomes a huge number, so the one comparison below turns away
    // both ends. Such a kind keeps its entry but gets no slot.
    const auto kind = static_cast<unsigned>(type);
    if (kind >= _slots.size()) return;
    // The slot takes the size after the push, which is the entry's index plus one: the first entry
    // stores 1, and 0 is never stored. The limit 0xFFFF is the largest value 16 bits hold; entry
    // 65536 would wrap to 0, so _slotsFull is set instead and the slot stays as it was.
    if (_entries.size() <= 0xFFFFu) _slots[kind] = static_cast<std::uint16_t>(_entries.size());
    else _slotsFull = true;
}

// Goes one by one in list order, so a kind that occurs twice in the list is summed like one that
// was already in the map.
void PassiveMap::Merge(const PassiveList& passives) {
    for (const auto& passive : passives) Merge(passive);
}

// Walks the entries without using _slots, so it also finds the kinds that Merge left without a
// slot. The cost grows with the number of entries. The pointer is good only until the next new
// kind is merged.
const Passive* PassiveMap::FindUnindexed(::PassiveType type) const {
    for (const auto& entry : _entries)
        if (entry.PassiveType == type) return &entry;
    return nullptr;
}

// Passes the first and last weapon kinds and the passive that belongs to the first. The passives
// run from 100 to 105 as 拳掌, 剑术, 刀法, 棍法, 暗器, 奇门; a weapon kind inserted or moved without the same
// change there would pair with the wrong passive.
std::optional<PassiveType> DamageDealtPassive(WuqiType kind) {
    return ParallelMember(kind, WuqiType::拳, WuqiType::奇门, PassiveType::增加拳掌伤害百分比);
}

// The same pairing for damage received, on the run 200 to 205, each 100 above its counterpart for
// damage dealt.
std::optional<PassiveType> DamageTakenPassive(WuqiType kind) {
    return ParallelMember(kind, WuqiType::拳, WuqiType::奇门, PassiveType::减少拳掌伤害百分比);
}

// The run here is 113 to 118, whose rows are flat amounts, not the percentages of the two
// functions above.
std::optional<PassiveType> WeaponDamagePassive(WuqiType kind) {
    return ParallelMember(kind, WuqiType::拳, WuqiType::奇门, PassiveType::拳类武器伤害);
}

// Fourteen debuffs, from 虚弱 to 迷惑, lie parallel to the kinds 400 to 413, whose values read as a
// chance in percent to lift the debuff.
std::optional<PassiveType> CurePassive(BuffType debuff) {
    return ParallelMember(debuff, BuffType::虚弱, BuffType::迷惑, PassiveType::解除虚弱);
}

// The same fourteen debuffs on the run 213 to 226, so a debuff's cure is numbered 187 above its
// resistance: for 中毒, 220 and 407. Kind 229, the resistance to all negative states, lies outside
// this run and has to be looked up on its own.
std::optional<PassiveType> ResistancePassive(BuffType debuff) {
    return ParallelMember(debuff, BuffType::虚弱, BuffType::迷惑, PassiveType::虚弱抗性);
}
