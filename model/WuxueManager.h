#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Singleton.h"
#include "model/BuffType.h"
#include "model/CatalogueMap.h"
#include "model/ItemData.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/TableCheck.h"
#include "model/WuxueData.h"

// The martial-arts catalogue: the "Wuxue" table plus the player-made arts of the current save,
// the per-level lookups, and every text that describes an art.
class WuxueManager : public Singleton<WuxueManager> {
public:
    using Catalogue = CatalogueMap<WuxueData>;

    // Loads "Wuxue" (replacing the catalogue only when the whole table is sound) and creates the
    // empty level-up table of player-made inner arts.
    void Init();
    // Registers the "Wuxue" table and the IDs it names with the registry.
    static void Register(TableRegistry& registry);
    // Parses one "Wuxue" table text into a catalogue; throws TableLoadError listing every fault.
    static Catalogue ParseTable(const std::vector<TableRow>& rows, std::vector<TableRef>* refs = nullptr,
                                std::map<int, int>* lines = nullptr);
    // The number of levels a definition describes (its stage list or inner-art entries).
    static std::size_t LevelCount(const WuxueData& data);

    // The catalogue in table order, then player-made arts in the order they joined.
    const Catalogue& WuxueDatas() const { return _wuxueDatas; }
    // The definition of an ID; throws GameError when the catalogue lacks it.
    const WuxueData& GetWuxueData(int wuxueId) const;

    // A new learned art at level 1 (its identity string is not set here).
    std::shared_ptr<Wuxue> CreateWuxue(int wuxueId) const;
    // The art's school.
    WuxueType GetWuxueType(int wuxueId) const;
    // The art's grade; Level1 for an ID not in the catalogue.
    ::Level WuxueLevel(int wuxueId) const;
    // True when the art is present and at the top level.
    static bool IsMaxLevel(const Wuxue* wuxue);
    // The cost of raising the art from `level`.
    const WuxueLevelUpStage& GetWuxueLevelUpStage(int wuxueId, int level) const;
    // MP cost at a level; 0 for an inner art.
    int GetConsume(int wuxueId, int level) const;
    // Range at a level; 单点 for an inner art.
    RangeType WuxueRangeType(int wuxueId, int level) const;
    // Range of a learned art at its level.
    RangeType GetRangeType(const Wuxue& wuxue) const;
    // Cooldown of a heal or purify art; 0 otherwise.
    int GetCd(int wuxueId) const;
    // Heal value of a heal art's stage; 0 otherwise.
    int RecoverValue(int wuxueId, int level) const;
    // Poison damage of an attack art's stage; 0 otherwise.
    int DuDamage(int wuxueId, int level) const;
    // Outer and inner damage of an attack art's stage; zeros for none or another kind.
    ::WuxueDamage WuxueDamage(const Wuxue* wuxue) const;
    // 复活 for a reviving heal art, 解除异常 for a purify art, else 治疗.
    RecoverPriorityType GetRecoverPriorityType(int wuxueId) const;
    // True for a heal art that revives.
    bool IsReborn(int wuxueId) const;
    // True for a purify art.
    bool IsPurify(int wuxueId) const;
    // The purify art's own states list; empty for other kinds.
    std::vector<::BuffType> PurifyReleaseWuxueBuffTypes(int wuxueId) const;
    // Copies of an attack art's effects with the given IsSelf; empty for 0 and other kinds.
    std::vector<ReleaseWuxueEffect> ReleaseWuxueBuffTypes(int wuxueId, bool isSelf) const;
    // Copies of an attack art's special effects; empty for 0 and other kinds.
    std::vector<ReleasePassive> ReleaseWuxuePassives(int wuxueId) const;
    // An attack art's own special effects; empty for other kinds.
    const std::vector<ReleasePassive>& GetReleasePassives(const Wuxue& wuxue) const;
    // An attack art's own effects; empty for other kinds.
    const std::vector<ReleaseWuxueEffect>& GetReleaseWuxueEffects(const Wuxue& wuxue) const;
    // Value of the first special effect of that type; 0 when none.
    int ReleasePassiveValue(const Wuxue& wuxue, ReleasePassiveType releasePassiveType) const;
    // The inner art's passives of levels 1..level; empty for none.
    PassiveList XinfaPassives(const Wuxue* wuxue) const;
    PassiveList XinfaPassives(int wuxueId, int level) const;
    // Those passives summed per type in first-appearance order.
    PassiveMap XinfaMergePassive(int wuxueId, int level) const;
    // Levels (1-based) whose inner-art entry is present.
    std::vector<int> XinfaHasLevels(int wuxueId) const;
    // The definition as that kind, or null (also for an unknown ID).
    std::shared_ptr<XinfaWuxueData> GetXinfaData(int wuxueId) const;
    std::shared_ptr<ReleaseWuxueData> GetReleaseData(int wuxueId) const;
    // The weapon kind a school needs.
    static ::WuqiType GetWuqiType(WuxueType wuxueType);
    // The default healer settings.
    static RecoverStrategy DefaultRecoverStrategy();
    // True for 0 and for player-made IDs.
    static bool IsCustomWuxue(int wuxueId);

