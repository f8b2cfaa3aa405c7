/*
 * Fills a shared fighter from a name, a camp, HP and MP and fixes the other stats, so fighters
 * made here start out differing only in those four arguments.
 */
#pragma once
// A fighter for battle tests: plain numbers, no passives, no arts, full HP and MP.
#include <memory>
#include <string>

#include "model/BattleRole.h"
#include "model/Records.h"

inline std::shared_ptr<BattleRole> PlainBattleRole(const std::string& name, Camp camp, int hp, int mp) {
    auto role = std::make_shared<BattleRole>();
    role->RoleName = name;
    role->Camp = camp;
    role->Level = 10;
    role->Hp = role->MaxHp = hp;
    role->Mp = role->MaxMp = mp;
    role->WgAtk = 40;
    role->NgAtk = 20;
    role->WgDef = 10;
    role->NgDef = 10;
    role->Hit = 20;
    role->Action = 10;
    // Allocated anew on each call, so filling one fighter's arts or slots leaves another's alone.
    role->Wuxues = std::make_shared<BattleRole::WuxueList>();
    role->Release = std::make_shared<BattleRole::ReleaseSlots>();
    role->RecoverStrategy = std::make_shared<RecoverStrategy>(RecoverStrategy::CreateDefault());
    return role;
}
