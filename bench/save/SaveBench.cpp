// Save and Load of a large state beside writing the same number of bytes raw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "platform/DataFolder.h"
#include "platform/Memory.h"

namespace {

// The benchmarks run with the allocator set as the game sets it at start-up.
const bool kGameMemory = (platform::KeepFreedMemory(), true);

std::shared_ptr<EquipItem> BigEquip(int n) {
    auto e = std::make_shared<EquipItem>();
    e->itemId = 10001 + n % 7;
    e->itemLevel = static_cast<Level>(n % 9);
    e->itemCount = 1;
    e->equipType = static_cast<EquipType>(n % 8);
    for (int k = 0; k < 4; ++k) e->defaultPassives.push_back({static_cast<PassiveType>(k), n + k});
    for (int k = 0; k < 3; ++k) e->randomPassives.push_back({static_cast<PassiveType>(4 + k), n * 2 + k});
    for (int k = 0; k < 2; ++k) e->identifyPassives.push_back({static_cast<PassiveType>(8 + k), k});
    for (int k = 0; k < 5; ++k) {
        if (k % 2 == 1) {
            e->slots.push_back(nullptr);
        } else {
            auto s = std::make_shared<Slot>();
            s->itemId = 20024;
            s->passive = {static_cast<PassiveType>(5), 9};
            e->slots.push_back(s);
        }
    }
    e->qianghuaLevel = n % 12;
    return e;
}

template <typename R>
void Outfit(R& r, int n) {
    r.UnquieID = "role-" + std::to_string(n);
    r.RoleName = "弟子" + std::to_string(n);
    r.Level = 30 + n;
    r.Wuqi = BigEquip(n);
    r.Fangju = BigEquip(n + 1);
    r.RecoverStrategy = RecoverStrategy::CreateDefault();
    for (int k = 0; k < 6; ++k) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = 5001 + k;
        w->level = 1 + k;
        r.Wuxues.push_back(w);
    }
    for (int k = 0; k < 2; ++k) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = 5007 + k;
        w->level = 5;
        w->WuxueType = WuxueType::心法;
        r.Xinfas.push_back(w);
    }
    r.CurrentXinfa = r.Xinfas[0];
    r.Release = {5001, 5002, 5003, 0, 0, 0, 0, 0, 0};
}

std::shared_ptr<Save> LargeSave() {
    auto s = std::make_shared<Save>();
    s->openId = "bench";
    s->player = std::make_shared<Player>();
    Outfit(*s->player, 0);
    for (int i = 0; i < 30; ++i) {
        auto d = std::make_shared<Dizi>();
        Outfit(*d, i + 1);
        s->dizis.push_back(d);
    }
    for (int i = 0; i < 200; ++i) s->items.push_back(BigEquip(i));
    for (int i = 0; i < 4; ++i) {
        auto art = std::make_shared<ReleaseWuxueData>();
        art->wuxueId = 100000 + i;
        art->wuxueName = "自创" + std::to_string(i);
        art->WuxueCategory = WuxueCategory::招式;
        for (int l = 0; l < 10; ++l) art->ReleaseWuxueStages.push_back({l, l * 2, 0, 5, RangeType::行});
        art->ReleaseWuxueEffects = {{BuffType::强攻, 30, 10, 2, false}};
        s->customReleaseDatas.emplace(art->wuxueId, art);
    }
    s->zhenfaRoles[4] = s->player;
    for (int i = 0; i < 4; ++i) s->zhenfaRoles[static_cast<std::size_t>(i)] = s->dizis[static_cast<std::size_t>(i)];
    s->juexingTalentIds = {1, 2, 3};
    return s;
}

struct BenchFolder {
    BenchFolder() {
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
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Instance().Load());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    auto s = LargeSave();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SerializeSave(*s));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    const std::string bytes = SaveManager::SerializeSave(*LargeSave());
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
