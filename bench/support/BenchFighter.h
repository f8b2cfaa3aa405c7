#pragma once
// Fighters for the battle-screen benches: the same middling numbers in every cell, a speed that
// orders the turns by cell, and the given health; and a nine-against-nine battle of them.
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "model/BattleRole.h"
#include "model/Records.h"

inline std::shared_ptr<BattleRole> BenchFighter(const std::string& name, Camp camp, int cell, int hp) {
    auto role = std::make_shared<BattleRole>();
    role->RoleName = name;
    role->Camp = camp;
    role->Gender = cell % 2 ? Gender::女 : Gender::男;
    role->Level = 30;
    role->Hp = role->MaxHp = hp;
    role->Mp = role->MaxMp = 300;
    role->WgAtk = 120;
    role->NgAtk = 60;
    role->WgDef = 30;
    role->NgDef = 20;
    role->Hit = 60;
    role->Dodge = 20;
    role->Critical = 20;
    role->Action = 10 + cell;
    role->Wuxues = std::make_shared<BattleRole::WuxueList>();
    role->Release = std::make_shared<BattleRole::ReleaseSlots>();
    role->RecoverStrategy = std::make_shared<RecoverStrategy>(RecoverStrategy::CreateDefault());
    return role;
}

// Starts a battle of nine 侠 against nine 敌, cell by cell from fighter(name, camp, cell), outside any
// area, and shows the battle screen.
template <typename Make>
void BeginBenchBattle(Make fighter) {
    BattleGrid actors{};
    BattleGrid enemies{};
    for (int i = 0; i < 9; ++i) {
        actors[static_cast<std::size_t>(i)] = fighter("侠" + std::to_string(i), Camp::我方, i);
        enemies[static_cast<std::size_t>(i)] = fighter("敌" + std::to_string(i), Camp::敌方, i);
    }
    BattleManager::Instance().BeginCustomBattle(actors, enemies);
    BattleManager::Instance().View().Show("", true);
}
