#pragma once
#include <string>

#include "core/Singleton.h"
#include "model/PassiveType.h"

// Passive texts, gem passives and the special-effect lines of remnant pages. Holds no state.
class PassiveManager : public Singleton<PassiveManager> {
public:
    // Nothing to load.
    void Init() {}

    // The text of one passive by its kind's form; "" for none or an unknown kind.
    static std::string GetEquipPassiveText(const Passive* passive);
    static std::string GetEquipPassiveText(const Passive& passive);
    // The texts of a list in order, joined by `symbole`.
    static std::string GetEquipPassiveText(const PassiveList& passives, const std::string& symbole);
    // Member name + "(" + value + ")"; "" for none.
    static std::string GetPassiveText(const Passive* passive);
    // Those texts joined by ",".
    static std::string GetPassiveText(const PassiveList& passives);
    // A new passive for a gem, valued from its range by `paramRangeType`.
    static Passive BaoshiToPassive(int itemId, ParamRangeType paramRangeType);
    // The plain special-effect line of a remnant page.
    static std::string ReleasePassiveText(ReleasePassiveType releasePassiveType, int value);

    // Parses a table cell of passives: entries split on `listSeparator`, each a kind and a value
    // split on `valueSeparator`. An empty cell gives an empty list; throws CellError on a bad entry.
    static PassiveList ParsePassives(const std::string& cell, const std::string& listSeparator,
                                     const std::string& valueSeparator);

private:
    friend class Singleton<PassiveManager>;
    friend std::default_delete<PassiveManager>;
    PassiveManager() = default;
};
