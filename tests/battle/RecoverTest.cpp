/*
 * Checks how a healer decides between healing and attacking, which art and target it picks, and
 * what the cast changes. The path under test runs from the usable slots through their assessments
 * to the best choice, which becomes an action command. Most tests enter it partway, with Hp, Mp,
 * buffs and strategy set by hand, while the last one plays whole rounds to check cooldowns.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleText.h"
#include "core/ColorManager.h"
#include "core/Param.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

// A healer at party cell 0 with members at cells 1 and 2; the fixture arts:
// 5004 single heal 400 (MP 10), 5005 heal-all 100 (MP 20), 5006 revive 200 (MP 30, Cd 3),
// 5007 purify 中毒 and 晕眩 (MP 10, Cd 2), 5008 single heal 50 (MP 5).
class RecoverTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        healer = MakeRole("医", Camp::我方, 1000, 100);
        a = MakeRole("甲", Camp::我方, 1000);
        b = MakeRole("乙", Camp::我方, 1000);
        foe = MakeRole("敌", Camp::敌方, 1000);
        BattleGrid actors{};
        BattleGrid enemies{};
        actors[0] = healer;
        actors[1] = a;
        actors[2] = b;
        enemies[4] = foe;
        Battle().BeginCustomBattle(actors, enemies);
        Battle().SetCurrentRoleForTest(healer);
    }

    // Puts an art into a healing slot with no cooldown running. The healer must also know the art,
    // so it is learned first unless an earlier call has done that.
    void Slot(int index, int wuxueId) {
        if (!br::GetWuxue(*healer, wuxueId)) healer->Wuxues->push_back(WuxueManager::Instance().CreateWuxue(wuxueId));
        healer->RecoverRelease[static_cast<std::size_t>(index)] = std::make_shared<BattleRecoverWuxue>(BattleRecoverWuxue{wuxueId, 0});
    }
    // Runs the first two stages of the choice, slots and then assessments, without casting
    // anything.
    std::vector<RecoverAssessment> Assess() { return Battle().GetRecoverAssessments(Battle().GetAbleReleaseRecoverWuxues()); }

    std::shared_ptr<BattleRole> healer, a, b, foe;
};

TEST_F(RecoverTest, OnlyTheWoundedCountForASingleHeal) {
    Slot(0, 5004);
    a->Hp = 950;  // 95 percent against the default threshold of 90
    EXPECT_TRUE(Assess().empty());
    auto commands = Battle().GetActionLists();
    EXPECT_EQ(commands.size(), 2u);
    EXPECT_LT(foe->Hp, 1000);  // attacked instead
    // Exactly 90 percent is already wounded, because the threshold itself is included.
    a->Hp = 900;
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    EXPECT_EQ(assessments[0].TargetRoles, BattleRoleList{a});
}

TEST_F(RecoverTest, SingleHealGoesWhereItDoesMostGood) {
    Slot(0, 5004);
    // Healing counts by the Hp really regained: the heal of 400 would restore 300 to the one at
    // 700 but the full 400 to the one at 500.
    a->Hp = 700;
    b->Hp = 500;
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    EXPECT_EQ(assessments[0].TargetRoles, BattleRoleList{b});
    EXPECT_EQ(assessments[0].Score, 400);
    EXPECT_EQ(assessments[0].Consume, 10);
}

TEST_F(RecoverTest, HealAllScoresTheSumAndHealsTheUnhurtToo) {
    Slot(0, 5005);
    a->Hp = 950;
    b->Hp = 800;
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    // Each share is limited by the missing Hp and by the heal of 100: the healer lacks nothing,
    // the second member lacks 50, and the third lacks 200 but gains 100.
    EXPECT_EQ(assessments[0].Score, 0 + 50 + 100);
    EXPECT_EQ(assessments[0].TargetRoles, (BattleRoleList{healer, a, b}));
    ActionCommand command = Battle().RecoverAssessmentToActionCommand(assessments[0]);
    // One entry for the caster and one for each of the three targets. The healer appears twice,
    // and entry 1 is the healer as a target: its text shows the full 100 although its Hp stays at
    // 1000.
    ASSERT_EQ(command.ActionDatas.size(), 4u);
    EXPECT_EQ(command.ActionDatas[1].DamageTexts, (std::vector<std::string>{ColorManager::Instance().HpText(100)}));
    EXPECT_EQ(command.ActionDatas[1].Hp.y, 1000);
    EXPECT_EQ(b->Hp, 900);
    EXPECT_EQ(healer->Mp, 80);
    b->Hp = 950;
    EXPECT_TRUE(Assess().empty());  // nobody at or below the threshold
}

TEST_F(RecoverTest, PriorityOrderBeatsScore) {
    Slot(0, 5004);
    Slot(1, 5006);
    // Both arts have a use here: one member is down and the other is at 100 of 1000 Hp. The heal
    // would score 400, but the strategy lists revival first, so the revive is the one candidate
    // returned.
    br::AddHp(*a, -1000);
    b->Hp = 100;
    healer->RecoverStrategy->RecoverPriorityTypes = {RecoverPriorityType::复活, RecoverPriorityType::治疗,
                                                     RecoverPriorityType::解除异常};
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    EXPECT_EQ(assessments[0].BattleRecoverWuxue->WuxueId, 5006);
    auto commands = Battle().GetBestRecoverWuxue(assessments, ActionCommand{});
    // The command passed in comes first and the cast second, so the revival's log is looked for at
    // index 1.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FALSE(br::IsDie(*a));
    EXPECT_NE(commands[1].Log.find(BattleText::Line(BattleText::RebornText, *a)), std::string::npos);
    // Casting starts the slot's cooldown at the art's full value.
    EXPECT_EQ(healer->RecoverRelease[1]->CurrentCd, 3);
    EXPECT_TRUE(Battle().GetAbleReleaseRecoverWuxues().size() == 1u);  // the revive cools down

    // Without a candidate the choice keeps the opening command alone and heals nobody.
    ActionCommand before;
    before.Log = "opening\n";
    const int mp = healer->Mp;
    auto alone = Battle().GetBestRecoverWuxue({}, before);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].Log, "opening\n");
    EXPECT_EQ(healer->Mp, mp);
}

TEST_F(RecoverTest, TieBreakByCostOrByScore) {
    Slot(0, 5004);
    Slot(1, 5008);
    // At 500 of 1000 Hp both heals can work in full, 400 for 10 MP against 50 for 5 MP, so the
    // strategy's consume type alone decides between them.
    a->Hp = 500;
    auto pick = [&] {
        auto commands = Battle().GetBestRecoverWuxue(Assess(), ActionCommand{});
        return commands[1].Log;
    };
    healer->RecoverStrategy->RecoverConsumeType = RecoverConsumeType::更少内力;
    // A search from the end limited to position 0 tests whether the log starts with the release
    // line of the expected art.
    EXPECT_EQ(pick().rfind(BattleText::Line(BattleText::WuxueRelease, *healer, 5008), 0), 0u);
    // The first pick really healed the member, so its Hp is put back to give the second pick the
    // same situation.
    a->Hp = 500;
    healer->RecoverStrategy->RecoverConsumeType = RecoverConsumeType::更多生命;
    EXPECT_EQ(pick().rfind(BattleText::Line(BattleText::WuxueRelease, *healer, 5004), 0), 0u);
}

TEST_F(RecoverTest, ACharmedHealerTendsTheOtherSide) {
    Slot(0, 5004);
    // The own member is wounded too, so the result shows that charm moves the healer to the other
    // side instead of adding that side to its choices.
    a->Hp = 500;
    foe->Hp = 300;
    healer->IsMeihuoing = true;
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    EXPECT_EQ(assessments[0].TargetRoles, BattleRoleList{foe});
}

TEST_F(RecoverTest, PurifyPicksTheHeaviestAndRemovesOnlyItsKinds) {
    Slot(0, 5007);
    br::AddBuff(*a, Buff{BuffType::中毒, 0, 5, 3});
    // Both members are poisoned, but this one is also stunned, so purifying it removes two kinds,
    // worth 60 + 100. The 封穴 isn't among the art's kinds: it adds nothing to the score and is
    // still there after the cast.
    br::AddBuff(*b, Buff{BuffType::中毒, 0, 5, 3});
    br::AddBuff(*b, Buff{BuffType::封穴, 0, 0, 3});
    br::AddBuff(*b, Buff{BuffType::晕眩, 0, 0, 3});
    auto assessments = Assess();
    ASSERT_EQ(assessments.size(), 1u);
    EXPECT_EQ(assessments[0].TargetRoles, BattleRoleList{b});
    EXPECT_EQ(assessments[0].Score, 60 + 100);
    ActionCommand command = Battle().RecoverAssessmentToActionCommand(assessments[0]);
    ASSERT_EQ(b->Buffs.size(), 1u);
    EXPECT_EQ(b->Buffs[0]->BuffType, BuffType::封穴);
    EXPECT_EQ(command.ActionDatas.back().DamageTexts,
              (std::vector<std::string>{ColorManager::Instance().PurifyText("中毒"), ColorManager::Instance().PurifyText("晕眩")}));
}

TEST_F(RecoverTest, UnusableSlotsAreSkipped) {
    healer->RecoverRelease[0] = nullptr;  // an empty slot of an enemy copy
    Slot(1, 5004);
    Slot(2, 5005);
    // Of the three slots one is empty and one has a cooldown left, so just the middle one can be
    // used. Lowering Mp to 5, below that art's cost of 10, then rules it out as well.
    healer->RecoverRelease[2]->CurrentCd = 1;
    EXPECT_EQ(Battle().GetAbleReleaseRecoverWuxues(), (std::vector<std::shared_ptr<BattleRecoverWuxue>>{healer->RecoverRelease[1]}));
    healer->Mp = 5;
    EXPECT_TRUE(Battle().GetAbleReleaseRecoverWuxues().empty());
}

TEST_F(RecoverTest, ASealedHealerOnlyAttacks) {
    Slot(0, 5004);
    a->Hp = 100;
    // At 100 of 1000 Hp the member would surely qualify for the heal, so its unchanged Hp shows
    // that 封穴 blocks healing while the basic attack still goes through.
    br::AddBuff(*healer, Buff{BuffType::封穴, 0, 0, 3});
    Battle().GetActionLists();
    EXPECT_EQ(a->Hp, 100);
    EXPECT_LT(foe->Hp, 1000);
}

// Whole rounds with a healer whose one slot is a revive of cooldown N and a member who is down again
// before every turn: the revive is cast on the healer's first turn, then after sitting out N turns.
using HealerCooldownTest = BattleWorld;

TEST_F(HealerCooldownTest, ACdNSlotSitsOutItsOwnersNextNTurns) {
    const auto& revive = dynamic_cast<const RecoverReleaseWuxueData&>(WuxueManager::Instance().GetWuxueData(5006));
    // A cast and the N turns after it make a cycle of N + 1 rounds. With a cooldown of 2 the
    // revive comes in round 1, sits out rounds 2 and 3, and returns in round 4.
    const struct {
        int cd;
        std::vector<int> rounds;
    } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {1, {1, 3, 5, 7, 9}}, {2, {1, 4, 7, 10}}, {3, {1, 5, 9}}};
    for (const auto& c : cases) {
        // Each case registers its art under its own id, so a later case can't meet the data of an
        // earlier one.
        const int id = Param::CustomStartNumber + c.cd;
        // Works on a copy of the fixture's revive, so that changing the id and cooldown leaves the
        // loaded table as it was.
        auto data = std::make_shared<RecoverReleaseWuxueData>(revive);
        data->wuxueId = id;
        data->Cd = c.cd;
        WuxueManager::Instance().AddCustomWuxueData(CurrentSave(), id, data);
        // Hp and Mp are far larger than ten rounds can use up, so the cooldown is the one thing
        // that holds the revive back.
        auto healer = MakeRole("医", Camp::我方, 100000, 100000);
        auto fallen = MakeRole("甲", Camp::我方, 1000);
        auto foe = MakeRole("敌", Camp::敌方, 100000);
        healer->Wuxues->push_back(WuxueManager::Instance().CreateWuxue(id));
        healer->RecoverRelease[0] = std::make_shared<BattleRecoverWuxue>(BattleRecoverWuxue{id, 0});
        BattleGrid actors{};
        BattleGrid enemies{};
        actors[0] = healer;
        actors[1] = fallen;
        enemies[4] = foe;
        Battle().BeginCustomBattle(actors, enemies);

        std::vector<int> rounds;
        // The view keeps its commands from case to case, so counting starts behind those already
        // there.
        std::size_t seen = view->Commands().size();
        ASSERT_TRUE(RunUntil([&] {
            for (; seen < view->Commands().size(); ++seen)
                if (view->Commands()[seen].Log.find(BattleText::Line(BattleText::RebornText, *fallen)) != std::string::npos)
                    rounds.push_back(Battle().Round());
            // The member is struck down again as soon as it stands, which gives the healer a
            // reason to revive on each turn. New commands are read before this and before the
            // round limit is tested, so a revival in round 10 is still recorded.
            if (!br::IsDie(*fallen)) br::AddHp(*fallen, -5000);
            return Battle().Round() > 10;
        }));
        EXPECT_EQ(rounds, c.rounds) << "Cd " << c.cd;
    }
}
}  // namespace
