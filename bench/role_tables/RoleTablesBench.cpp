// Speed of the role, martial-art and talent tables and of the attribute pipeline on the game's data.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

namespace {

void LoadGameTables() {
    static bool loaded = false;
    if (loaded) return;
    HoloUtils::SetTextLoader([](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(std::string(JH_RESOURCES_DIR) + "/" + path + ".csv", std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    });
    ColorManager::Instance().Init();
    RegisterModelTables(TableRegistry::Instance());
    const TableReport report = TableRegistry::Instance().LoadAll();
    if (!report.Ok()) throw GameError(report.ToString());
    loaded = true;
}

std::vector<EnemyDataPtr> AllDungeonEnemies() {
    std::vector<EnemyDataPtr> enemies;
    for (const auto& [id, area] : JianghuManager::Instance().AreaDatas())
        if (const auto* dungeon = dynamic_cast<const DungeonData*>(area.get()))
            for (const auto& enemy : dungeon->EnemyDatas)
                if (enemy) enemies.push_back(enemy);
    return enemies;
}

void BM_LoadWuxueTable(benchmark::State& state) {
    LoadGameTables();
    for (auto _ : state) {
        WuxueManager::Instance().Init();
        benchmark::DoNotOptimize(WuxueManager::Instance().WuxueDatas().size());
    }
}
BENCHMARK(BM_LoadWuxueTable);

void BM_LoadRoleTable(benchmark::State& state) {
    LoadGameTables();
    for (auto _ : state) {
        RoleManager::Instance().Init();
        benchmark::DoNotOptimize(RoleManager::Instance().RoleDatas().size());
    }
}
BENCHMARK(BM_LoadRoleTable);

// One enemy battle value: an aptitude draw, the template's passives (equipment made on the fly)
// and the sum; the roster computes one per ranked enemy while the world tables load.
void BM_EnemyBattleValue(benchmark::State& state) {
    LoadGameTables();
    const auto enemies = AllDungeonEnemies();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoleManager::Instance().BattleValue(*enemies[i]));
        i = (i + 1) % enemies.size();
    }
}
BENCHMARK(BM_EnemyBattleValue);

void BM_EnemyBattleCopy(benchmark::State& state) {
    LoadGameTables();
    const auto enemies = AllDungeonEnemies();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoleManager::Instance().EnemyDataToBattleRole(*enemies[i]));
        i = (i + 1) % enemies.size();
    }
}
BENCHMARK(BM_EnemyBattleCopy);

void BM_InnerArtEffectText(benchmark::State& state) {
    LoadGameTables();
    int xinfa = 0;
    for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
        if (data->WuxueType == WuxueType::心法) xinfa = id;
    for (auto _ : state) benchmark::DoNotOptimize(WuxueManager::Instance().WuxueEffectText(xinfa, 10));
}
BENCHMARK(BM_InnerArtEffectText);

}  // namespace
