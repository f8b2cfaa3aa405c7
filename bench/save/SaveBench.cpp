// Save and Load of a large state beside writing the same number of bytes raw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include <sys/resource.h>

#include "bench/save/LargeSave.h"
#include "bench/support/ShippedTables.h"
#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "model/GameManager.h"
#include "model/JsonSave.h"
#include "model/SaveCheck.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/TableCheck.h"
#include "platform/DataFolder.h"
#include "platform/Memory.h"

namespace {

using bench_save::LargeSave;

// The benchmarks run with the allocator set as the game sets it at start-up.
const bool kGameMemory = (platform::KeepFreedMemory(), true);

struct BenchFolder {
    BenchFolder() {
        LoadShippedTables();
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("jh_save_bench_" + std::to_string(rd()));
        folder = std::make_shared<platform::DataFolder>(path);
        SaveManager::Instance().SetDataFolder(folder);
        GameManager::Instance().save = LargeSave();
    }
    ~BenchFolder() {
        SaveManager::Instance().SetDataFolder(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
    std::shared_ptr<platform::DataFolder> folder;
};

void BM_Save(benchmark::State& state) {
    BenchFolder f;
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Instance().Save());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(SaveManager::Instance().SaveFilePath()));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    BenchFolder f;
    SaveManager::Instance().Save();
    // A refused file would time the damaged-file path instead.
    if (!SaveManager::Instance().Load()) return state.SkipWithError("the large state does not load");
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Instance().Load());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    auto s = LargeSave();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SerializeSave(*s));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    LoadShippedTables();
    const std::string bytes = SaveManager::SerializeSave(*LargeSave());
    try {
        SaveManager::DeserializeSave(bytes);
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::DeserializeSave(bytes));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// Hostile inputs at and past the readers' bounds, each refused: how long a refusal takes and the
// process's peak memory (run one at a time with --benchmark_filter for a figure of its own).
//   0: a 4 MiB file of 750,000 references to one bag item (within the bounds: refused as shared)
//   1: a file of 150,000 references and a million empty places (past the element bound)
//   2: a 50 MB file (past the size cap)
//   3: a form of 1,100,000 values under the text cap (past the value bound)
//   4: a 50 MB form of 25 M elements (past the text cap)
void BM_RefusedAtTheBounds(benchmark::State& state) {
    LoadShippedTables();
    auto s = LargeSave();
    std::string input;
    switch (state.range(0)) {
        case 0: s->items.assign(750000, s->items[0]); input = SaveManager::SerializeSave(*s); break;
        case 1:
            s->items.assign(150000, s->items[0]);
            s->items.resize(1150000);
            input = SaveManager::SerializeSave(*s);
            break;
        case 2: input.assign(50u << 20, '\0'); break;
        case 3:
        case 4: {
            const std::size_t count = state.range(0) == 3 ? 1100000 : 25000000;
            input = "{\"juexingTalentIds\":[1";
            for (std::size_t i = 1; i < count; ++i) input += ",1";
            input += "]}";
            break;
        }
    }
    const bool form = state.range(0) >= 3;
    for (auto _ : state) {
        try {
            if (form) {
                benchmark::DoNotOptimize(JsonSave::FromText(input));
            } else {
                benchmark::DoNotOptimize(SaveManager::DeserializeSave(input));
            }
            return state.SkipWithError("the input was read");
        } catch (const GameError&) {
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["input_MB"] = static_cast<double>(input.size()) / (1 << 20);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RefusedAtTheBounds)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same number of bytes through the same atomic write, and through a plain file write.
void BM_RawAtomicWrite(benchmark::State& state) {
    BenchFolder f;
    const std::string bytes(SaveManager::SerializeSave(*GameManager::Instance().save).size(), 'x');
    for (auto _ : state) f.folder->WriteAtomic("Raw.data", bytes);
}
BENCHMARK(BM_RawAtomicWrite)->Unit(benchmark::kMillisecond);

void BM_RawPlainWrite(benchmark::State& state) {
    BenchFolder f;
    const std::string bytes(SaveManager::SerializeSave(*GameManager::Instance().save).size(), 'x');
    const std::string path = (f.path / "Plain.data").string();
    for (auto _ : state) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}
BENCHMARK(BM_RawPlainWrite)->Unit(benchmark::kMillisecond);

}  // namespace
