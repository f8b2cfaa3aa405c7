#pragma once
// A fighter for the battle-screen benches: the same middling numbers in every cell, a speed that
// orders the turns by cell, and the given health.
#include <memory>
#include <string>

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
