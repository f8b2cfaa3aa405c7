/*
 * Plays turns of a single role against one foe and checks the commands, records and log lines they
 * give back. The fixture puts both in a custom battle and makes the actor the current role, whose
 * turn GetActionLists then plays; a test first adds the buffs, passives or arts it needs. The
 * first command holds the start of the turn, where poison, MP loss and purging show, and the hits
 * follow from index 1. Buffs age in a separate call, BuffReduceRound. The last two tests leave the
 * battle aside and check how pooled records and reused lists keep their buffers.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleText.h"
#include "core/ColorManager.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

// Single actions of one role in a duel, on the fixture arts.
class ActionTest : public BattleWorld {
protected:
    void SetUp() override {
        // Has to come first: it loads the fixture tables that Learn creates arts from and binds
        // the view before the battle below begins.
        BattleWorld::SetUp();
        actor = MakeRole("甲", Camp::我方, 100, 50);
        foe = MakeRole("乙", Camp::敌方, 1000, 50);
        BattleGrid actors{};
        BattleGrid enemies{};
        actors[4] = actor;
        enemies[4] = foe;
        Battle().BeginCustomBattle(actors, enemies);
        Battle().SetCurrentRoleForTest(actor);
    }

    // An art needs both entries: the instance in Wuxues and its id in the move slot that
    // ReleaseIndex points at. A slot left without an id gives a basic attack.
    void Learn(BattleRole& role, int wuxueId, int slot) {
        auto art = WuxueManager::Instance().CreateWuxue(wuxueId);
        role.Wuxues->push_back(art);
        (*role.Release)[static_cast<std::size_t>(slot)] = wuxueId;
    }

    std::shared_ptr<BattleRole> actor;
    std::shared_ptr<BattleRole> foe;
    const ColorManager& colors = ColorManager::Instance();
};

TEST_F(ActionTest, PoisonFellsTheRoleBeforeItActs) {
    actor->Hp = 10;
    // The numbers of a Buff are its percent part, its flat part and its rounds, so this is 15
    // poison for 3 rounds.
    br::AddBuff(*actor, Buff{BuffType::中毒, 0, 15, 3});
    auto commands = Battle().GetActionLists();
    // A single command with a single record means the turn ended at its start, with no attack
    // after it.
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].ActionDatas.size(), 1u);
    EXPECT_EQ(commands[0].ActionDatas[0].Hp.x, 10);
    EXPECT_EQ(commands[0].ActionDatas[0].Hp.y, 0);
    // The text shows the full 15 of the poison, although only 10 HP were left to lose.
    EXPECT_EQ(commands[0].ActionDatas[0].DamageTexts, (std::vector<std::string>{colors.DuText(15, true)}));
    const std::string& log = commands[0].Log;
    EXPECT_EQ(log, BattleText::Line(BattleText::RoleActionBegin, *actor) + BattleText::Line(BattleText::DuText, *actor, 15) + BattleText::Line(BattleText::DieText, *actor));
}

TEST_F(ActionTest, PoisonedRoleThatGetsUpActsOn) {
    actor->Hp = 10;
    actor->RebornCount = 1;
    br::AddBuff(*actor, Buff{BuffType::中毒, 0, 15, 3});
    auto commands = Battle().GetActionLists();
    // The turn goes on after the revival at 1 HP, so at least one action follows the start
    // command.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].ActionDatas[0].Hp.y, 1);
    EXPECT_NE(commands[0].Log.find("没有倒下，继续战斗"), std::string::npos);
}

TEST_F(ActionTest, MpLossAndRegenerationAtTheStart) {
    br::AddBuff(*actor, Buff{BuffType::散功, 0, 20, 3});
    auto commands = Battle().GetActionLists();
    const ActionData& start = commands[0].ActionDatas[0];
    // 50 MP less 20; the HP pair stays equal because this buff touches MP alone.
    EXPECT_EQ(start.Mp.y, 30);
    EXPECT_EQ(start.Hp.y, start.Hp.x);

    auto healer = MakeRole("丙", Camp::我方, 1000);
    br::AddBuff(*healer, Buff{BuffType::重伤, 0, 30, 3});
    SetPassive(*healer, 304, 10);
    // On a heal of 100 the wound takes 30 off and the passive gives 10 back, leaving 80. The
    // healer is already at full HP, so the result is the adjusted amount and not the HP really
    // gained.
    EXPECT_EQ(BattleManager::AddHpWithPassive(*healer, 100), 80);
    br::AddBuff(*healer, Buff{BuffType::重伤, 0, 150, 3});
    // The stronger wound of 150 replaces the 30 when the two merge. 100 - 150 + 10 would be
    // negative, and the heal stops at 0 instead of turning into damage.
    EXPECT_EQ(BattleManager::AddHpWithPassive(*healer, 100), 0);
    br::AddBuff(*healer, Buff{BuffType::滞气, 0, 25, 3});
    // A quarter of the 40 is lost, which leaves 30.
    EXPECT_EQ(BattleManager::AddMpWithPassive(*healer, 40), 30);
}

TEST_F(ActionTest, AStunnedRoleLosesItsTurnAndItsStunCountsDown) {
    br::AddBuff(*actor, Buff{BuffType::晕眩, 0, 0, 1});
    auto commands = Battle().GetActionLists();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Log, BattleText::Line(BattleText::RoleActionBegin, *actor) + BattleText::Line(BattleText::ContainedText, *actor));
    EXPECT_EQ(foe->Hp, 1000);
    // Playing the turn does not age buffs; this call does. It takes the stun from 1 round to 0,
    // removes it and reports that in the log alone, without a record.
    auto countdown = Battle().BuffReduceRound();
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->ActionDatas.empty());
    EXPECT_EQ(countdown->Log, BattleText::Line(BattleText::RemoveBuffText, *actor, BuffType::晕眩));
    EXPECT_TRUE(actor->Buffs.empty());
    // With no buff left there is nothing to report, so the result is empty.
    EXPECT_FALSE(Battle().BuffReduceRound());
}

TEST_F(ActionTest, MoveSlots) {
    Learn(*actor, 5001, 0);  // costs 30
    actor->Mp = 10;
    auto commands = Battle().GetActionLists();
    // One command for the start of the turn and one for the attack. The first text of the attack's
    // first record names the move used, which is how the checks below tell an art from a basic
    // attack.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].ActionDatas[0].DamageTexts.front(), "<color=white>普攻</color>");
    EXPECT_EQ(actor->ReleaseIndex, 0);  // short of MP: the same slot next turn

    actor->Mp = 50;
    commands = Battle().GetActionLists();
    EXPECT_EQ(commands[1].ActionDatas[0].DamageTexts.front(), WuxueManager::Instance().WuxueNameWithColor(5001));
    // 50 MP less the cost of 30. A cast that was paid for also moves the index on to slot 1.
    EXPECT_EQ(actor->Mp, 20);
    EXPECT_EQ(actor->ReleaseIndex, 1);

    commands = Battle().GetActionLists();  // slot 1 is empty: a basic attack, and it is passed over
    EXPECT_EQ(commands[1].ActionDatas[0].DamageTexts.front(), "<color=white>普攻</color>");
    EXPECT_EQ(actor->ReleaseIndex, 2);

    actor->ReleaseIndex = 0;
    actor->Mp = 50;
    // MP is back at 50, enough for the art, so the seal is the only thing that can hold it back
    // here.
    br::AddBuff(*actor, Buff{BuffType::封穴, 0, 0, 5});
    commands = Battle().GetActionLists();  // sealed: basic attack, the slot stays
    EXPECT_EQ(commands[1].ActionDatas[0].DamageTexts.front(), "<color=white>普攻</color>");
    EXPECT_EQ(actor->ReleaseIndex, 0);
    EXPECT_EQ(actor->Mp, 50);
}

TEST_F(ActionTest, ComboHitsDecayAndStopOnAFailedRoll) {
    // The value is the percent chance of a further hit, and it shrinks to four fifths with each
    // combo: 100, then 80.
    SetPassive(*actor, 414, 100);
    // Start: no draws. Hit 1: spread. Combo 1 at 100: no roll. Hit 2: spread. Combo 2 at 80: roll 81 fails.
    ScriptedRandom random{0, 0, 81};
    auto commands = Battle().GetActionLists();
    ASSERT_EQ(commands.size(), 3u);
    // The spread draw is scripted as 0, which makes 33 exact; the fixture's seeded source would
    // let it vary.
    EXPECT_EQ(commands[1].ActionDatas[1].Hp.x - commands[1].ActionDatas[1].Hp.y, 33);
    EXPECT_EQ(commands[2].ActionDatas[0].DamageTexts.front(), colors.AgainTypeText("连击"));
    EXPECT_EQ(commands[2].ActionDatas[1].Hp.x - commands[2].ActionDatas[1].Hp.y, 27);  // ceil(0.8 x 33)
    // Nothing left over shows that the 81 was really drawn, so the chain ended on a failed roll
    // and not for some other reason.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ActionTest, LeftAndRightCastsTheArtTwice) {
    Learn(*actor, 5001, 0);
    actor->Mp = 50;
    actor->MaxMp = 100;
    // Two casts at 30 need 60 MP, more than the 50 the actor starts with. From 70 they leave 10.
    actor->Mp = 70;
    SetPassive(*actor, 420, 100);
    auto commands = Battle().GetActionLists();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_NE(commands[2].Log.find(BattleText::Line(BattleText::ActionTypeText, *actor, ActionType::左右互博)), std::string::npos);
    EXPECT_EQ(actor->Mp, 10);
    // Both casts count as one use of the slot, so the index moves on once, not twice.
    EXPECT_EQ(actor->ReleaseIndex, 1);
}

TEST_F(ActionTest, ABuffOfOneRoundEndsAfterTheBearersNextAction) {
    br::AddBuff(*actor, Buff{BuffType::强攻, 0, 5, 1});
    br::AddBuff(*actor, Buff{BuffType::金刚, 0, 5, 2});
    Battle().GetActionLists();
    auto countdown = Battle().BuffReduceRound();
    ASSERT_TRUE(countdown);
    // Both buffs lose a round. Only the one that reaches 0 is logged; the other goes from 2 to 1
    // without a line.
    EXPECT_EQ(countdown->Log, BattleText::Line(BattleText::RemoveBuffText, *actor, BuffType::强攻));
    ASSERT_EQ(actor->Buffs.size(), 1u);
    EXPECT_EQ(actor->Buffs[0]->Round, 1);
}

TEST_F(ActionTest, SelfBuffsOfAnArtLandOnTheUser) {
    Learn(*actor, 5002, 0);  // 开山掌: 强攻 10 for 2 rounds on the user, always
    auto commands = Battle().GetActionLists();
    // No countdown has run yet, so the buff is still there at its full value.
    EXPECT_EQ(br::BuffTypeValue(*actor, BuffType::强攻), 10);
    EXPECT_NE(commands[1].Log.find(BattleText::Line(BattleText::AddBuff, *actor, BuffType::强攻)), std::string::npos);
}

TEST_F(ActionTest, AnArtThatForbidsCountersIsNotCountered) {
    Learn(*actor, 5009, 0);  // 横扫千军: all foes, no counter
    SetPassive(*foe, 418, 1);
    auto commands = Battle().GetActionLists();
    EXPECT_EQ(actor->Hp, 100);
    EXPECT_EQ(commands[1].Log.find("反击"), std::string::npos);
    // The second half is the control: the same foe with the same passive does strike back at a
    // basic attack, so the unhurt actor above is due to the art.
    actor->ReleaseIndex = 1;  // an empty slot: the basic attack is countered
    commands = Battle().GetActionLists();
    EXPECT_LT(actor->Hp, 100);
}

TEST_F(ActionTest, PoisonArtsAddTheirStageDamage) {
    Learn(*actor, 5003, 0);  // 毒术 with 15 poison at level 1
    SetPassive(*actor, 111, 20);
    // Asks for the art's buffs directly, without playing a turn, so the poison is seen before it
    // reaches a target. The passive adds 20 percent: 15 x 1.2 = 18.
    auto buffs = BattleManager::ReleaseEffectToBuff(*actor, {}, actor->Wuxues->front().get());
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0].BuffType, BuffType::中毒);
    EXPECT_EQ(buffs[0].Value, 18);
    EXPECT_EQ(buffs[0].Round, 1);
}

TEST_F(ActionTest, SelfPurificationRollsEachDebuff) {
    br::AddBuff(*actor, Buff{BuffType::虚弱, 0, 5, 3});
    br::AddBuff(*actor, Buff{BuffType::中毒, 0, 1, 3});
    SetPassive(*actor, 400, 100);  // 解除虚弱
    auto commands = Battle().GetActionLists();
    EXPECT_FALSE(br::HasBuffType(*actor, BuffType::虚弱));
    EXPECT_NE(commands[0].Log.find(BattleText::Line(BattleText::RemoveBuffText, *actor, BuffType::虚弱)), std::string::npos);
    // The purge text leads the start record, ahead of anything the poison adds to it.
    EXPECT_EQ(commands[0].ActionDatas[0].DamageTexts.front(), colors.PurifyText("虚弱"));
}

// A command given back to the pool comes out again exactly as a new one would be: no texts,
// records or log lines of its last use, the new role's values, and the old role let go; its
// spare record and text keep their buffers. A spent list keeps its commands as spares the same way.
TEST(ActionRecordPoolTest, ReusedPiecesStartAsNewOnes) {
    auto first = std::make_shared<BattleRole>();
    first->Hp = 30;
    first->Mp = 7;
    auto second = std::make_shared<BattleRole>();
    second->Hp = 90;
    second->Mp = 4;

    ActionRecordPool pool;
    auto use = [&](ActionCommand& command) {
        ActionData& used = command.AddRecord(first);
        // The text has to be too long for a string's inline storage. Only then does it own a heap
        // buffer whose address can be followed through the pool.
        used.NewText() = "<color=#FF4540>-12</color> a text long enough to need its own buffer";
        used.NewText() = "second";
        first->Hp = 18;
        used.Over();
        command.Log = "a log line\n";
        // The address is taken while the command is still in use and later only compared, never
        // read through.
        return command.ActionDatas[0].DamageTexts[0].data();
    };
    auto expectReused = [&](ActionCommand& reused, const char* buffer) {
        EXPECT_TRUE(reused.ActionDatas.empty());
        EXPECT_TRUE(reused.Log.empty());
        ActionData& record = reused.AddRecord(second);
        EXPECT_EQ(record.BattleRole, second);
        EXPECT_TRUE(record.DamageTexts.empty());
        EXPECT_EQ(record.Hp.x, 90);
        EXPECT_EQ(record.Hp.y, 90);
        EXPECT_EQ(record.Mp.x, 4);
        EXPECT_EQ(record.Mp.y, 4);
        // The text must come out empty although it sits in the buffer of the old one; the next
        // check compares the addresses to prove that.
        EXPECT_EQ(record.NewText(), "");
        EXPECT_EQ(record.DamageTexts[0].data(), buffer);
        // This spare last held "second". Appending shows that it was emptied, or the result would
        // be "secondx".
        record.NewText() += "x";
        EXPECT_EQ(record.DamageTexts, (std::vector<std::string>{"", "x"}));
        ActionData copy = record;
        EXPECT_EQ(copy.DamageTexts, record.DamageTexts);
        EXPECT_EQ(copy.Hp.x, 90);
    };

    ActionCommand single = pool.Command();
    const char* singleBuffer = use(single);
    pool.Return(std::move(single));
    // The local pointer is the only owner left. A spare record that kept its role would hold the
    // count at 2 and keep the role alive for as long as the pool.
    EXPECT_EQ(first.use_count(), 1);
    ActionCommand again = pool.Command();
    expectReused(again, singleBuffer);

    ActionCommands list = pool.Commands();
    const char* listBuffer = use(list.Next());
    pool.Return(std::move(list));
    EXPECT_EQ(first.use_count(), 1);
    ActionCommands reusedList = pool.Commands();
    EXPECT_TRUE(reusedList.empty());
    expectReused(reusedList.Next(), listBuffer);
}

// Only the elements in use are seen, copied and compared; a value put in use takes a spare's
// place and hands the spare back, and a cleared list fills its spares again before growing.
TEST(ReusedListTest, SparesStayBehindTheElementsInUse) {
    ReusedList<std::string> list{"a long first text that lives on the heap", "b", "c"};
    const char* buffer = list[0].data();
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list, std::vector<std::string>{});

    std::string value = "new";
    list.push_back(std::move(value));
    // Reading the value after the move is intended: push_back swaps it with the spare in that
    // place, so the caller gets the old text and its buffer back.
    EXPECT_EQ(value, "a long first text that lives on the heap");
    EXPECT_EQ(value.data(), buffer);
    // Next hands out the spare as it was, here "b", so a caller who wants an empty element has to
    // clear it. NewText of a record does that itself.
    list.Next() += "d";
    EXPECT_EQ(list, (std::vector<std::string>{"new", "bd"}));
    EXPECT_EQ(list.back(), "bd");

    ReusedList<std::string> copy = list;
    EXPECT_EQ(copy, list);
    // The list still has "c" as a spare behind its two elements, but the copy did not take it
    // over, so its next element is a new, empty one.
    copy.Next();
    EXPECT_EQ(copy, (std::vector<std::string>{"new", "bd", ""}));

    ReusedList<std::string> target{"x", "y", "z", "w"};
    // Four elements shrink to two; the surplus must not show in the comparison.
    target = list;
    EXPECT_EQ(target, list);
    ReusedList<std::string> moved = std::move(target);
    EXPECT_EQ(moved, list);
    EXPECT_TRUE(target.empty());
}
}  // namespace
