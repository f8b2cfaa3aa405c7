/*
 * Checks the battle's damage arithmetic with exact numbers: base damage, misses, criticals, the
 * random spread, the split between Hp and Mp, counters, reflections, poison, side targets and
 * debuff resistance. Some tests call a single BattleManager step directly, while others lay out a
 * grid and release a whole action. Random draws are scripted, so an expected number can be worked
 * out by hand, and the scripted values must stand in the order in which the code draws them.
 * BattleManager is one shared instance, so the fixture binds a new view before each test and
 * resets the process state after it.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleText.h"
#include "core/ColorManager.h"
#include "core/ProcessState.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_shared<HeadlessBattleView>();
        BattleManager::Instance().BindView(view);
    }
    void TearDown() override { ProcessState::ResetAll(); }

    // A duel: the party member at cell 4 against the enemy at cell 4; the attacker acts.
    void Duel(const std::shared_ptr<BattleRole>& attacker, const std::shared_ptr<BattleRole>& defender) {
        BattleGrid actors{};
        BattleGrid enemies{};
        actors[4] = attacker;
        enemies[4] = defender;
        BattleManager::Instance().BeginCustomBattle(actors, enemies);
        // Naming the attacker as the current role lets a test release an action at once, without
        // stepping the battle until that role's turn comes.
        BattleManager::Instance().SetCurrentRoleForTest(attacker);
    }

    std::shared_ptr<HeadlessBattleView> view;
    const ColorManager& colors = ColorManager::Instance();
};

TEST_F(DamageTest, BaseDamageWorkedExamples) {
    const WuxueDamage art{50, 20};
    EXPECT_EQ(BattleManager::BaseDamageValue(100, 40, 20, 10, art, true), 155);
    // Just the third argument differs from the case above: raising it from 20 to 100 lowers the
    // result from 155 to 152.
    EXPECT_EQ(BattleManager::BaseDamageValue(100, 40, 100, 10, art, true), 152);
    // Without conformity the art's part counts three quarters.
    EXPECT_EQ(BattleManager::BaseDamageValue(100, 40, 20, 10, WuxueDamage{40, 16}, false),
              BattleManager::BaseDamageValue(100, 40, 20, 10, WuxueDamage{30, 12}, true));
    // A side with nothing to attack with adds nothing.
    EXPECT_EQ(BattleManager::BaseDamageValue(0, 0, 50, 50, WuxueDamage{}, true), 0);
}

TEST_F(DamageTest, WeaponConformity) {
    auto art = [](WuxueType type) {
        Wuxue w;
        w.wuxueId = 1;
        w.level = 1;
        w.WuxueType = type;
        return w;
    };
    const Wuxue sword = art(WuxueType::剑术);
    const Wuxue fist = art(WuxueType::拳掌);
    const Wuxue poison = art(WuxueType::毒术);
    const Wuxue hidden = art(WuxueType::暗器);
    // A sword art needs a sword, while a fist art also conforms with a blade in hand and a poison
    // art with no weapon at all. A hidden-weapon art accepts its own weapon type but not 奇门. A
    // null art, which stands for a basic attack, conforms even with a blade.
    EXPECT_FALSE(BattleManager::WuqiIsConform(WuqiType::刀, &sword));
    EXPECT_TRUE(BattleManager::WuqiIsConform(WuqiType::剑, &sword));
    EXPECT_TRUE(BattleManager::WuqiIsConform(WuqiType::刀, &fist));
    EXPECT_TRUE(BattleManager::WuqiIsConform(WuqiType::无, &poison));
    EXPECT_TRUE(BattleManager::WuqiIsConform(WuqiType::暗器, &hidden));
    EXPECT_FALSE(BattleManager::WuqiIsConform(WuqiType::奇门, &hidden));
    EXPECT_TRUE(BattleManager::WuqiIsConform(WuqiType::刀, nullptr));
}

TEST_F(DamageTest, ALandedHitDealsAtLeastOne) {
    auto attacker = MakeRole("甲", Camp::我方);
    attacker->WgAtk = 0;
    attacker->NgAtk = 0;
    auto target = MakeRole("乙", Camp::敌方);
    // Two zero attacks give a base of 0 and the scripted spread is -1, so the 1 expected below
    // comes from the floor and not from the formula.
    ScriptedRandom random{-1};
    EXPECT_EQ(BattleManager::Instance().DamageValue(*attacker, *target, nullptr, true), 1);
}

TEST_F(DamageTest, MissChanceAndItsRoll) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方);
    attacker->Hit = 50;
    target->Dodge = 50;  // 50 / (50 + 50 + 100) = 25 percent
    // The roll is compared inclusively with the chance to miss: 25 still misses, 26 hits. Two
    // values are enough for the three calls.
    ScriptedRandom random{25, 26};
    EXPECT_FALSE(BattleManager::Instance().AtkIsHit(*attacker, *target, nullptr));
    EXPECT_TRUE(BattleManager::Instance().AtkIsHit(*attacker, *target, nullptr));
    target->Dodge = 0;
    EXPECT_TRUE(BattleManager::Instance().AtkIsHit(*attacker, *target, nullptr));  // no roll at 0
    EXPECT_EQ(random.Draws(), 2);
}

TEST_F(DamageTest, MpShieldSplitsTheDamage) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方, 500, 100);
    // With 30 and 200 set here, 30 of the 100 points go to the shield, and each Mp pays for two
    // points, so the shield costs 30 * 100 / 200 = 15 Mp and 70 points reach Hp.
    SetPassive(*target, 416, 30);
    SetPassive(*target, 417, 200);
    int hp = 0;
    int mp = 0;
    BattleManager::QidunDamage(*attacker, *target, 100, hp, mp);
    EXPECT_EQ(hp, 70);
    EXPECT_EQ(mp, 15);
    // The shield can't take more than the Mp left can pay for: 10 Mp cover 20 points, so the other
    // 80 fall on Hp.
    target->Mp = 10;
    BattleManager::QidunDamage(*attacker, *target, 100, hp, mp);
    EXPECT_EQ(hp, 80);
    EXPECT_EQ(mp, 10);
    auto plain = MakeRole("丙", Camp::敌方);
    // Without the passives the whole hit goes to Hp. The expected 0 for mp also shows that both
    // outputs are overwritten on each call, since mp still held 10 from the call before.
    BattleManager::QidunDamage(*attacker, *plain, 100, hp, mp);
    EXPECT_EQ(hp, 100);
    EXPECT_EQ(mp, 0);
}

TEST_F(DamageTest, CriticalMultiplier) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方);
    attacker->Critical = 20;
    // A roll equal to the critical chance still counts, so 20 gives a critical and 21 doesn't. The
    // rate is a percentage, and 0 means that no critical happened.
    ScriptedRandom random{20, 21};
    EXPECT_EQ(BattleManager::CriticalRate(*attacker, *target), 150);
    EXPECT_EQ(BattleManager::CriticalRate(*attacker, *target), 0);
    // A critical value of 180 lies above the 150 seen before and becomes the multiplier itself.
    attacker->Critical = 180;
    EXPECT_EQ(BattleManager::CriticalRate(*attacker, *target), 180);
    // The attacker's 50 less the target's 20 leaves 30 percent, which is taken from the multiplier
    // and added to it: 30 percent of 180 is 54.
    SetPassive(*attacker, 109, 50);
    SetPassive(*target, 209, 20);
    EXPECT_EQ(BattleManager::CriticalRate(*attacker, *target), 180 + 54);
}

TEST_F(DamageTest, SpreadDependsOnTheSizeOfTheHit) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方);
    // 40 outer against 10 defence gives 33 before the spread (see the counter test), within -5..5.
    ScriptedRandom random{-5, 5};
    EXPECT_EQ(BattleManager::Instance().DamageValue(*attacker, *target, nullptr, true), 28);
    EXPECT_EQ(BattleManager::Instance().DamageValue(*attacker, *target, nullptr, true), 38);
    // One below the lower bound of the spread: the scripted value is refused with a GameError
    // instead of being clamped, which pins the range at -5.
    ScriptedRandom wide{-6};
    EXPECT_THROW(BattleManager::Instance().DamageValue(*attacker, *target, nullptr, true), GameError);
}

TEST_F(DamageTest, CounterAndReflectionHitTheAttacker) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方);
    SetPassive(*target, 418, 1);
    SetPassive(*target, 419, 50);
    Duel(attacker, target);
    ScriptedRandom random{0, 0};  // the attack's spread, then the counter's
    auto targets = BattleManager::Instance().GetDefaultTargetRoles();
    // A null art releases a basic attack, which the log records under art id 0.
    ActionCommand command = BattleManager::Instance().ReleaseActionCommand(nullptr, targets, ActionType::无, 0);
    // The acting role's data comes first and the target's second. Counter and reflection damage is
    // gathered in the attacker's own entry and gets no further one.
    ASSERT_EQ(command.ActionDatas.size(), 2u);
    const ActionData& a = command.ActionDatas[0];
    const ActionData& d = command.ActionDatas[1];
    // Hp.x holds the value before the action and Hp.y the value after everything in it, here 100 -
    // 20 - 17 = 63.
    EXPECT_EQ(a.Hp.x, 100);
    EXPECT_EQ(a.Hp.y, 100 - 20 - 17);  // counter ceil(60% of 33), reflection ceil(50% of 33)
    EXPECT_EQ(d.Hp.y, 67);
    // The counter's 20 and the reflection's 17 stay separate texts, in that order. The target's
    // own list shows the damage it took and then the names of its two answers.
    EXPECT_EQ(a.DamageTexts, (std::vector<std::string>{"<color=white>普攻</color>", colors.HpText(-20), colors.HpText(-17)}));
    EXPECT_EQ(d.DamageTexts, (std::vector<std::string>{colors.HpText(-33), colors.AgainTypeText("反击"),
                                                       colors.AgainTypeText("反震")}));
    EXPECT_EQ(command.Log, BattleText::Line(BattleText::WuxueRelease, *attacker, 0) + BattleText::Line(BattleText::DamageText, *target, 33, false) +
                               BattleText::Line(BattleText::FanjiText, *target, *attacker, 20) +
                               BattleText::Line(BattleText::FanZhenText, *target, *attacker, 17));
    // Both scripted values must be used up, one spread for the attack and one for the counter. The
    // reflection is a plain share of the damage dealt and draws nothing.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DamageTest, AFallenTargetStillReflectsAndAFallenAttackerGetsNoSelfBuffs) {
    auto attacker = MakeRole("甲", Camp::我方, 20);
    auto target = MakeRole("乙", Camp::敌方, 10);
    SetPassive(*target, 418, 1);   // a fallen target does not counter
    SetPassive(*target, 419, 100);
    Duel(attacker, target);
    // One value is enough, because the counter that would need a second spread doesn't happen.
    ScriptedRandom random{0};
    auto targets = BattleManager::Instance().GetDefaultTargetRoles();
    ActionCommand command = BattleManager::Instance().ReleaseActionCommand(nullptr, targets, ActionType::无, 0);
    EXPECT_TRUE(br::IsDie(*target));
    EXPECT_TRUE(br::IsDie(*attacker));
    // Reflection works on the full 33 points dealt, not on the 10 Hp the target had left, and so
    // it kills an attacker with 20 Hp. The log keeps the order of events: the target's death comes
    // before the reflection and the attacker's death after it.
    EXPECT_EQ(command.Log, BattleText::Line(BattleText::WuxueRelease, *attacker, 0) + BattleText::Line(BattleText::DamageText, *target, 33, false) +
                               BattleText::Line(BattleText::DieText, *target) + BattleText::Line(BattleText::FanZhenText, *target, *attacker, 33) +
                               BattleText::Line(BattleText::DieText, *attacker));
}

TEST_F(DamageTest, GettingUpAgainKeepsCounteringAndTakingDebuffs) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto target = MakeRole("乙", Camp::敌方, 10);
    target->RebornCount = 1;
    SetPassive(*target, 418, 1);
    SetPassive(*attacker, 112, 8);  // poison on every hit, even a basic attack
    Duel(attacker, target);
    ScriptedRandom random{0, 0};
    auto targets = BattleManager::Instance().GetDefaultTargetRoles();
    ActionCommand command = BattleManager::Instance().ReleaseActionCommand(nullptr, targets, ActionType::无, 0);
    // The hit of 33 takes the target from 10 Hp to zero, and the one rebirth puts it back at 1 Hp.
    // It is standing again when the counter and the debuff are handled, so it counters for 20 and
    // takes the poison, unlike the fallen target in the test above.
    EXPECT_EQ(target->Hp, 1);
    EXPECT_EQ(target->RebornCount, 0);
    EXPECT_EQ(br::BuffTypeValue(*target, BuffType::中毒), 8);
    EXPECT_EQ(attacker->Hp, 80);
    EXPECT_NE(command.Log.find(BattleText::Line(BattleText::FenzhanText, *target)), std::string::npos);
}

TEST_F(DamageTest, PoisonValueLessTheTargetsDefence) {
    auto attacker = MakeRole("甲", Camp::我方);
    SetPassive(*attacker, 112, 30);
    auto weak = MakeRole("乙", Camp::敌方, 500);
    auto strong = MakeRole("丙", Camp::敌方, 500);
    auto immune = MakeRole("丁", Camp::敌方, 500);
    weak->DuDef = 10;
    strong->DuDef = 25;
    immune->DuDef = 30;
    BattleGrid actors{};
    BattleGrid enemies{};
    actors[4] = attacker;
    enemies[1] = weak;
    enemies[4] = strong;
    enemies[7] = immune;
    BattleManager::Instance().BeginCustomBattle(actors, enemies);
    BattleManager::Instance().SetCurrentRoleForTest(attacker);
    // Each entry gives the role, its damage percentage and whether it is a primary target. The
    // list is passed directly, so one action reaches three foes that differ just in their poison
    // defence.
    std::vector<BattleTargetRole> targets{{weak, 100, true}, {strong, 100, true}, {immune, 100, true}};
    ScriptedRandom random{0, 0, 0};
    BattleManager::Instance().ReleaseActionCommand(nullptr, targets, ActionType::无, 0);
    // The defence is subtracted from the poison value of 30: 30 - 10 = 20 and 30 - 25 = 5. A
    // defence of 30 leaves nothing, and then no buff is added at all rather than one of value 0.
    EXPECT_EQ(br::BuffTypeValue(*weak, BuffType::中毒), 20);
    EXPECT_EQ(br::BuffTypeValue(*strong, BuffType::中毒), 5);
    EXPECT_FALSE(br::HasBuffType(*immune, BuffType::中毒));
}

TEST_F(DamageTest, SplashAndPierceAddSideTargets) {
    auto attacker = MakeRole("甲", Camp::我方);
    BattleGrid actors{};
    BattleGrid enemies{};
    actors[4] = attacker;
    // The foes form a cross, so cell 1 has two others behind it in its column but nobody beside
    // it, while cell 4 has neighbours in its row and its column.
    for (int cell : {1, 3, 4, 5, 7}) enemies[cell] = MakeRole("敌" + std::to_string(cell), Camp::敌方);
    BattleManager::Instance().BeginCustomBattle(actors, enemies);
    BattleManager::Instance().SetCurrentRoleForTest(attacker);
    SetPassive(*attacker, 434, 50);
    SetPassive(*attacker, 435, 40);
    auto describe = [](const std::vector<BattleTargetRole>& targets) {
        std::vector<std::tuple<int, int, bool>> cells;
        for (const auto& t : targets) cells.emplace_back(t.BattleRole->Position, t.DamagePre, t.IsTarget);
        return cells;
    };
    using Cells = std::vector<std::tuple<int, int, bool>>;
    // The first living cell of the search order is the primary; the column pierces, the empty row splashes nothing.
    EXPECT_EQ(describe(BattleManager::Instance().GetDefaultTargetRoles()),
              (Cells{{1, 100, true}, {4, 40, false}, {7, 40, false}}));
    // With cell 1 dead the primary moves on to cell 4. The dead foe is left out of the column, so
    // just cell 7 is pierced at 40 percent, and the row neighbours 3 and 5 follow at 50 percent.
    br::AddHp(*enemies[1], -1000);
    EXPECT_EQ(describe(BattleManager::Instance().GetDefaultTargetRoles()),
              (Cells{{4, 100, true}, {7, 40, false}, {3, 50, false}, {5, 50, false}}));
    // An art of range 全部 takes every living foe in cell order at full damage.
    EXPECT_EQ(describe(BattleManager::Instance().GetReleaseTargetRoles(RangeType::全部)),
              (Cells{{3, 100, true}, {4, 100, true}, {5, 100, true}, {7, 100, true}}));
}

TEST_F(DamageTest, ACharmedRoleAttacksItsOwnSideButNeverItself) {
    auto attacker = MakeRole("甲", Camp::我方);
    auto ally = MakeRole("乙", Camp::我方);
    BattleGrid actors{};
    BattleGrid enemies{};
    // The attacker stands in cell 1, the first cell that its own search order visits. Now that the
    // search runs over its own side, it would find itself first if it weren't left out, and the
    // ally in cell 7 is reached after that.
    actors[1] = attacker;
    actors[7] = ally;
    enemies[1] = MakeRole("丙", Camp::敌方);
    BattleManager::Instance().BeginCustomBattle(actors, enemies);
    BattleManager::Instance().SetCurrentRoleForTest(attacker);
    attacker->IsMeihuoing = true;
    auto targets = BattleManager::Instance().GetDefaultTargetRoles();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].BattleRole, ally);
}
}  // namespace

namespace {

// A debuff is resisted on a roll of the kind's own resistance; the all-debuff resistance adds to every
// kind but poison.
TEST(DebuffResistance, OwnResistancePlusTheAllDebuffShareExceptForPoison) {
    auto target = MakeRole("乙", Camp::敌方);
    SetPassive(*target, 213, 10);  // 虚弱抗性
    SetPassive(*target, 220, 10);  // 中毒抗性
    SetPassive(*target, 229, 30);  // 所有负面状态抗性
    struct Case { BuffType kind; int draw; bool resisted; };
    // Rolls up to and including the total are resisted. Weakness has 10 + 30 = 40, poison keeps
    // its own 10, and stun has no resistance of its own here and relies on the shared 30. Each
    // pair tests the last value that resists and the first that doesn't.
    for (const Case& c : {Case{BuffType::虚弱, 40, true}, Case{BuffType::虚弱, 41, false},
                          Case{BuffType::中毒, 10, true}, Case{BuffType::中毒, 11, false},
                          Case{BuffType::晕眩, 30, true}, Case{BuffType::晕眩, 31, false}}) {
        ScriptedRandom random{c.draw};
        EXPECT_EQ(BattleManager::DeBuffResist(*target, c.kind), c.resisted)
            << BuffTypeName(c.kind) << " draw " << c.draw;
    }
}

}  // namespace
