#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Gender.h"
#include "core/Level.h"
#include "core/Singleton.h"
#include "model/BattleRole.h"
#include "model/JianghuData.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/RoleData.h"
#include "model/TableCheck.h"
#include "model/WuxueData.h"

// The ten conversions from a primary attribute and its aptitude to a derived attribute.
class RoleAttrManager {
public:
    RoleAttrManager() = delete;

    static inline float _hpUp = 9.6f;
    static inline float _mpUp = 8.8f;
    static inline float _wgAtkUp = 8.4f;
    static inline float _wgDefUp = 2.1f;
    static inline float _ngAtkUp = 8.8f;
    static inline float _ngDefUp = 3.6f;
    static inline float _hitUp = 3.2f;
    static inline float _criticalUp = 1.8f;
    static inline float _dodgeUp = 2.4f;
    static inline float _actionUp = 3.2f;

    // Each is ceil((zizhi / 1000) * (coefficient * value)) in single precision.
    static int TipoToHp(int value, int zizhi);
    static int ZhenqiToMp(int value, int zizhi);
    static int LiliangToWgAtk(int value, int zizhi);
    static int NeigongToNgAtk(int value, int zizhi);
    static int TipoToWgDef(int value, int zizhi);
    static int ZhenqiToNgDef(int value, int zizhi);
    static int ShenfaToHit(int value, int zizhi);
    static int QinggongToDodge(int value, int zizhi);
    static int ShenfaToCritical(int value, int zizhi);
    static int QingtongToAction(int value, int zizhi);
    // An aptitude as a factor (value / 1000).
    static float ZizhiToAttr(int value);
    // 4 * level + 6.
    static int LevelAttrTotal(int level);
};

// The role templates ("Role"), the making of the player and of recruits, and the attribute
// pipeline that turns a role or an enemy entry into attributes, a battle value and a battle copy.
class RoleManager : public Singleton<RoleManager> {
public:
    // Loads "Role" (replacing the templates only when the whole table is sound), then the wuxing chances.
    void Init();
    // Registers the "Role" table and the IDs it names with the registry.
    static void Register(TableRegistry& registry);

    // The templates by RoleId.
    const std::map<int, std::shared_ptr<const RoleData>>& RoleDatas() const { return _roleDatas; }
    // The template of a RoleId; throws GameError when there is none.
    const RoleData& GetRoleData(int roleId) const;

    // The template's name; throws GameError for an unknown ID.
    std::string RoleName(int roleId) const;
    // The disciple's name in the colour of its aptitude grade.
    std::string RoleNameWithColor(const Dizi& dizi) const;
    // The wuxing number in the colour of grade wuxing / 2.
    std::string ZhihuiTextWithColor(int wuxing) const;
    // Percent chance of raising a disciple's wuxing from `wuxing`; 0 at the cap.
    int WuxingLevelUpRate(int wuxing) const;
    // The aptitude grade name in colour; "" outside Level1..Level9.
    std::string ZizhiName(::Level level) const;
    // Nine empty attack-move slots.
    static decltype(Role::Release) CreateRelease();
    // Six empty healing-move slots.
    static decltype(Role::RecoverRelease) CreateRecoverRelease();
    // The role's own healing-move slots.
    static const decltype(Role::RecoverRelease)& GetRecoverReleases(const Role& role);
    // Nine slots of Release starting at 9 * the weapon's art type; throws past the bar.
    decltype(Role::Release) GetReleases(const Role& role) const;
    // The art school that suits the role's weapon; 拳掌 without one.
    WuxueType GetRoleWuqiType(const Role& role) const;
    // Whether the role knows the art (inner arts are looked up among Xinfas).
    bool HasLearnedWuxue(const Role& role, int wuxueId) const;
    // The hero of a new game (UnquieID is left for the game state to give).
    std::shared_ptr<Player> CreatePlayer(const std::string& playerName, ::Gender gender, int talentId) const;
    // A recruit made from an enemy entry. Draws, in order: level; talent shuffle (i = 3, 2, 1); one
    // rate roll per candidate that finds an empty slot; the kept arts (JianghuManager::GetEnemyWuxues);
    // the current inner art when there are any; the six aptitudes.
    std::shared_ptr<Dizi> CreateDizi(const EnemyData& enemy) const;
    // The aptitude grade of a mean aptitude within a template's range.
    static ::Level GetZhiziLevel(int aveBase, int zizhiX, int zizhiY);
    // Four random +1 raises of the primaries.
    void DiziLevelUp(Dizi& dizi) const;

