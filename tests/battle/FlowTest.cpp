/*
 * Plays whole battles step by step and checks what comes out of them: waves, rewards, saves,
 * messages, exits and turn order. A test starts an area with BattleBegin or a hand-made grid with
 * BeginCustomBattle, advances it with NextStep or RunUntil, and then reads the manager, the view's
 * log, the current save and the list of recorded saves. Rewards and saves are counted as well as
 * looked for, because a settlement that ran twice would otherwise pass unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleTestSupport.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "engine/Screen.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

// Counts occurrences that don't overlap, by resuming the search behind each match. The part must
// not be empty, since the search would then never move forward.
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size())) ++n;
    return n;
}

using FlowTest = BattleWorld;

TEST_F(FlowTest, DungeonRunsItsStepsThenTheBossAndStartsOver) {
    Battle().BattleBegin(201);
    EXPECT_EQ(view->Title(), "区域：松林");
    EXPECT_EQ(Battle().Step(), 1);
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::回合开始);
    int enemies = static_cast<int>(std::count_if(Battle().Enemies().begin(), Battle().Enemies().end(),
                                                 [](const auto& e) { return e != nullptr; }));
    EXPECT_GE(enemies, 1);
    EXPECT_LE(enemies, 2);
    EXPECT_NE(view->Log().find("<size=32><color=red>!!!</color>出现敌人：山贼(Lv1)"), std::string::npos);

    // The third step is the boss step. It starts at round 0 with full progress, and the boss
    // stands in cell 1 with cell 0 empty.
    ASSERT_TRUE(RunUntil([&] { return Battle().Step() == 3; }));
    EXPECT_EQ(Battle().Round(), 0);
    EXPECT_FLOAT_EQ(view->Progress(), 1.0f);
    ASSERT_TRUE(Battle().Enemies()[1]);
    EXPECT_EQ(Battle().Enemies()[1]->RoleName, "寨主");
    EXPECT_FALSE(Battle().Enemies()[0]);
    // The boss announcement is a well-formed red.
    EXPECT_NE(view->Log().find("<color=red>强敌出现</color>"), std::string::npos);
    // The two ordinary steps before the boss write no save.
    EXPECT_TRUE(saves.empty());

    // Beating the boss brings the dungeon back to step 1, so the return of that number marks the
    // end of a full pass.
    ASSERT_TRUE(RunUntil([&] { return Battle().Step() == 1; }));
    auto ids = GameManager::Instance().ZhaomuAreaIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 201), ids.end());
    EXPECT_EQ(CurrentSave().shengwang, 30);
    // One save at the boss step, taken once all of that step's gains are in.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].shengwang, 30);
    // Equal money in the recorded save and the current one shows that nothing was gained after the
    // save was written.
    EXPECT_EQ(saves[0].jinqian, CurrentSave().jinqian);
    EXPECT_GE(GameManager::Instance().GetItemCount(20001), 3);
}

TEST_F(FlowTest, AnOrdinaryStepBringsOneToNineEnemiesInDistinctCells) {
    auto count = [&] {
        return std::count_if(Battle().Enemies().begin(), Battle().Enemies().end(), [](const auto& e) { return e != nullptr; });
    };
    // The number asked for is brought into 1 to 9, the size of the grid: an area asking for 0
    // still gets one enemy, and a draw from 9 to 12 ends at 9.
    Battle().BattleBegin(205);  // at most 0 enemies asked
    EXPECT_EQ(count(), 1);
    // Several seeds are tried because the number drawn and the placement depend on the random
    // source. With nine enemies each cell must be filled, and each role must know its own cell.
    for (int seed = 1; seed <= 5; ++seed) {
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(seed)));
        Battle().BattleBegin(206);  // 9 to 12 asked
        EXPECT_EQ(count(), 9);
        for (int cell = 0; cell < 9; ++cell) {
            ASSERT_TRUE(Battle().Enemies()[static_cast<std::size_t>(cell)]);
            EXPECT_EQ(Battle().Enemies()[static_cast<std::size_t>(cell)]->Position, cell);
        }
    }
}

TEST_F(FlowTest, ChallengeGrantsOnceAfterItsLastWaveAndTakesOneTicket) {
    GameManager::Instance().AddItem(20018, 2);
    Battle().BattleBegin(203);
    EXPECT_EQ(view->Title(), "擂台");
    // The run stops while the challenge is settling, after the third wave and before ChallengeOver
    // closes it.
    ASSERT_TRUE(RunUntil([&] { return Battle().IsSettling(); }));
    EXPECT_EQ(Battle().Step(), 3);
    EXPECT_EQ(CurrentSave().shengwang, 50);
    EXPECT_EQ(CurrentSave().yuanbao, 10);
    EXPECT_EQ(GameManager::Instance().GetItemCount(20018), 1);
    // Each reward is logged once for the whole challenge, while the victory line appears once for
    // each of the three waves.
    EXPECT_EQ(CountOf(view->Log(), "获得声望"), 1);
    EXPECT_EQ(CountOf(view->Log(), "获得元宝"), 1);
    EXPECT_EQ(CountOf(view->Log(), "战斗胜利"), 3);
    ASSERT_EQ(Battle().RewardItems().size(), 1u);
    EXPECT_EQ(Battle().RewardItems()[0]->itemId, 30001);
    EXPECT_TRUE(view->IsPaused());
    ASSERT_EQ(saves.size(), 1u);

    // The screen resuming before the loot list closes settles nothing a second time.
    for (int i = 0; i < 5; ++i) Battle().NextStep();
    EXPECT_EQ(GameManager::Instance().GetItemCount(20018), 1);
    EXPECT_EQ(CurrentSave().yuanbao, 10);
    EXPECT_EQ(GameManager::Instance().GetItemCount(30001), 1);
    EXPECT_EQ(saves.size(), 1u);

    // ChallengeOver ends the settlement: the view is left, no step remains and the loot list is
    // emptied. The loot was already in the bag before this call.
    Battle().ChallengeOver();
    EXPECT_TRUE(view->IsExited());
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::无);
    EXPECT_TRUE(Battle().RewardItems().empty());
}

TEST_F(FlowTest, ChallengeOfLevelZeroNeedsNoTicket) {
    Battle().BattleBegin(204);
    ASSERT_TRUE(RunUntil([&] { return Battle().IsSettling(); }));
    // The bag starts without this item, and the count must still be 0 afterwards, so the challenge
    // neither asks for one nor takes one.
    EXPECT_EQ(GameManager::Instance().GetItemCount(20017), 0);
    EXPECT_EQ(CountOf(view->Log(), "获得声望"), 0);
}

TEST_F(FlowTest, LostChallengeShowsItsPromptEndsAndSaves) {
    // The attributes are lowered before BattleBegin, so that the party role is built from them.
    hero->tipo = 0;
    hero->liliang = hero->neigong = 0;
    Battle().BattleBegin(203);
    auto& actor = *Battle().Actors()[4];
    br::AddHp(actor, -actor.MaxHp);
    Battle().NextStep();  // the round starts with no one of the party standing
    Battle().NextStep();
    EXPECT_EQ(Battle().LastResult(), BattleResult::Lose);
    auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "挑战失败");
    EXPECT_TRUE(view->IsExited());
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(FlowTest, LostDungeonEndsWithADialogOrStartsOverInAutoBattle) {
    Battle().BattleBegin(201);
    // Knocks out the member in the centre cell and steps twice, which carries the battle through
    // the round start to the handling of the loss. The role is looked up on each call, so the
    // second use hits the member of the restarted run.
    auto wipe = [&] {
        auto& actor = *Battle().Actors()[4];
        br::AddHp(actor, -actor.MaxHp);
        Battle().NextStep();
        Battle().NextStep();
    };
    // In auto battle a loss saves and starts again at step 1 with the member back at full Hp. The
    // second half of the test needs that running battle for its own loss.
    Battle().SetGuaji(true);
    wipe();
    EXPECT_EQ(Battle().Step(), 1);
    ASSERT_TRUE(Battle().Actors()[4]);
    EXPECT_EQ(Battle().Actors()[4]->Hp, Battle().Actors()[4]->MaxHp);
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::回合开始);
    EXPECT_EQ(saves.size(), 1u);

    // Without auto battle the same loss ends the dungeon with a dialog, and a second save is
    // written.
    Battle().SetGuaji(false);
    wipe();
    auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().kind, WindowManager::MessageKind::Dialog);
    EXPECT_EQ(messages.back().text, "全员负伤，无法继续探索。");
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::无);
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(FlowTest, AFallenMemberStaysFallenInTheNextStep) {
    auto dizi = std::make_shared<Dizi>();
    dizi->UnquieID = "d1";
    dizi->RoleName = "弟子";
    dizi->Level = 1;
    dizi->RecoverStrategy = RecoverStrategy::CreateDefault();
    CurrentSave().dizis.push_back(dizi);
    // The disciple takes formation cell 0 before the battle begins and so appears as actor 0.
    CurrentSave().zhenfaRoles[0] = dizi;
    Battle().BattleBegin(201);
    auto fallen = Battle().Actors()[0];
    br::AddHp(*fallen, -fallen->MaxHp);
    ASSERT_TRUE(RunUntil([&] { return Battle().Step() == 2; }));
    EXPECT_TRUE(br::IsDie(*Battle().Actors()[0]));
    // Being dead in the grid isn't enough: once round 1 has started, the fallen member must also
    // be missing from the turn list.
    ASSERT_TRUE(RunUntil([&] { return Battle().Round() == 1; }));
    for (const auto& role : Battle().ActionRoles()) EXPECT_NE(role, fallen);
}

TEST_F(FlowTest, LeavingThroughTheEventEndsAndSaves) {
    Battle().Init();
    Battle().BattleBegin(201);
    EXPECT_TRUE(engine::Screen::KeepAwake());  // the display stays lit while the battle plays
    Battle().NextStep();
    // The exit comes in as an event rather than as a direct call, and it must end the battle,
    // leave the view, let the display sleep again and save once.
    EventManager::Instance().Emit(EventText::BattleExit);
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::无);
    EXPECT_TRUE(view->IsExited());
    EXPECT_FALSE(engine::Screen::KeepAwake());
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(FlowTest, ABothSidesWipeIsALoss) {
    auto attacker = MakeRole("甲", Camp::我方, 20);
    // The high Action value gives the attacker the first turn. Its hit of 33 kills the target with
    // 10 Hp, and the full reflection of 33 then kills the attacker with 20 Hp, so both sides fall
    // in one action.
    attacker->Action = 100;
    auto target = MakeRole("乙", Camp::敌方, 10);
    SetPassive(*target, 419, 100);
    BattleGrid actors{};
    BattleGrid enemies{};
    actors[4] = attacker;
    enemies[4] = target;
    Battle().BeginCustomBattle(actors, enemies);
    ASSERT_TRUE(RunUntil([&] { return Battle().NextStepKind() == BattleStep::无; }, 20));
    EXPECT_TRUE(br::IsDie(*attacker));
    EXPECT_TRUE(br::IsDie(*target));
    EXPECT_EQ(Battle().LastResult(), BattleResult::Lose);
}

TEST_F(FlowTest, EqualActionKeepsListingOrder) {
    BattleGrid actors{};
    BattleGrid enemies{};
    // Cell 2 is filled before cell 0 on purpose. Among equal Action values the turn order follows
    // the cells and not the order of assignment, with the party ahead of the enemies, and the 11
    // puts cell 5 in front of them all.
    actors[2] = MakeRole("甲", Camp::我方);
    actors[0] = MakeRole("乙", Camp::我方);
    enemies[1] = MakeRole("丙", Camp::敌方);
    enemies[5] = MakeRole("丁", Camp::敌方);
    enemies[5]->Action = 11;
    Battle().BeginCustomBattle(actors, enemies);
    Battle().NextStep();
    std::vector<std::string> order;
    for (const auto& role : Battle().ActionRoles()) order.push_back(role->RoleName);
    EXPECT_EQ(order, (std::vector<std::string>{"丁", "乙", "甲", "丙"}));
}
}  // namespace
