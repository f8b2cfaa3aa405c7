// Bag operations on a full bag (200 entries of mixed kinds), the sizes the bag window works with.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/support/FixtureTables.h"

namespace {

// A game state whose bag is full of equipment, pills, props and gems of every grade.
void FullBag() {
    static bool loaded = false;
    // Tables and managers are set up once per process, while the save below is replaced on each
    // call, so no benchmark starts from a bag that another has reordered.
    if (!loaded) {
        UseFixtureTables(ModelTables());
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(11));
        ColorManager::Instance().Init();
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        loaded = true;
    }
    auto save = std::make_shared<Save>();
    save->player = std::make_shared<Player>();
    GameManager::Instance().save = save;
    const int stackable[] = {20001, 20002, 20010, 20024, 20025, 20030};
    // Entries go straight into the list, so repeated ids stay separate and the bag holds exactly
    // 200. Every third one is equipment, 67 in all; i = 1 instead creates item 20002 with 2 as the
    // second argument.
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<Item> item;
        if (i % 3 == 0) {
            item = ItemManager::Instance().CreateShopEquip(10001 + i % 6);
        } else {
            item = ItemManager::Instance().CreateNewItem(stackable[i % 6], 1 + i);
        }
        // Overwrites whatever grade the item came with, cycling through 0 to 8: i = 13 gets 4.
        item->itemLevel = static_cast<Level>(i % 9);
        save->items.push_back(item);
    }
}

void BM_ItemSort(benchmark::State& state) {
    FullBag();
    // The bag is not rebuilt between iterations, so each sort starts from the order the previous
    // one left.
    for (auto _ : state) {
        GameManager::Instance().ItemSort();
        benchmark::DoNotOptimize(GameManager::Instance().save->items.data());
    }
}
BENCHMARK(BM_ItemSort);

void BM_GetItemsAllTabs(benchmark::State& state) {
    FullBag();
    for (auto _ : state) {
        // One iteration covers eleven tabs, and the reported time is for all of them together.
        for (int tab = 0; tab <= 10; ++tab)
            benchmark::DoNotOptimize(GameManager::Instance().GetItems(static_cast<BeibaoType>(tab)));
    }
}
BENCHMARK(BM_GetItemsAllTabs);

void BM_AbleAddItemMissingStack(benchmark::State& state) {
    FullBag();
    // FullBag adds nothing with id 20013, so no stack in the bag can match.
    for (auto _ : state) benchmark::DoNotOptimize(GameManager::Instance().AbleAddItem(20013, 1));
}
BENCHMARK(BM_AbleAddItemMissingStack);

}  // namespace