    // The name; "" for an ID not in the catalogue.
    std::string WuxueName(int wuxueId) const;
    // The name in its grade colour; "" for an ID not in the catalogue.
    std::string WuxueNameWithColor(int wuxueId) const;
    // Appends WuxueNameWithColor(wuxueId) to out (nothing for an unknown art).
    void AppendWuxueNameWithColor(std::string& out, int wuxueId) const;
    // Name and level under one colour tag; "" for none.
    std::string WuxueNameWithColorAndLv(const Wuxue* wuxue) const;
    // "Lv" + level, or "LvMax" at the top level.
    static std::string LvText(const Wuxue& wuxue);
    // One-character school tag; "无" outside the schools.
    static std::string WuxueTypeShortName(WuxueType wuxueType);
    // The multi-line effect text of an art at a level.
    std::string WuxueEffectText(int wuxueId, int level) const;
    // One buff line of an art's effect text.
    static std::string ReleaseWuxueEffectText(const ReleaseWuxueEffect& effect, WuxueCategory wuxueCategory);
    // One special-effect line of an attack art's effect text.
    static std::string ReleasePassiveText(const ReleasePassive& releasePassive);
    // Always "".
    static std::string GetWuxueText(const Wuxue* wuxue);

    // The ID the next player-made art of the save receives.
    static int GetCustomWuxueId(const Save& save);
    // Allowance of player-made moves of the save.
    static int CustomReleaseCount(const Save& save);
    // Allowance of player-made inner arts of the save.
    static int CustomXinfaCount(const Save& save);
    // Adds the definition to the catalogue and to the save's dictionary of its type;
    // throws GameError when the ID is already in the catalogue or the save.
    void AddCustomWuxueData(Save& save, int wuxueId, std::shared_ptr<WuxueData> wuxueData);
    // Removes a player-made ID from the catalogue; table IDs and absent IDs change nothing.
    void RemoveCustomData(int wuxueId);
    // Puts the save's player-made definitions into the catalogue; throws GameError on an ID clash.
    void LoadCustomWuxueData(const Save& save);
    // Experience a player-made art costs: always 0.
    static int GetCustomWuxueExperience(const Wuxue* wuxue);
    // The level-up stage of a player-made inner art made from item `itemId`; throws while the
    // level-up table has no entry.
    const WuxueLevelUpStage& CustomXinfaLevelUpState(int itemId, int level) const;
    // Level-up stages of a player-made inner art of that grade (a copy; empty when none are known).
    std::vector<WuxueLevelUpStage> CreateXinfaLevelUpStages(::Level level) const;
    // Per-level entries of a player-made inner art made from a remnant page: none yet. Throws
    // GameError when the item is not in the catalogue.
    std::vector<std::shared_ptr<XinfaWuxueEffect>> CreateXinfaStages(int canyeItemId) const;
    // A new player-made inner art named xinfaName, of the grade of item itemId; not added to the
    // catalogue (the caller adds it under its own player-made ID).
    std::shared_ptr<XinfaWuxueData> CreateXinfaWuxueData(int wuxueId, int itemId, int canyeItemId,
                                                         const std::string& xinfaName) const;
    // A copy of attack art wuxueId named wuxueName: its school, its level-up experience (no manuals)
    // and its stages without poison. Not added to the catalogue, whose ID it would collide with.
    std::shared_ptr<ReleaseWuxueData> CreateReleaseWuxueData(int wuxueId, const std::string& wuxueName) const;
    // The manual of a 总纲 page of that grade: none.
    static int WuxueZhonggangId(::Level level);
    // IDs the loaded table names in other catalogues, with their cells.
    const std::vector<TableRef>& References() const { return _references; }

private:
    friend class Singleton<WuxueManager>;
    friend std::default_delete<WuxueManager>;
    WuxueManager() = default;

    Catalogue _wuxueDatas;
    std::map<::Level, std::vector<WuxueLevelUpStage>> _zonggangLevelUpStageDatas;
    std::vector<TableRef> _references;
    std::map<int, int> _rowLines;
};
