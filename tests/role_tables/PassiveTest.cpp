/*
 * Checks the texts shown for passives, the summing of passives by kind, and the conversion of a
 * gem into a passive. The text tests cast raw numbers to the enums, which lets them also try
 * values that no member names. PassiveMap has to add up equal kinds, keep the order in which kinds
 * first arrived and leave its sources unchanged. Only the gem test needs the game tables and a
 * scripted random source.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/PassiveManager.h"
#include "model/PassiveType.h"
#include "tests/role_tables/RoleTablesFixture.h"

namespace {

// Serves both enums: type is a plain number that each test casts to PassiveType or
// ReleasePassiveType, so equal numbers in the two tables are unrelated.
struct TextCase {
    int type;
    int value;
    const char* text;
};

TEST(PassiveText, EachFormReadsAsItsKindSays) {
    // The kind alone decides the wording, sign and percent mark. A value is printed as it is, so a
    // raise of -2 reads "+ -2" and is not turned into a minus.
    const TextCase cases[] = {
        {0, 15, "生命值 + 15"},
        {1, 15, "生命值 + 15%"},
        {16, 20, "毒抗 + 20"},
        {220, 30, "中毒抗性 + 30%"},
        {405, 25, "25%的概率解除致盲"},
        {120, 5, "增加5%的最大生命值伤害"},
        {201, 8, "受到剑术伤害 - 8%"},
        {300, 7, "生命恢复 + 7"},
        {302, 7, "生命恢复 + 7%"},
        {229, 10, "负面状态抗性(中毒除外) + 10%"},
        {430, 1, "濒死 + 1"},
        {436, 12, "武学招式内力消耗减少百分比 + 12%"},
        {21, -2, "力量 + -2"},
    };
    for (const auto& c : cases) {
        Passive passive{static_cast<PassiveType>(c.type), c.value};
        EXPECT_EQ(PassiveManager::GetEquipPassiveText(passive), c.text) << "type " << c.type;
    }
}

// The damage-taken lines of 204, 205 and 207 name the family and gender the kind reduces.
TEST(PassiveText, DamageTakenLinesNameTheirOwnWeaponAndGender) {
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(Passive{PassiveType::减少暗器伤害百分比, 10}), "受到暗器伤害 - 10%");
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(Passive{PassiveType::减少奇门伤害百分比, 10}), "受到奇门伤害 - 10%");
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(Passive{PassiveType::减少女性伤害百分比, 10}), "受到女性伤害 - 10%");
}

TEST(PassiveText, UnknownKindsAndNoneReadEmpty) {
    for (int type : {27, 124, 230, 306, 439, -1}) {
        // An unknown kind gives an empty string, so a caller that joins or shows texts gets
        // nothing rather than a bare number.
        EXPECT_EQ(PassiveManager::GetEquipPassiveText(Passive{static_cast<PassiveType>(type), 5}), "") << type;
        EXPECT_FALSE(IsPassiveType(type)) << type;
    }
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(nullptr), "");
    EXPECT_EQ(PassiveManager::GetPassiveText(nullptr), "");
}

TEST(PassiveText, ListsJoinInOrder) {
    const PassiveList list = {{PassiveType::增加生命值, 10}, {PassiveType::增加命中百分比, 3}};
    // The separator stands only between entries, with none at the end. GetPassiveText differs in
    // using the enum member's name with the value in brackets.
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(list, ","), "生命值 + 10,命中 + 3%");
    EXPECT_EQ(PassiveManager::GetEquipPassiveText(PassiveList{}, ","), "");
    EXPECT_EQ(PassiveManager::GetPassiveText(list), "增加生命值(10),增加命中百分比(3)");
}

TEST(PassiveText, NameTablesCoverEveryMember) {
    EXPECT_EQ(PassiveTypeName(PassiveType::增加轻功), "增加轻功");
    EXPECT_EQ(PassiveTypeName(PassiveType::每有一个存活队友能力提升), "每有一个存活队友能力提升");
    EXPECT_EQ(PassiveTypeName(static_cast<PassiveType>(99)), "");
    int members = 0;
    for (int v = -5; v < 500; ++v) members += IsPassiveType(v) ? 1 : 0;
    // The sum is 126. Read as blocks starting at 0, 100, 200, 300 and 400, the counts end at 26,
    // 123, 229, 305 and 438, just below the five positive numbers the unknown-kinds test rejects.
    // A new kind has to be added to this sum.
    EXPECT_EQ(members, 27 + 24 + 30 + 6 + 39);
    EXPECT_EQ(ReleasePassiveTypeName(ReleasePassiveType::敌方易损生命伤害提升), "敌方易损生命伤害提升");
    EXPECT_TRUE(IsReleasePassiveType(106));
    EXPECT_FALSE(IsReleasePassiveType(107));
}

TEST(RemnantPageText, SpecialEffectLines) {
    const TextCase cases[] = {
        {0, 10, "10%攻击必命中"},
        {1, 10, "10%敌人无法反击"},
        {100, 10, "附加10%内力的伤害"},
        {101, 10, "附加10%力量的伤害"},
        {102, 10, "附加10%体魄的伤害"},
        {104, 10, "附加10%真气的伤害"},
        {105, 10, "附加10%身法的伤害"},
        {106, 10, "附加10%轻功的伤害"},
        {200, 25, "男性角色释放伤害提升25%"},
        {202, 25, "敌方易损生命伤害提升25%"},
        {3, 25, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassiveManager::ReleasePassiveText(static_cast<ReleasePassiveType>(c.type), c.value), c.text)
            << "type " << c.type;
}

// Type 103 adds a share of 内功 (the primary), unlike type 100, which reads 内力.
TEST(RemnantPageText, InnerPowerShareNamesNeigong) {
    EXPECT_EQ(PassiveManager::ReleasePassiveText(ReleasePassiveType::附加内力百分比伤害, 10), "附加10%内功的伤害");
}

TEST(PassiveMapSums, PerKindInFirstArrivalOrderWithoutTouchingSources) {
    // The first and third entries share a kind, so they become one entry of 10 - 3 = 7, which
    // keeps the first place.
    const PassiveList sources = {{PassiveType::增加外攻攻击, 10}, {PassiveType::增加命中, 5}, {PassiveType::增加外攻攻击, -3}};
    PassiveMap map;
    map.Merge(sources);
    // The cast selects the overload that takes a pointer; merging null adds no entry, so the size
    // stays 2.
    map.Merge(static_cast<const Passive*>(nullptr));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.Entries()[0].PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(map.Entries()[0].Value, 7);
    EXPECT_EQ(map.Entries()[1].PassiveType, PassiveType::增加命中);
    EXPECT_EQ(map.Entries()[1].Value, 5);
    EXPECT_EQ(map.Value(PassiveType::增加暴击), 0);
    // The map adds into its own entry. Adding into the source would change the passives of an item
    // each time a role's totals were worked out.
    EXPECT_EQ(sources[0].Value, 10);
    EXPECT_EQ(sources[2].Value, -3);
}

// Kinds at both ends of the looked-up range and values outside it (no member names them) sum and
// enumerate alike, in first-arrival order, in a map and in its copy.
TEST(PassiveMapSums, KindsAtTheRangeEndsAndOutsideItKeepArrivalOrder) {
    const auto kind = [](int v) { return static_cast<PassiveType>(v); };
    const int last = kPassiveTypeEnd - 1;
    // Traced by kind: last is 4 - 4 = 0, -1 is 7 + 1 = 8, 0 is 2 + 3 = 5, kPassiveTypeEnd is 9 + 1
    // = 10, and 50 and 100000 arrive once each.
    const std::vector<std::pair<int, int>> merges = {
        {last, 4}, {-1, 7}, {0, 2}, {kPassiveTypeEnd, 9}, {50, 1}, {0, 3}, {last, -4}, {-1, 1}, {100000, 5}, {kPassiveTypeEnd, 1}};
    PassiveMap map;
    for (const auto& [type, value] : merges) map.Merge(kind(type), value);
    const std::vector<std::pair<int, int>> expected = {{last, 0}, {-1, 8}, {0, 5}, {kPassiveTypeEnd, 10}, {50, 1}, {100000, 5}};
    const PassiveMap copy = map;
    for (const PassiveMap* m : std::initializer_list<const PassiveMap*>{&map, &copy}) {
        std::vector<std::pair<int, int>> entries;
        for (const Passive& p : *m) entries.emplace_back(static_cast<int>(p.PassiveType), p.Value);
        EXPECT_EQ(entries, expected);
        for (const auto& [type, value] : expected) {
            // A kind whose values cancel out to 0 stays in the map. Value returns 0 for an absent
            // kind too, so only Contains or Find can tell the two apart.
            ASSERT_TRUE(m->Contains(kind(type))) << type;
            EXPECT_EQ(m->Find(kind(type))->PassiveType, kind(type));
            EXPECT_EQ(m->Value(kind(type)), value) << type;
        }
        // These are direct neighbours of merged kinds, which would catch a lookup that is off by
        // one at either end of the range.
        for (int absent : {1, last - 1, -2, kPassiveTypeEnd + 1}) {
            EXPECT_EQ(m->Find(kind(absent)), nullptr) << absent;
            EXPECT_EQ(m->Value(kind(absent)), 0) << absent;
        }
    }
    // Ties kPassiveTypeEnd to the last enum member: a kind added after it has to move the constant
    // as well.
    EXPECT_EQ(last, static_cast<int>(PassiveType::每有一个存活队友能力提升));
}

class BaoshiPassive : public RoleTablesTest {};

TEST_F(BaoshiPassive, ValueByRangeRule) {
    ItemManager::Instance().Init();
    // Gem 20024: 增加外攻攻击 5..9.
    EXPECT_EQ(PassiveManager::BaoshiToPassive(20024, ParamRangeType::最小).Value, 5);
    EXPECT_EQ(PassiveManager::BaoshiToPassive(20024, ParamRangeType::最大).Value, 9);
    const Passive average = PassiveManager::BaoshiToPassive(20024, ParamRangeType::平均);
    EXPECT_EQ(average.PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(average.Value, 7);
    // The source is installed only now, so the fixed rules above run without it; the single number
    // is used up by the random rule.
    auto source = Script({8});
    EXPECT_EQ(PassiveManager::BaoshiToPassive(20024, ParamRangeType::随机).Value, 8);
    EXPECT_EQ(source->Remaining(), 0u);
    // A rule outside the enum gives the value 0 and no error.
    EXPECT_EQ(PassiveManager::BaoshiToPassive(20024, static_cast<ParamRangeType>(9)).Value, 0);
}

}  // namespace
