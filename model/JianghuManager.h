#pragma once
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Level.h"
#include "core/Singleton.h"
#include "model/JianghuData.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/TableCheck.h"

class BattleRole;
class EnemyWuxueData;

// The world catalogue: regions ("Jianghu"), areas ("Area"), sects ("Menpai"), rumours
// ("Chuanwen"), the enemies and reward pools inside the areas and the rankings roster.
class JianghuManager : public Singleton<JianghuManager> {
public:
    // Computes the battle value of an enemy entry for the roster.
    using EnemyBattleValueFn = std::function<int(const EnemyData&)>;
    // The role template's name of a RoleId; throws GameError when the template is missing.
    using RoleNameFn = std::function<std::string(int roleId)>;

    // Loads "Jianghu", "Area", "Menpai" and "Chuanwen", then sets the ticket IDs. A fault in any
    // table throws TableLoadError and leaves the previous catalogue in place.
    void Init();
    // Registers the four tables, their references and checks with the registry.
    static void Register(TableRegistry& registry);

    // Overrides how roster entries are named and valued (defaults: RoleManager). Tests only.
    void SetRosterHooks(RoleNameFn roleName, EnemyBattleValueFn battleValue);

    const std::map<int, std::shared_ptr<const JianghuData>>& JianghuDatas() const { return _jianghuDatas; }
    const std::map<int, std::shared_ptr<const AreaData>>& AreaDatas() const { return _areaDatas; }
    const std::vector<int>& JianghuList() const { return _jianghuList; }
    const std::vector<PaimingData>& JianghuRoles() const { return _jianghuRoles; }
    const std::map<int, std::vector<int>>& MenpaiRoles() const { return _menpaiRoles; }
    const std::vector<std::string>& Chuanwens() const { return _chuanwens; }
    // IDs the loaded tables name in other catalogues, with their cells.
    const std::vector<TableRef>& References() const { return _references; }
    // Number of sects loaded.
    std::size_t MenpaiCount() const { return _menpaiDatas.size(); }

    // The area record; throws GameError for an unknown ID.
    const AreaData& GetAreaData(int areaId) const;
    // The area as kind T; throws GameError when missing or of another kind.
    template <typename T>
    const T& AreaAs(int areaId) const;

    std::string GetJianghuName(int jianghuId) const;
    std::string GetAreaName(int areaId) const;
    AreaType GetAreaType(int areaId) const;
    std::string MenpaiName(int menpaiId) const;
    // The area name in its grade colour.
    std::string AreaNameWithColor(int areaId) const;
    // The region's areas sorted by enterLevel.
    std::vector<int> JianghuToAreaList(int jianghuId) const;
    // A sub-region's areas sorted by enterLevel; empty for other kinds.
    std::vector<int> AreaToAreaList(int areaId) const;
    // A dungeon's StepCount or a challenge's number of waves.
    int GetBossStep(int areaId) const;
    // True when the player's level is below the area's enterLevel.
    bool AreaIsLock(int areaId) const;
    // The ticket item of a challenge level.
    int GetChallengeItemId(int level) const;
    // The grade of a dungeon's or challenge's level; Level1 for other kinds.
    ::Level DungeonOrChallengeLevel(int areaId) const;
    // The grade of a bare level number.
    static ::Level LvToLevel(int lv);
    // The highest enemy level of the boss grid; 0 without enemies.
    static int GetDungeonLevel(const DungeonData& dungeon);
    // The highest enemy level over all waves; 0 without enemies.
    static int GetChallengeLevel(const ChallengeData& challenge);
    // The price text of a shop offer.
    std::string ShopPrice(const ShopItemData& offer) const;
    // One rumour, uniformly at random; throws GameError when there are none.
    std::string GetChuanwen() const;

    // Cell grammars (used while "Area" loads; public so they can be exercised on their own).
    // An enemy list; each non-empty entry is offered to the roster.
    std::vector<EnemyDataPtr> LoadEnemyDatas(const std::string& content);
    // Reward pools; an empty cell gives none.
    std::vector<RewardPool> LoadRewardPoolDatas(const std::string& content);
    // A boss cell: grid "^" pools "^" reputation.
    std::shared_ptr<BossData> LoadBossData(const std::string& content);
    // Offers one enemy entry to the rankings roster.
    void LoadJianghuRoles(int menpaiId, const EnemyData& enemy);

    // A uniformly random entry of a dungeon's ordinary enemies.
    EnemyDataPtr GetRandomEnemyData(int dungeonId) const;
    // The enemy's passives summed per type over talents, equipment and inner art.
    PassiveMap GetEnemyDataPassives(const EnemyData& enemy) const;
    // One template art at a rolled level 1..template level; null for null.
    std::shared_ptr<Wuxue> EnemyWuxueData2Wuxue(const EnemyWuxueData* data) const;
    // The arts a recruit keeps: rolled, shuffled, kept with falling chances.
    std::vector<std::shared_ptr<Wuxue>> GetEnemyWuxues(const EnemyData& enemy) const;
    // Sum of experience and of silver over the non-null battle roles.
    static std::pair<int, int> GetExperienceAndJinqian(std::span<const std::shared_ptr<BattleRole>> enemies);

private:
    friend class Singleton<JianghuManager>;
    JianghuManager() = default;

    // Read one table into the containers; faults are collected in `reader`.
    void LoadJianghu(TableReader& reader);
    void LoadArea(TableReader& reader);
    void LoadMenpai(TableReader& reader);
    void LoadChuanwen(TableReader& reader);
    void Refer(const std::string& catalogue, int id, const std::string& what);

    // Where the cell being read lies, for references and sect checks.
    std::string _curTable;
    int _curLine = 0;
    int _curColumn = -1;
    // Sect IDs named by enemies while "Area" loads, checked once "Menpai" is in.
    struct SectUse {
        int menpaiId;
        int line;
        int column;
    };
    std::vector<SectUse> _sectUses;

    std::map<int, std::shared_ptr<const JianghuData>> _jianghuDatas;
    std::map<int, std::shared_ptr<const AreaData>> _areaDatas;
    std::vector<int> _jianghuList;
    std::map<int, std::shared_ptr<const MenpaiData>> _menpaiDatas;
    std::vector<PaimingData> _jianghuRoles;
    std::map<int, std::vector<int>> _menpaiRoles;
    int _challengeItemId1 = 0;
    int _challengeItemId2 = 0;
    int _challengeItemId3 = 0;
    std::vector<std::string> _chuanwens;
    std::vector<TableRef> _references;

    RoleNameFn _roleName;
    EnemyBattleValueFn _battleValue;
};

template <typename T>
const T& JianghuManager::AreaAs(int areaId) const {
    const auto* typed = dynamic_cast<const T*>(&GetAreaData(areaId));
    if (!typed) throw GameError("area " + std::to_string(areaId) + " is not of the asked kind");
    return *typed;
}
