#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/EnumRange.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/JianghuData.h"
#include "model/PassiveType.h"
#include "model/WuxueData.h"

namespace {

// The passive runs that stand beside the weapon kinds and the debuffs: the ends of each run map to
// the ends of the other, a member outside it maps to nothing.
TEST(PassiveRuns, MapEndToEndAndNothingOutside) {
    struct Case {
        std::optional<PassiveType> got;
        std::optional<PassiveType> want;
    };
    const Case cases[] = {
        {DamageDealtPassive(WuqiType::拳), PassiveType::增加拳掌伤害百分比},
        {DamageDealtPassive(WuqiType::奇门), PassiveType::增加奇门伤害百分比},
        {DamageDealtPassive(WuqiType::无), std::nullopt},
        {DamageTakenPassive(WuqiType::拳), PassiveType::减少拳掌伤害百分比},
        {DamageTakenPassive(WuqiType::奇门), PassiveType::减少奇门伤害百分比},
        {DamageTakenPassive(WuqiType::无), std::nullopt},
        {WeaponDamagePassive(WuqiType::拳), PassiveType::拳类武器伤害},
        {WeaponDamagePassive(WuqiType::奇门), PassiveType::奇门类武器伤害},
        {WeaponDamagePassive(WuqiType::无), std::nullopt},
        {CurePassive(BuffType::虚弱), PassiveType::解除虚弱},
        {CurePassive(BuffType::中毒), PassiveType::解除中毒},
        {CurePassive(BuffType::迷惑), PassiveType::解除迷惑},
        {CurePassive(BuffType::聚气), std::nullopt},
        {ResistancePassive(BuffType::虚弱), PassiveType::虚弱抗性},
        {ResistancePassive(BuffType::错骨), PassiveType::缚足抗性},
        {ResistancePassive(BuffType::迷惑), PassiveType::迷惑抗性},
        {ResistancePassive(BuffType::强攻), std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// An enumeration's bounds take its first and last member and nothing past them.
TEST(EnumBounds, TakeEveryMemberAndNothingPast) {
    EXPECT_TRUE(IsEnumValue<EquipType>(0));
    EXPECT_TRUE(IsEnumValue<EquipType>(7));
    EXPECT_FALSE(IsEnumValue<EquipType>(8));
    EXPECT_FALSE(IsEnumValue<EquipType>(-1));
    EXPECT_TRUE(IsEnumValue<CanyeType>(13));
    EXPECT_FALSE(IsEnumValue<CanyeType>(14));
    EXPECT_EQ(ToEnum<RangeType>(4), RangeType::全部);
    EXPECT_EQ(ToEnum<RangeType>(5), std::nullopt);
}

// Names come from one list per enumeration: its ends and a member inside give their own spelling,
// a value past either end gives "".
TEST(EnumNames, NameEveryMemberAndNothingPast) {
    const std::pair<std::string, std::string> cases[] = {
        {BeibaoTypeName(BeibaoType::全部), "全部"},
        {BeibaoTypeName(BeibaoType::材料), "材料"},
        {BeibaoTypeName(static_cast<BeibaoType>(11)), ""},
        {PlayerAttrTypeName(PlayerAttrType::内功), "内功"},
        {PlayerAttrTypeName(static_cast<PlayerAttrType>(-1)), ""},
        {WuxueNavTypeName(WuxueNavType::心法), "心法"},
        {WuxueNavTypeName(static_cast<WuxueNavType>(10)), ""},
        {AreaTypeName(AreaType::区域), "区域"},
        {AreaTypeName(AreaType::工坊), "工坊"},
        {AreaTypeName(static_cast<AreaType>(5)), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

}  // namespace
