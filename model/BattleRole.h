#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Gender.h"
#include "model/BuffType.h"
#include "model/ItemData.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/WuxueData.h"

class BattleItem;

// Side of a fighter; 无 is never used for one.
enum class Camp : int {
    无 = 0,
    我方 = 1,
    敌方 = 2,
};

// One buff or debuff on a fighter: a percentage part, a flat part and the rounds left.
struct Buff {
    ::BuffType BuffType = ::BuffType::强攻;
    int PreValue = 0;
    int Value = 0;
    int Round = 0;
};

// One healer slot of a fighter with its cooldown: CurrentCd counts the owner's turns the slot still
// sits out; usable while it is 0 or less.
struct BattleRecoverWuxue {
    int WuxueId = 0;
    int CurrentCd = 0;
};

// A fighter's copy for one battle: derived numbers, HP and MP, states, move lists and grid cell.
// For a party member Wuxues, Release, RecoverStrategy and CurrentXinfa are the role's own objects.
class BattleRole {
public:
    using WuxueList = decltype(Role::Wuxues);
    using ReleaseSlots = decltype(Role::Release);

    std::string RoleName;
    ::Camp Camp = ::Camp::无;
    ::Gender Gender = ::Gender::男;
    int Level = 0;
    int Experience = 0;
    int Jinqian = 0;
    int Hp = 0;
    int MaxHp = 0;
    int Mp = 0;
    int MaxMp = 0;
    int WgAtk = 0;
    int NgAtk = 0;
    int WgDef = 0;
    int NgDef = 0;
    int Hit = 0;
    int Critical = 0;
    int CriticalDef = 0;
    int Dodge = 0;
    int Action = 0;
    int DuDef = 0;
    int Liliang = 0;
    int Tipo = 0;
    int Neigong = 0;
    int Zhenqi = 0;
    int Shenfa = 0;
    int Qingong = 0;
    bool IsMeihuoing = false;
    int RebornCount = 0;
    int KillCount = 0;
    int ReleaseIndex = 0;
    int Position = 0;
    ::WuqiType WuqiType = ::WuqiType::无;
    std::shared_ptr<Wuxue> CurrentXinfa;
    std::shared_ptr<WuxueList> Wuxues;
    std::shared_ptr<ReleaseSlots> Release;
    std::array<std::shared_ptr<BattleRecoverWuxue>, 6> RecoverRelease{};
    std::shared_ptr<::RecoverStrategy> RecoverStrategy;
    PassiveMap Passives;
    // The screen panel showing this fighter; not owned, set by the panel.
    ::BattleItem* BattleItem = nullptr;
    std::vector<std::shared_ptr<Buff>> Buffs;
    int WuqiWuxueId = 0;
    int WuqiWuxueAddition = 0;
};
