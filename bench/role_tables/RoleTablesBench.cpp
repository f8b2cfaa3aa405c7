// Speed of the role, martial-art and talent tables and of the attribute pipeline on the game's data.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/ShippedTables.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

namespace {

std::vector<EnemyDataPtr> AllDungeonEnemies() {
    std::vector<EnemyDataPtr> enemies;
    for (const auto& [id, area] : JianghuManager::Instance().AreaDatas())
        if (const auto* dungeon = dynamic_cast<const DungeonData*>(area.get()))
            for (const auto& enemy : dungeon->EnemyDatas)
                if (enemy) enemies.push_back(enemy);
    return enemies;
}

void BM_LoadWuxueTable(benchmark::State& state) {
    LoadShippedTables();
    for (auto _ : state) {
        WuxueManager::Instance().Init();
        benchmark::DoNotOptimize(WuxueManager::Instance().WuxueDatas().size());
    }
}
BENCHMARK(BM_LoadWuxueTable);

void BM_LoadRoleTable(benchmark::State& state) {
    LoadShippedTables();
    for (auto _ : state) {
        RoleManager::Instance().Init();
        benchmark::DoNotOptimize(RoleManager::Instance().RoleDatas().size());
    }
}
BENCHMARK(BM_LoadRoleTable);

// Measures `work` on each dungeon enemy of the shipped tables in turn, one per iteration.
template <typename Work>
void OverDungeonEnemies(benchmark::State& state, Work work) {
    LoadShippedTables();
    const auto enemies = AllDungeonEnemies();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(*enemies[i]));
        i = (i + 1) % enemies.size();
    }
}

// One enemy battle value: an aptitude draw, the template's passives (equipment made on the fly)
// and the sum; the roster computes one per ranked enemy while the world tables load.
void BM_EnemyBattleValue(benchmark::State& state) {
    OverDungeonEnemies(state, [](const EnemyData& enemy) { return RoleManager::Instance().BattleValue(enemy); });
}
BENCHMARK(BM_EnemyBattleValue);

void BM_EnemyBattleCopy(benchmark::State& state) {
    OverDungeonEnemies(state,
                       [](const EnemyData& enemy) { return RoleManager::Instance().EnemyDataToBattleRole(enemy); });
}
BENCHMARK(BM_EnemyBattleCopy);

void BM_XinfaEffectText(benchmark::State& state) {
    LoadShippedTables();
    int xinfa = 0;
    for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
        if (data->WuxueType == WuxueType::心法) xinfa = id;
    for (auto _ : state) benchmark::DoNotOptimize(WuxueManager::Instance().WuxueEffectText(xinfa, 10));
}
BENCHMARK(BM_XinfaEffectText);

}  // namespace
