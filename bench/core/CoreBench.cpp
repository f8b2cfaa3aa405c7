/*
 * Times parsing a large table text, building coloured log text and sending an event to ten
 * listeners. The table and the listeners are prepared before their loops, and DoNotOptimize keeps
 * the compiler from dropping results nobody reads. The event benchmark works on the process-wide
 * bus, so it calls Init before adding listeners and resets the process state at the end.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/ProcessState.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"

namespace {

// A table text the size of the largest game table: 2000 rows of 30 cells.
std::string BigTable() {
    std::string text = "header\n";
    for (int r = 0; r < 2000; ++r) {
        for (int c = 0; c < 30; ++c) {
            // Row 2, cell 3 holds 65#1@2.
            text += std::to_string(r * 31 + c) + "#1@2";
            text += c + 1 < 30 ? "," : "\r\n";
        }
    }
    return text;
}

void BM_ParseCsv(benchmark::State& state) {
    const std::string text = BigTable();
    for (auto _ : state) benchmark::DoNotOptimize(HoloUtils::ParseCsv(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseCsv);

void BM_BattleLogColours(benchmark::State& state) {
    const ColorManager& cm = ColorManager::Instance();
    int v = 0;
    for (auto _ : state) {
        // Runs from -1000 to 999, so both signs and zero occur: v = 1 gives -999, v = 2000 gives
        // -1000.
        benchmark::DoNotOptimize(cm.HpText(++v % 2000 - 1000));
        benchmark::DoNotOptimize(cm.BuffTypeText(v % 120, "中毒"));
    }
}
BENCHMARK(BM_BattleLogColours);

// One emit to ten listeners, as a bag refresh reaches the open windows.
void BM_EmitToTenListeners(benchmark::State& state) {
    EventManager& bus = EventManager::Instance();
    bus.Init();
    int owners[10];
    long long sum = 0;
    for (int& o : owners)
        bus.AddListener(EventText::BeibaoRefresh, EventManager::Action(&o, "Refresh", [&sum](const std::string&, const std::any& u) {
                            sum += std::any_cast<int>(u);
                        }));
    for (auto _ : state) bus.Emit(EventText::BeibaoRefresh, 1);
    benchmark::DoNotOptimize(sum);
    ProcessState::ResetAll();
}
BENCHMARK(BM_EmitToTenListeners);

}  // namespace
