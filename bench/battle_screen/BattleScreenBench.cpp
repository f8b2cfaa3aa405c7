// Frames per second of the battle screen playing a 9-against-9 battle, and how many floating
// texts and buff icons the pools had to make for it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "bench/support/BenchFighter.h"
#include "screens/GameHooks.h"
#include "screens/battle/BattlePools.h"
#include "battle/BattleSave.h"
#include "battle/BattleSimulation.h"
#include "screens/battle/BattleWindow.h"
#include "core/CoreComponents.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "model/BattleRole.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "core/ProcessState.h"
#include "tests/support/FixtureTables.h"

namespace {

// The last argument rises with the cell, so cell 3 passes 4300 and cell 4 passes 4400.
std::shared_ptr<BattleRole> Fighter(const std::string& name, Camp camp, int cell) {
    return BenchFighter(name, camp, cell, 4000 + 100 * cell);
}

void BeginBattle() { BeginBenchBattle(Fighter); }

// One frame of the running game per iteration (60 frames a second of game time).
void BM_ScreenFrameNineAgainstNine(benchmark::State& state) {
    // An empty sink swallows the log lines, so writing them out adds nothing to the measured
    // frames.
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    engine::ResetEngine();
    ProcessState::ResetAll();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    InstallGameHooks();
    UseFixtureTables(BattleScreenTables());
    battle_sim::LoadTables();
    battle_save::SetSaveHook([] {});
    GameManager::Instance().save = std::make_shared<Save>();
    // A fixed seed repeats the same random draws in each run, which keeps figures from two runs
    // comparable.
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(11));
    engine::App app;
    engine::Object* canvas = engine::Object::Create("Canvas");
    engine::Object* layer = engine::Object::Create("BattleLayer", engine::Object::Create("Main", canvas));
    engine::Instantiate("Prefabs/Battle/BattleWindow", layer);
    BattleWindow* window = BattleWindow::BindTo(canvas);
    BattleManager::Instance().Init();
    BeginBattle();
    long long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
        // A battle may end before the measurement does. A hidden window or no next step starts
        // another at once, so the following iterations still have a battle to play; starting it
        // counts in the timed iteration.
        if (!window->GameObject()->ActiveSelf() || BattleManager::Instance().NextStepKind() == BattleStep::无) BeginBattle();
    }
    // The round of the battle under way when the loop stops, not a sum over the battles played.
    state.counters["rounds"] = BattleManager::Instance().Round();
    state.counters["texts_made"] = static_cast<double>(DamagePool::Instance().DamageItems.size() +
                                                       DamagePool::Instance().DamageShowItems.size());
    // Icons idle in the pool plus those on the panels of both sides: 5 idle and 12 shown report
    // 17.
    std::size_t icons = BuffPool::Instance().IdleCount();
    for (const auto* side : {&window->ActorBattleItems(), &window->EnemyBattleItems()})
        for (BattleItem* panel : *side) icons += panel->ShownBuffs().size();
    state.counters["icons_made"] = static_cast<double>(icons);
    // One item is one frame, so the reported items per second are frames per second.
    state.SetItemsProcessed(frames);
    // The counters above read the singletons, so this reset has to come after them.
    ProcessState::ResetAll();
}
BENCHMARK(BM_ScreenFrameNineAgainstNine)->Unit(benchmark::kMicrosecond);

}  // namespace
