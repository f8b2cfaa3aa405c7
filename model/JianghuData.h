#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumRange.h"
#include "core/Level.h"
#include "model/ItemData.h"
#include "core/Gender.h"
#include "model/Records.h"

// Kind of an area row.
enum class AreaType : int {
    区域 = 0,
    副本 = 1,
    店铺 = 2,
    挑战 = 3,
    工坊 = 4,
};
template <>
struct EnumBounds<AreaType> {
    static constexpr AreaType first = AreaType::区域;
    static constexpr AreaType last = AreaType::工坊;
};

// Member name as text; "" outside the enumeration.
std::string AreaTypeName(AreaType value);

// One enemy entry: a role template reference plus its numbers.
class EnemyData {
public:
    int RoleId = 0;
    // The sect; 0 or less for none.
    int MenpaiId = 0;
    // Not set by the table; battle copies take the template's gender.
    ::Gender Gender{};
    int Level = 0;
    int Experience = 0;
    int Jinqian = 0;
    // Flat HP added to the base HP.
    int DefaultHp = 0;
    int Liliang = 0;
    int Tipo = 0;
    int Neigong = 0;
    int Zhenqi = 0;
    int Shenfa = 0;
    int Qinggong = 0;
};

using EnemyDataPtr = std::shared_ptr<const EnemyData>;

// One challenge wave as a 3×3 grid, positions 0-8 row by row; null is an empty position.
class EnemiesData {
public:
    EnemyDataPtr EnemyData1, EnemyData2, EnemyData3, EnemyData4, EnemyData5, EnemyData6, EnemyData7,
        EnemyData8, EnemyData9;

    // The entry at grid position 0-8 (null when empty).
    const EnemyDataPtr& At(int position) const;
    EnemyDataPtr& At(int position);
};

// One choice of a reward pool.
class RewardData {
public:
    int ItemId = 0;
    int Count = 0;
    // Relative weight within the pool.
    int Weight = 0;
};

// One independent drop: a Rate percent chance of one weighted choice.
class RewardPool {
public:
    std::vector<RewardData> RewardDatas;
    int Rate = 0;
};

// The boss step of a dungeon: entry i stands at grid position i (null leaves it empty).
class BossData {
public:
    std::vector<EnemyDataPtr> EnemyDatas;
    std::vector<RewardPool> RewardPools;
    int Shengwang = 0;
};

// A region of the world tab.
class JianghuData {
public:
    int jianghuId = 0;
    std::string jianghuName;
    ::Level level = ::Level::Level1;
    // Player level needed to enter.
    int enterLevel = 0;
    std::vector<int> areaIds;
};

// Base of the five area kinds; the kind is told by areaType.
class AreaData {
public:
    virtual ~AreaData() = default;

    int areaId = 0;
    std::string areaName;
    AreaType areaType = AreaType::区域;
    ::Level level = ::Level::Level1;
    // Order key of the area lists.
    int enterLevel = 0;
};

// A sub-region holding other areas.
class AreaAreaData : public AreaData {
public:
    std::vector<int> areaIds;
};

// A dungeon fought step by step; the last step is the boss.
class DungeonData : public AreaData {
public:
    // Shown level and the grade of its manual-page rewards.
    int DungeonLevel = 0;
    // The pool an ordinary step draws from; every entry is an enemy.
    std::vector<EnemyDataPtr> EnemyDatas;
    int minCount = 0;
    int maxCount = 0;
    std::vector<RewardPool> RewardPools;
    // The number of the boss step.
    int StepCount = 0;
    std::shared_ptr<const BossData> Boss;
    // Reputation price of recruiting here; above 0 recruiting opens once the boss is beaten.
    int ZhaomuShengwang = 0;
    // Entry item; 0 or less means free entry.
    int ItemId = 0;
};

// One shop offer.
class ShopItemData {
public:
    int ItemId = 0;
    ::PriceType PriceType = ::PriceType::银两;
    int Price = 0;
    // The paying item when PriceType is 物品.
    int NeedItemId = 0;
};

// A shop.
class ShopData : public AreaData {
public:
    std::vector<ShopItemData> ShopItemDatas;
};

// A challenge: a fixed series of waves.
class ChallengeData : public AreaData {
public:
    // Read and kept; no rule uses it.
    int ItemId = 0;
    // Shown level; above 0 a ticket is needed.
    int ChallengeLevel = 0;
    std::vector<EnemiesData> EnemiesDatas;
    std::vector<RewardPool> RewardPools;
    int Shengwang = 0;
    int Yuanbao = 0;
    std::string ChallengeDesc;
};

// One workshop recipe.
class MakeItemData {
public:
    int MakeItemId = 0;
    std::vector<MakeNeedItem> NeedItems;
    int NeedJinqian = 0;
    ::PriceType PriceType = ::PriceType::银两;
};

// A workshop.
class MakeData : public AreaData {
public:
    std::vector<MakeItemData> MakeItemDatas;
};

// A sect that enemies belong to.
class MenpaiData {
public:
    int MenpaiId = 0;
    std::string MenpaiName;
};
