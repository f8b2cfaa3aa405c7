#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Singleton.h"
#include "model/CatalogueMap.h"
#include "model/PassiveType.h"
#include "model/TableCheck.h"

// One talent: a named, graded bundle of passive bonuses.
class TalentData {
public:
    int talentId = 0;
    std::string talentName;
    std::string talentDesc;
    Level talentLevel = Level::Level1;
    PassiveList Passives;
    bool ableRandom = false;
    bool ableJuexing = false;
    int juexingItemId = 0;
    int otherItemId = 0;
    int otherCount = 0;
    int yuanbao = 0;
};

// The talent catalogue ("Talent"), the initial talents and the awakenable ones.
class TalentManager : public Singleton<TalentManager> {
public:
    using Catalogue = CatalogueMap<const TalentData>;

    // Loads "Talent" (replacing the catalogue only when the whole table is sound).
    void Init();
    // Registers the "Talent" table and the IDs it names with the registry.
    static void Register(TableRegistry& registry);

    // Every talent in file order.
    const Catalogue& TalentDatas() const { return _talentDatas; }
    // Awakenable IDs sorted by grade, lowest first.
    const std::vector<int>& JuexingTalentIds() const { return _juexingTalentIds; }
    // Initial IDs in file order.
    const std::vector<int>& InitialTalentIds() const { return _initialTalentIds; }

    // A uniformly random initial talent not in `ownedTalentIds`; -1 when none is left.
    int GetInitialTalentId(const std::vector<int>& ownedTalentIds) const;
    // True while `count` is below the number of initial talents.
    bool HasInitialTalentId(int count) const;
    // The name; "无" for an ID not in the catalogue.
    std::string TalentName(int talentId) const;
    // The name in its grade colour; "" for an ID not in the catalogue.
    std::string TalentNameWithColor(int talentId) const;
    // The description; throws GameError for an ID not in the catalogue.
    std::string TalentDesc(int talentId) const;
    // The talent's own passives; empty for an ID not in the catalogue.
    const PassiveList& Passives(int talentId) const;
    bool IsJuexing(int talentId) const;
    // IDs the loaded table names in other catalogues, with their cells.
    const std::vector<TableRef>& References() const { return _references; }

private:
    friend class Singleton<TalentManager>;
    friend std::default_delete<TalentManager>;
    TalentManager() = default;

    Catalogue _talentDatas;
    std::vector<int> _initialTalentIds;
    std::vector<int> _juexingTalentIds;
    std::vector<TableRef> _references;
};
