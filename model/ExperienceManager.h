#pragma once
#include <vector>

#include "core/Singleton.h"

class TableRegistry;
struct TableRow;

// The "Experience" table: experience needed per level.
class ExperienceManager : public Singleton<ExperienceManager> {
public:
    // Loads "Experience"; on a malformed table throws TableLoadError and keeps the previous list.
    void Init();
    // Registers the "Experience" table with the start-up registry.
    static void Register(TableRegistry& registry);
    // Experience needed to rise from `level` to `level` + 1; throws GameError outside the table.
    int GetExperience(int level) const;
    // The level cap stated by the table.
    int MaxLevel() const { return _maxLevel; }
    // The whole list, entry i for level i.
    const std::vector<int>& Experiences() const { return _experiences; }

private:
    friend class Singleton<ExperienceManager>;
    friend std::default_delete<ExperienceManager>;
    ExperienceManager() = default;

    int _maxLevel = 0;
    std::vector<int> _experiences;
};
