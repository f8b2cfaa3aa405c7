/*
 * Checks the rules that work out a role's stats, buffs, chances and per-turn amounts, mostly
 * without a battle. The rules are free functions on a BattleRole; those that depend on allies also
 * take a BattleSide, which StandInSide answers with values set by the test, while one test passes
 * the real BattleManager. Rolls come from a ScriptedRandom, whose draw count also shows when a
 * rule must not roll at all. No tables are loaded, so passives and buffs are set directly by
 * number.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "core/ProcessState.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

class BattleRoleTest : public ::testing::Test {
protected:
    // The battle manager and the random source are shared by the whole process, so what one test
    // sets would otherwise reach the next.
    void TearDown() override { ProcessState::ResetAll(); }
};

// A side that answers what the test sets and counts how often it was asked.
struct StandInSide : BattleSide {
    // True by default, so the passive for standing alone gives nothing unless a test clears it.
    bool allyStanding = true;
    int fallen = 0;
    int living = 0;
    // Mutable because the overrides are const. Each one counts the question first and then returns
    // the answer.
    mutable int asked = 0;
    bool HasActiveBattles(const BattleRole&) const override { return ++asked, allyStanding; }
    int DieCount(Camp) const override { return ++asked, fallen; }
    int ActiveActorsCount(const BattleRole&) const override { return ++asked, living; }
};

TEST_F(BattleRoleTest, StatsWithoutPassivesOrBuffsAreTheBaseFields) {
    auto role = MakeRole("甲", Camp::我方);
    const StandInSide side;
    EXPECT_EQ(br::BattleWgAtk(*role, side), 40);
    EXPECT_EQ(br::BattleNgAtk(*role, side), 20);
    EXPECT_EQ(br::BattleWgDef(*role, side), 10);
    EXPECT_EQ(br::BattleHit(*role, side), 20);
    EXPECT_EQ(br::BattleAction(*role, side), 10);
    EXPECT_EQ(br::Power(*role, side), 0);
    EXPECT_EQ(side.asked, 0);  // no passive needs the side, so it is never asked
}

TEST_F(BattleRoleTest, PowerAddsEachSidePassiveFromItsOwnSituation) {
    struct Case {
        int passive;
        int value;
        bool allyStanding;
        int fallen;
        int living;
        int power;
    };
    const Case cases[] = {
        {431, 7, false, 0, 0, 7},   // no ally standing: the bonus once
        {431, 7, true, 0, 2, 0},    // an ally standing: none
        {432, 3, true, 2, 1, 6},    // per fallen ally
        {438, 5, true, 0, 3, 15},   // per living ally
        {438, -5, true, 0, 3, 0},   // a negative per-ally value counts for nothing
    };
    for (const Case& c : cases) {
        // A new role for each case, since passives set for an earlier row would still add to the
        // power.
        auto role = MakeRole("甲", Camp::我方);
        SetPassive(*role, c.passive, c.value);
        StandInSide side;
        side.allyStanding = c.allyStanding;
        side.fallen = c.fallen;
        side.living = c.living;
        EXPECT_EQ(br::Power(*role, side), c.power) << "passive " << c.passive << " value " << c.value;
    }
}

TEST_F(BattleRoleTest, PowerRaisesStatsByItsCeiling) {
    auto role = MakeRole("甲", Camp::我方);
    role->WgAtk = 95;
    SetPassive(*role, 433, 10);  // per kill
    role->KillCount = 1;
    const StandInSide side;
    EXPECT_EQ(br::Power(*role, side), 10);
    // Power works as a percentage: 95 x 1.10 = 104.5, rounded up to 105.
    EXPECT_EQ(br::BattleWgAtk(*role, side), 105);
}

TEST_F(BattleRoleTest, PowerReadsTheSidesOfTheBattle) {
    auto lone = MakeRole("甲", Camp::我方);
    auto fallen = MakeRole("乙", Camp::我方);
    auto alive = MakeRole("丙", Camp::我方);
    SetPassive(*lone, 431, 7);   // no ally standing
    SetPassive(*lone, 432, 3);   // per fallen ally
    SetPassive(*lone, 438, 5);   // per living ally
    BattleGrid actors{};
    actors[0] = lone;
    actors[1] = fallen;
    BattleManager::Instance().BindView(std::make_shared<HeadlessBattleView>());
    BattleManager::Instance().BeginCustomBattle(actors, {});
    // Falls after the battle has begun: -1000 on 100 HP stops at 0, and the role counts as a
    // fallen ally from here on.
    br::AddHp(*fallen, -1000);
    const BattleSide& side = BattleManager::Instance();
    // 7 for having no ally standing and 3 for the one fallen. The passive per living ally adds
    // nothing, so the role does not count itself.
    EXPECT_EQ(br::Power(*lone, side), 7 + 3);
    actors[2] = alive;
    BattleManager::Instance().BeginCustomBattle(actors, {});
    // The fallen ally enters the second battle at 0 HP and still counts for 3, the living one adds
    // 5, and the bonus of 7 is gone because an ally stands.
    EXPECT_EQ(br::Power(*lone, side), 3 + 5);
}

TEST_F(BattleRoleTest, BuffsRaiseAndLowerFromTheSameBase) {
    auto role = MakeRole("甲", Camp::我方);
    const StandInSide side;
    br::AddBuff(*role, Buff{BuffType::强攻, 50, 5, 2});
    // 5 flat plus 50 percent of 40, which is 20, gives 65.
    EXPECT_EQ(br::BattleWgAtk(*role, side), 40 + 5 + 20);
    br::AddBuff(*role, Buff{BuffType::虚弱, 50, 5, 2});
    // Both percentages are taken from the base of 40, so +25 and -25 meet. Taking the second from
    // 65 would remove more than was added.
    EXPECT_EQ(br::BattleWgAtk(*role, side), 40);  // equal opposites cancel
    br::AddBuff(*role, Buff{BuffType::破甲, 0, 500, 2});
    EXPECT_EQ(br::BattleWgDef(*role, side), 0);   // never below 0
}

TEST_F(BattleRoleTest, AddingABuffOfAKindHeldMergesIntoIt) {
    auto role = MakeRole("甲", Camp::我方);
    Buff first{BuffType::强攻, 0, 30, 3};
    br::AddBuff(*role, first);
    br::AddBuff(*role, Buff{BuffType::强攻, 0, 20, 2});
    ASSERT_EQ(role->Buffs.size(), 1u);
    // The larger value wins; 30 and 20 are not added up.
    EXPECT_EQ(role->Buffs[0]->Value, 30);
    // A new buff that is no longer than the held one extends it by a single round: 3 becomes 4,
    // not 5. A longer one sets its own length, as the 9 below does.
    EXPECT_EQ(role->Buffs[0]->Round, 4);
    br::AddBuff(*role, Buff{BuffType::强攻, 10, 1, 9});
    EXPECT_EQ(role->Buffs[0]->Round, 9);
    EXPECT_EQ(role->Buffs[0]->PreValue, 10);
    role->Buffs[0]->Value = 99;
    EXPECT_EQ(first.Value, 30);  // the buff handed in is never stored
}

TEST_F(BattleRoleTest, HpAndMpStayWithinTheirBoundsAndAFallClearsBuffs) {
    auto role = MakeRole("甲", Camp::我方, 200);
    br::AddBuff(*role, Buff{BuffType::中毒, 0, 5, 3});
    br::AddHp(*role, -150);
    // 50 of 200 HP, as a whole percentage.
    EXPECT_EQ(br::HpRate(*role), 25);
    br::AddHp(*role, 999999);
    EXPECT_EQ(role->Hp, 200);
    br::AddHp(*role, -999999);
    EXPECT_EQ(role->Hp, 0);
    EXPECT_TRUE(br::IsDie(*role));
    EXPECT_TRUE(role->Buffs.empty());
    br::AddMp(*role, -100);
    EXPECT_EQ(role->Mp, 0);
    role->MaxHp = 0;
    // A maximum of 0 gives a rate of 0 and never reaches the division.
    EXPECT_EQ(br::HpRate(*role), 0);
}

TEST_F(BattleRoleTest, MoveSlotWrapsAfterTheLast) {
    auto role = MakeRole("甲", Camp::我方);
    // There are nine slots, 0 to 8, so this is the last one.
    role->ReleaseIndex = 8;
    br::ReleaseIndexNext(*role);
    EXPECT_EQ(role->ReleaseIndex, 0);
    br::ReleaseIndexNext(*role);
    EXPECT_EQ(role->ReleaseIndex, 1);
}

TEST_F(BattleRoleTest, ComboChanceDecaysByFourFifths) {
    auto role = MakeRole("甲", Camp::我方);
    SetPassive(*role, 414, 100);
    // The chance is rounded up once, from the exact power: 100 x 0.8^3 = 51.2 gives 52, and 100 x
    // 0.8^4 = 40.96 gives 41. Rounding at each step would take 80 percent of 52 and end at 42.
    const int chances[] = {100, 80, 64, 52, 41};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(br::CeilDecay(100, n), chances[n]) << n;
    // A chance of 64 succeeds on a roll of 64 and fails on 65.
    ScriptedRandom random{64, 65};
    // The second argument is the number of combos already made, so 2 means a chance of 64.
    EXPECT_TRUE(br::AbleLianji(*role, 2));
    EXPECT_FALSE(br::AbleLianji(*role, 2));
    EXPECT_TRUE(br::AbleLianji(*role, 0));  // 100 never rolls
    EXPECT_EQ(random.Draws(), 2);
}

TEST_F(BattleRoleTest, LeftAndRightRollsFirstThenNeedsTheMp) {
    auto role = MakeRole("甲", Camp::我方, 100, 0);
    SetPassive(*role, 420, 50);
    // An empty script: the missing art has to be turned down before the chance of 50 is rolled.
    ScriptedRandom random{};
    EXPECT_FALSE(br::AbleLeftAndRight(*role, nullptr));  // a basic attack never repeats this way
    EXPECT_EQ(random.Draws(), 0);
}

TEST_F(BattleRoleTest, PerTurnValues) {
    auto role = MakeRole("甲", Camp::我方, 1000, 200);
    br::AddBuff(*role, Buff{BuffType::中毒, 0, 10, 2});
    SetPassive(*role, 212, 15);
    // This passive takes off a flat amount. 10 - 15 would be negative, so the damage stops at 0
    // and does not heal.
    EXPECT_EQ(br::DuDamage(*role), 0);
    auto other = MakeRole("乙", Camp::我方, 1000, 200);
    br::AddBuff(*other, Buff{BuffType::中毒, 0, 40, 2});
    SetPassive(*other, 211, 25);
    // This one works in percent: 40 less a quarter is 30.
    EXPECT_EQ(br::DuDamage(*other), 30);
    br::AddBuff(*other, Buff{BuffType::散功, 0, 20, 2});
    EXPECT_EQ(br::MpDamage(*other), 20);
    SetPassive(*other, 300, 5);
    SetPassive(*other, 302, 1);
    br::AddBuff(*other, Buff{BuffType::自愈, 2, 3, 2});
    // In order: 5 flat from passive 300, 1 percent of 1000 HP from passive 302, then the buff's
    // flat 3 and its 2 percent of 1000, 38 in all.
    EXPECT_EQ(br::HpReflux(*other), 5 + 10 + 3 + 20);
}

TEST_F(BattleRoleTest, CharmRollsOnlyWhileCharmed) {
    auto role = MakeRole("甲", Camp::我方);
    // The two rolls sit on either side of a chance of 50: 50 succeeds and 51 fails.
    ScriptedRandom random{50, 51};
    br::RefreshMeihuo(*role);
    EXPECT_FALSE(role->IsMeihuoing);
    EXPECT_EQ(random.Draws(), 0);
    br::AddBuff(*role, Buff{BuffType::迷惑, 0, 0, 1});
    br::RefreshMeihuo(*role);
    EXPECT_TRUE(role->IsMeihuoing);
    // The flag is decided anew on each call, so a failed roll clears it although the buff is still
    // held.
    br::RefreshMeihuo(*role);
    EXPECT_FALSE(role->IsMeihuoing);
}
}  // namespace
