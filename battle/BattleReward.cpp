// Victory: rewards, experience and the record of the win.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleSave.h"
#include "battle/BattleText.h"
#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"

namespace br = battle_role;

namespace {
std::string Gain(const std::string& what, int value) {
    return "获得" + what + " <color=#FCFD59>" + std::to_string(value) + "</color>\n";
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Victory
// ---------------------------------------------------------------------------------------------

void BattleManager::BattleWin() {
    _lastResult = BattleResult::Win;
    // A custom battle also raises the win count, but it leaves before any loot, experience or
    // silver is worked out.
    ++_winCount;
    if (_customBattle) {
        ExitBattle();
        return;
    }
    GameManager& game = GameManager::Instance();
    const JianghuManager& world = JianghuManager::Instance();

    // Each drop is offered to the player's stock first and listed in _rewardItems only when that
    // add succeeds, so the list shows what was really received, not all that was rolled.
    for (const auto& item : CreateRewardItems(_areaId, _step)) {
        // Equipment and canye drops each get an entry of their own, even when the ID is already
        // listed, since only the plain-item branch below looks for an entry to merge with.
        if (auto equip = ItemAs<EquipItem>(item)) {
            if (game.AddEquipItem(equip)) _rewardItems.push_back(item);
        } else if (auto page = ItemAs<CanyeItem>(item)) {
            if (game.AddCanyeItem(page)) _rewardItems.push_back(item);
        } else if (game.AddItem(item->itemId, item->itemCount)) {
            // Plain items stack by ID: winning 2 and later 3 of the same item leaves one entry
            // showing 5. The stock was already given its own count through AddItem, so this sum
            // serves the list alone.
            auto same = std::find_if(_rewardItems.begin(), _rewardItems.end(),
                                     [&](const std::shared_ptr<Item>& listed) { return listed->itemId == item->itemId; });
            if (same != _rewardItems.end()) (*same)->itemCount += item->itemCount;
            else _rewardItems.push_back(item);
        }
    }

    // The whole enemy grid is passed on, empty cells included. The level adjustment on the next
    // line touches experience alone; silver is granted as computed here.
    auto [experience, jinqian] = JianghuManager::GetExperienceAndJinqian(BattleRoleList(_enemies.begin(), _enemies.end()));
    experience = GetTrueExperience(experience);
    std::string log = "<color=#FFFBB5>战斗胜利！</color>\n";
    const bool lastStep = _step == _bossStep;

    // Only these two area types log and grant experience and silver; for any other type the method
    // ends after the loot step.
    if (_areaType == ::AreaType::副本) {
        for (const auto& item : _rewardItems)
            log += "获得物品 " + ItemManager::Instance().ItemNameWithColor(item.get()) + " x " + std::to_string(item->itemCount) + "\n";
        if (experience > 0) log += Gain("经验", experience);
        if (jinqian > 0) log += Gain("银两", jinqian);
        // Stays 0 on ordinary steps and for a boss step without Boss data, so the AddShengwang
        // call below can run unconditionally.
        int shengwang = 0;
        if (lastStep) {
            game.UnLockZhaomuAreaId(_areaId);
            const auto& dungeon = world.AreaAs<DungeonData>(_areaId);
            shengwang = dungeon.Boss ? dungeon.Boss->Shengwang : 0;
            if (shengwang > 0) log += Gain("声望", shengwang);
        }
        log += "\n";
        _battleWindow->ShowLog(log, false);
        game.DistributeExperience(experience);
        game.AddJinqian(jinqian);
        game.AddShengwang(shengwang);
        // The boss step saves once all of its gains are in.
        if (lastStep) battle_save::Save();
        BattleNext();
    } else if (_areaType == ::AreaType::挑战) {
        const auto& challenge = world.AreaAs<ChallengeData>(_areaId);
        if (experience > 0) log += Gain("经验", experience);
        if (jinqian > 0) log += Gain("银两", jinqian);
        // Reputation and ingots come with the last wave only, so only that wave names them.
        if (lastStep) {
            if (challenge.Shengwang > 0) log += Gain("声望", challenge.Shengwang);
            if (challenge.Yuanbao > 0) log += Gain("元宝", challenge.Yuanbao);
        }
        log += "\n";
        _battleWindow->ShowLog(log, false);
        if (lastStep) {
            // Settling: the step machine stands still until the loot list closes (ChallengeOver).
            _isSettling = true;
            _battleWindow->Jiesuan();
            _battleWindow->GamePause();
            // Winning the last wave uses up one challenge item of that level; a level of 0 or
            // below costs nothing. The charge comes before the save, so the saved state holds both
            // the cost and the gains.
            if (challenge.ChallengeLevel > 0) game.AddItem(world.GetChallengeItemId(challenge.ChallengeLevel), -1);
            game.DistributeExperience(experience);
            game.AddJinqian(jinqian);
            game.AddShengwang(challenge.Shengwang);
            game.AddYuanbao(challenge.Yuanbao);
            battle_save::Save();
        } else {
            // Each wave's experience and silver, as its log names them, are granted when it is won.
            game.DistributeExperience(experience);
            game.AddJinqian(jinqian);
            BattleNext();
        }
    }
}

// Picks the pools for a step and rolls them; nothing is granted here, BattleWin does that. A
// challenge drops loot on its boss step alone, while a dungeon uses its own pools on ordinary
// steps and the boss's pools on the boss step. Other area types give an empty list.
std::vector<std::shared_ptr<Item>> BattleManager::CreateRewardItems(int areaId, int step) const {
    const JianghuManager& world = JianghuManager::Instance();
    const ::AreaType type = world.GetAreaType(areaId);
    // The boss step is looked up for dungeons and challenges only; the 0 for other types is never
    // compared, as they fall through to the empty result.
    const int bossStep = type == ::AreaType::副本 || type == ::AreaType::挑战 ? world.GetBossStep(areaId) : 0;
    if (type == ::AreaType::挑战) {
        if (step != bossStep) return {};
        return RewardPoolToItems(world.AreaAs<ChallengeData>(areaId).RewardPools);
    }
    if (type == ::AreaType::副本) {
        const auto& dungeon = world.AreaAs<DungeonData>(areaId);
        if (step == bossStep) return dungeon.Boss ? RewardPoolToItems(dungeon.Boss->RewardPools) : std::vector<std::shared_ptr<Item>>{};
        return RewardPoolToItems(dungeon.RewardPools);
    }
    return {};
}

// Each pool yields at most one item, and pools are rolled independently, so the result holds
// between zero and pools.size() items.
std::vector<std::shared_ptr<Item>> BattleManager::RewardPoolToItems(const std::vector<RewardPool>& pools) const {
    const ItemManager& items = ItemManager::Instance();
    const bool vip3 = GameManager::Instance().Vip3() > 0;
    std::vector<std::shared_ptr<Item>> loot;
    for (const RewardPool& pool : pools) {
        // A positive Vip3 doubles the pool's chance, for example 30 to 60. It does not alter the
        // weights that decide which entry drops.
        const int chance = vip3 ? pool.Rate * 2 : pool.Rate;
        if (!HoloUtils::IsInRate(chance) || pool.RewardDatas.empty()) continue;
        // Weighted pick by running sum: with weights 10, 30 and 60 the total is 100, and t = 35
        // passes the first entry (10 < 35) and stops at the second (40 >= 35).
        long long total = 0;
        for (const RewardData& entry : pool.RewardDatas) total += entry.Weight;
        const RewardData* chosen = nullptr;
        if (total != 0) {
            const int t = HoloUtils::Range(1, static_cast<int>(total));
            long long running = 0;
            for (const RewardData& entry : pool.RewardDatas) {
                running += entry.Weight;
                if (running >= t) {
                    chosen = &entry;
                    break;
                }
            }
        } else {
            // When the weights add up to 0 they cannot rank the entries, so one is drawn by index
            // with equal chance.
            chosen = &pool.RewardDatas[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(pool.RewardDatas.size()) - 1))];
        }
        if (!chosen) continue;
        std::shared_ptr<Item> item;
        // Only a plain item takes its Count from the entry; equipment and canye are created
        // singly.
        if (items.IsEquip(chosen->ItemId)) item = items.CreateNewEquip(chosen->ItemId);
        else if (items.IsCanye(chosen->ItemId))
            item = items.CreateNewCanye(chosen->ItemId, JianghuManager::Instance().DungeonOrChallengeLevel(_areaId));
        else item = items.CreateNewItem(chosen->ItemId, chosen->Count);
        if (item) loot.push_back(std::move(item));
    }
    return loot;
}

// Cuts experience for outlevelled fights. With an enemy average of 10, an actor average up to 13
// keeps everything, 14 or 15 keeps 80 percent, and 16 or more keeps 20 percent. Fractions round
// up, so 101 becomes 81 or 21.
int BattleManager::GetTrueExperience(int experience) const {
    const int a = ActorAvgLevel();
    const int b = EnemyAvgLevel();
    if (a <= b + 3) return experience;
    if (a > b + 5) return br::Ceil(static_cast<float>(experience) * 0.2f);
    return br::Ceil(static_cast<float>(experience) * 0.8f);
}

namespace {
// Integer average over the occupied cells, fallen roles included, since Hp is not checked. Levels
// 10 and 11 give 10; an empty grid gives 0 instead of dividing by zero.
int AvgLevel(const BattleGrid& grid) {
    int sum = 0;
    int count = 0;
    for (const auto& role : grid) {
        if (!role) continue;
        sum += role->Level;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}
}  // namespace

int BattleManager::ActorAvgLevel() const { return AvgLevel(_actors); }
int BattleManager::EnemyAvgLevel() const { return AvgLevel(_enemies); }