    // The aptitudes of a role (disciples with their wuxing bonus, others 1000).
    RoleZiZhi GetRoleZiZhi(const Role& role) const;
    // Freshly drawn aptitudes of an enemy from its template's range.
    RoleZiZhi GetRoleZiZhi(const EnemyData& enemy) const;
    // Base attributes of a role.
    RoleAttr RoleToBaseRoleAttr(const Role& role) const;
    // Base attributes of an enemy with freshly drawn aptitudes.
    RoleAttr EnemyDataToBaseAttr(const EnemyData& enemy) const;
    // Base attributes of an enemy with the given aptitudes.
    static RoleAttr EnemyDataToBaseAttr(const EnemyData& enemy, const RoleZiZhi& zizhi);
    // The role's passives summed per type: talents, equipment, current inner art.
    PassiveMap GetRolePassives(const Role& role) const;
    // The enemy's passives summed per type.
    PassiveMap GetEnemyPassives(const EnemyData& enemy) const;
    // Sums passives into the map (which changes; the sources do not).
    static void MergePassive(PassiveMap& map, const PassiveList& passives);
    static void MergePassive(PassiveMap& map, const Passive* passive);
    // The summed value of a type; 0 when absent.
    static int GetPassiveValue(const PassiveMap& map, PassiveType type);
    // Applies the passives of types 0-26 to base attributes.
    static RoleAttr WithPassivesRoleAttr(const RoleAttr& base, const RoleZiZhi& zizhi, const PassiveMap& map);
    // Full attributes of a role.
    RoleAttr RoleToAllRoleAttr(const Role& role) const;
    // Full attributes of an enemy (one fresh draw of the six aptitudes for base and raises).
    RoleAttr EnemyDataToAllRoleAttr(const EnemyData& enemy) const;
    // The battle value of a role (poison terms included).
    int BattleValue(const Role& role) const;
    // The battle value of an enemy (fresh aptitudes, no poison terms).
    int BattleValue(const EnemyData& enemy) const;
    // The battle-value sum of full attributes and passives; `withPoison` adds the role-only term.
    static int BattleValue(const RoleAttr& attr, const PassiveMap& passives, bool withPoison);
    // A lineup member's battle copy; Wuxues, Release, RecoverStrategy and CurrentXinfa stay shared.
    std::shared_ptr<BattleRole> RoleToBattleRole(const std::shared_ptr<Role>& role) const;
    // An enemy's battle copy. Draws, in order: the six aptitudes; the inner art's level; each art's
    // level in template order; one pick per filled Release slot among the attack arts left.
    std::shared_ptr<BattleRole> EnemyDataToBattleRole(const EnemyData& enemy) const;
    // IDs the loaded table names in other catalogues, with their cells.
    const std::vector<TableRef>& References() const { return _references; }
    // Adds a fault for each template piece that is not an equipment row, gem that is not a gem
    // row and inner art that is not of type 心法 (IDs missing altogether are reference faults).
    void CheckTemplates(LoadErrors& errors) const;

private:
    friend class Singleton<RoleManager>;
    friend std::default_delete<RoleManager>;
    RoleManager() = default;

    std::map<int, std::shared_ptr<const RoleData>> _roleDatas;
    std::vector<int> _wuxingRate;
    std::vector<TableRef> _references;
    std::map<int, int> _rowLines;
};
