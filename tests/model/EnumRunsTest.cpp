#include <optional>

#include <gtest/gtest.h>

#include "core/EnumRange.h"
#include "model/ItemData.h"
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

}  // namespace
