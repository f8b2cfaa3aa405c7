#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>

#include "core/ProcessState.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "engine/Resources.h"
#include "model/TableCheck.h"
#include "tools/datacheck/Datacheck.h"

// Counts every heap allocation of the process so a benchmark can report allocations per load.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced operator new above allocates with malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void Report(benchmark::State& state, long long allocations, const TableReport& report) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    std::size_t records = 0;
    for (const auto& count : report.counts) records += count.records;
    state.counters["records"] = static_cast<double>(records);
    if (!report.Ok()) state.SkipWithError(report.ToString().c_str());
}

// Loads every game table once per iteration through the text loader installed, after one
// untimed load when `warm` (to fill a caching loader), and reports allocations and records.
void MeasureLoadAll(benchmark::State& state, bool warm) {
    ColorManager::Instance().Init();
    auto& registry = TableRegistry::Instance();
    registry.Clear();
    RegisterGameTables(registry);
    TableReport report;
    if (warm) report = registry.LoadAll();
    const long long before = g_allocations.load();
    for (auto _ : state) {
        report = registry.LoadAll();
        benchmark::DoNotOptimize(report);
    }
    Report(state, g_allocations.load() - before, report);
    ProcessState::ResetAll();
}

// The whole start-up load of the shipped tables: every table, roster values and the reference
// check, with the texts already in memory (parsing and building only).
void BM_LoadAllTablesFromMemory(benchmark::State& state) {
    std::map<std::string, std::string> texts;
    HoloUtils::SetTextLoader([&texts](const std::string& path) -> std::optional<std::string> {
        auto it = texts.find(path);
        if (it != texts.end()) return it->second;
        auto text = engine::ReadFileText(engine::Resources::Root() + "/" + path + ".csv");
        if (text) texts.emplace(path, *text);
        return text;
    });
    MeasureLoadAll(state, true);
}
BENCHMARK(BM_LoadAllTablesFromMemory)->Unit(benchmark::kMillisecond);

// The same with the tables read from the Resources folder each time.
void BM_LoadAllTablesFromDisk(benchmark::State& state) {
    HoloUtils::SetTextLoader([](const std::string& path) { return engine::ReadFileText(engine::Resources::Root() + "/" + path + ".csv"); });
    MeasureLoadAll(state, false);
}
BENCHMARK(BM_LoadAllTablesFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
