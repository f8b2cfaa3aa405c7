#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattlePacing.h"
#include "battle/BattleSimulation.h"
#include "core/Param.h"
#include "core/ProcessState.h"

// Play time as the battle screen spends it: what the autoplayer's clock adds up.
namespace {
using namespace battle_test;

class PacingTest : public ::testing::Test {
protected:
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(PacingTest, QueuedCommandsPlayOneAfterAnotherWithTheEnginesPauseFirst) {
    battle_pacing::PlaybackClock clock;
    clock.Execute(0.2f);  // nothing queued: the screen asks for the next step at once
    EXPECT_DOUBLE_EQ(clock.Seconds(), 0.0);
    clock.Queue(battle_pacing::ReorderSeconds(3));
    clock.Queue(0.4f);
    clock.Queue(0.0f);  // a command without texts still holds its place in the queue
    clock.Execute(0.2f);
    const double move = battle_pacing::MoveTime();
    EXPECT_NEAR(clock.Seconds(), (move + 2 * battle_pacing::kPortraitStagger) + 0.4 + 0.2 + 2 * battle_pacing::DamageTime(),
                1e-6);
    clock.Reset();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 0.0);
}

TEST_F(PacingTest, CommandTimeIsItsLongestAnimationAndTheDoubleSpeedHalvesIt) {
    auto role = MakeRole("甲", Camp::我方);
    ActionCommand silent;
    silent.ActionDatas.emplace_back(role);
    EXPECT_FLOAT_EQ(battle_pacing::CommandSeconds(silent), 0.0f);
    ActionCommand hit = silent;
    hit.ActionDatas.back().AddText("-12");
    EXPECT_FLOAT_EQ(battle_pacing::CommandSeconds(hit), Param::DamageAnimation);
    GameManager::Instance().SetVip(2, 1);
    EXPECT_FLOAT_EQ(battle_pacing::CommandSeconds(hit), Param::DamageAnimation / 2.0f);
    EXPECT_FLOAT_EQ(battle_pacing::ReorderSeconds(0), 0.0f);
}

// A real battle played without recording still counts its playing time, and Clear starts it over.
TEST_F(PacingTest, HeadlessViewCountsPlaybackWithoutRecording) {
    LoadFixtureTables();
    GameManager::Instance().save = battle_sim::GenerateParty(1, 10);
    battle_save::SetSaveHook([] {});
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(1));
    auto view = std::make_shared<HeadlessBattleView>();
    view->SetRecording(false);
    BattleManager::Instance().BindView(view);
    battle_sim::Options options;
    options.areaId = 201;
    options.steps = 1;
    battle_sim::Run(options, *view);
    EXPECT_GT(view->PlaybackSeconds(), 1.0);
    EXPECT_TRUE(view->Trace().empty());
    view->Clear();
    EXPECT_DOUBLE_EQ(view->PlaybackSeconds(), 0.0);
}
}  // namespace
