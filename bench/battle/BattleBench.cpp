// Battles per second of the headless engine, and heap allocations per battle.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleSave.h"
#include "battle/BattleSimulation.h"
#include "battle/HeadlessBattleView.h"
#include "bench/support/BenchFighter.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "engine/Log.h"
#include "model/WuxueManager.h"
#include "tests/support/FixtureTables.h"

namespace {
// Shared by all threads of the process; relaxed order is enough because only the total matters,
// not its order against other memory.
std::atomic<long long> g_allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global operator new, so allocations made inside the standard library and the engine
// are counted too. The default array form forwards here as well.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failed allocation, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc and has to go back through free, in the
// sized form below as well.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void LoadFixtureTables() {
    // Both benchmarks call this, and the tables are loaded once per process. The flag is set last,
    // so a load that throws is tried again on the next call.
    static bool loaded = false;
    if (loaded) return;
    UseFixtureTables(BattleTables());
    battle_sim::LoadTables();
    // The hook has an empty body, so whatever calls it pays only for the call.
    battle_save::SetSaveHook([] {});
    // The game's own quiet log: warnings and errors only, so lines below them are not built.
    engine::Debug::SetLevel(engine::LogLevel::Warning);
    loaded = true;
}

// A stronger, higher-level fighter than the screen benches' one, its attack and defences scaled
// from `atk`, acting in cell order.
std::shared_ptr<BattleRole> Fighter(const std::string& name, Camp camp, int cell, int hp, int atk) {
    auto role = BenchFighter(name, camp, cell, hp);
    role->Level = 50;
    role->Mp = role->MaxMp = 400;
    role->WgAtk = atk;
    // Integer division rounds down: an attack of 30 gives 15 here, then 7 and 6 for the defences.
    role->NgAtk = atk / 2;
    role->WgDef = atk / 4;
    role->NgDef = atk / 5;
    role->Dodge = 30;
    role->Critical = 15;
    // Spreads the values by cell, from 40 in cell 0 to 64 in cell 8, so no two fighters of a side
    // tie.
    role->Action = 40 + cell * 3;
    return role;
}

void SetPassive(BattleRole& role, int type, int value) { role.Passives.Merge(static_cast<PassiveType>(type), value); }

// Adds the art to the role's own list and enters its id in the given release slot; the two belong
// together.
void Teach(BattleRole& role, int wuxueId, int slot) {
    auto art = WuxueManager::Instance().CreateWuxue(wuxueId);
    role.Wuxues->push_back(art);
    (*role.Release)[static_cast<std::size_t>(slot)] = wuxueId;
}

// Three against three with plain attacks and one single-target art each side: an early dungeon step.
void Early(BattleGrid& actors, BattleGrid& enemies) {
    // Both sides fill the middle row, cells 3 to 5.
    for (int i = 0; i < 3; ++i) {
        actors[static_cast<std::size_t>(3 + i)] = Fighter("侠" + std::to_string(i), Camp::我方, 3 + i, 300, 40);
        enemies[static_cast<std::size_t>(3 + i)] = Fighter("贼" + std::to_string(i), Camp::敌方, 3 + i, 200, 30);
    }
    // Must follow the loop, since these cells are null until it has filled them.
    Teach(*actors[3], 5001, 0);
    Teach(*enemies[4], 5001, 1);
}

// Nine against nine with area arts, counters, combos, reflection, poison and healers: a late battle
// lasting about twenty rounds.
void Late(BattleGrid& actors, BattleGrid& enemies) {
    for (int cell = 0; cell < 9; ++cell) {
        for (Camp camp : {Camp::我方, Camp::敌方}) {
            auto role = Fighter((camp == Camp::我方 ? "侠" : "魔") + std::to_string(cell), camp, cell, 2600, 160);
            SetPassive(*role, 414, 40);  // combo
            // Cells 0, 3 and 6 counter, 1 and 5 reflect, and 1, 4 and 7 poison, so cell 1 carries
            // both of the last two.
            if (cell % 3 == 0) SetPassive(*role, 418, 1);   // counter
            if (cell % 4 == 1) SetPassive(*role, 419, 10);  // reflection
            if (cell % 3 == 1) SetPassive(*role, 112, 6);   // poison on hit
            // Odd cells get 5009 and even ones 5010, in slot 0; the single-target art goes in slot
            // 1.
            Teach(*role, cell % 2 ? 5009 : 5010, 0);  // 全部 or 十字
            Teach(*role, 5001, 1);
            // The centre fighter of each side is the healer. Its art is entered in RecoverRelease
            // instead of a release slot, so Teach is not used.
            if (cell == 4) {
                role->Wuxues->push_back(WuxueManager::Instance().CreateWuxue(5005));
                role->RecoverRelease[0] = std::make_shared<BattleRecoverWuxue>(BattleRecoverWuxue{5005, 0});
            }
            (camp == Camp::我方 ? actors : enemies)[static_cast<std::size_t>(cell)] = role;
        }
    }
}

void RunBattles(benchmark::State& state, void (*make)(BattleGrid&, BattleGrid&)) {
    LoadFixtureTables();
    auto view = std::make_shared<HeadlessBattleView>();
    // Keeps trace text and command copies out of the measurement; the view still adds up its
    // playback time.
    view->SetRecording(false);
    BattleManager& battle = BattleManager::Instance();
    battle.BindView(view);
    // Seeded once per run and not per battle: successive battles draw on along the same stream and
    // can differ, while each run starts from the same point.
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(42));
    long long battles = 0;
    long long rounds = 0;
    long long allocations = 0;
    for (auto _ : state) {
        // Every battle needs fresh fighters, and building them is kept off the clock.
        state.PauseTiming();
        BattleGrid actors{};
        BattleGrid enemies{};
        make(actors, enemies);
        state.ResumeTiming();
        // Read after the fighters are built, so their allocations stay out of the count just as
        // their time does.
        const long long before = g_allocations.load(std::memory_order_relaxed);
        battle.BeginCustomBattle(std::move(actors), std::move(enemies));
        int last = 0;
        // Ends when no step is left, or once the round number passes 200, so a battle that never
        // settles cannot hang the benchmark.
        while (battle.NextStepKind() != BattleStep::无 && battle.Round() <= 200) {
            battle.NextStep();
            // Keeps the highest round seen, so the figure does not depend on what Round() reads
            // once the battle is over.
            if (battle.Round() > last) last = battle.Round();
        }
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        rounds += last;
        ++battles;
    }
    state.SetItemsProcessed(battles);
    // Averages over all iterations; the casts keep the fraction, so 61 rounds in 3 battles show as
    // about 20.33 and not 20.
    state.counters["rounds/battle"] = benchmark::Counter(static_cast<double>(rounds) / static_cast<double>(battles));
    state.counters["allocs/battle"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(battles));
}

void BM_EarlyDungeon3v3(benchmark::State& state) { RunBattles(state, Early); }
void BM_LateBattle9v9(benchmark::State& state) { RunBattles(state, Late); }

BENCHMARK(BM_EarlyDungeon3v3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateBattle9v9)->Unit(benchmark::kMicrosecond);

}  // namespace
