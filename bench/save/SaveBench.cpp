// Save and Load of a large state beside writing the same number of bytes raw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "bench/save/LargeSave.h"
#include "bench/support/ShippedTables.h"
#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "model/GameManager.h"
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
