/*
 * Reads the list of experience needed per level and answers single entries from it. Init works on
 * local copies and moves them into the members after the last check, which is why a failed load
 * leaves the earlier data usable. DetectionManager asks for the entry of the player's present
 * level before a level-up.
 */
#include "model/ExperienceManager.h"

#include <string>

#include "core/GameError.h"
#include "core/Param.h"
#include "model/TableCheck.h"
#include "model/ManagerTable.h"

namespace {

// The columns of table "Experience" in file order, named as its header names them.
enum class ExperienceColumn : int { MaxLevel, Experiences };

constexpr const char* kTable = "Experience";

// Levels 1 .. MaxLevel - 1 must each have an entry (entry 0 is never asked for).
constexpr std::size_t kNeededEntries = static_cast<std::size_t>(Param::MaxLevel);

}  // namespace

void ExperienceManager::Init() {
    const auto rows = ReadTable(kTable);
    TableReader reader(kTable);
    int maxLevel = 0;
    std::vector<int> experiences;
    bool any = false;
    // Each row replaces the whole list: the last row is the one in force.
    reader.ForEachRow(rows, [&](const TableRow& row) {
        const int level = TableCell::ToInt(reader.Cell(row, ExperienceColumn::MaxLevel, "maximum level"));
        const std::string& cell = reader.Cell(row, ExperienceColumn::Experiences, "experience list");
        std::vector<int> list;
        for (const auto& piece : TableCell::Split(cell, "#")) list.push_back(TableCell::ToInt(piece, "an integer experience"));
        maxLevel = level;
        experiences = std::move(list);
        any = true;
    });
    reader.ThrowIfFailed();
    // If Param::MaxLevel were 50, entries 0 to 49 would be needed: 49 entries fail, 50 pass, and a
    // longer list is accepted too.
    if (!any || experiences.size() < kNeededEntries) {
        const int line = rows.empty() ? 0 : rows.back().line;
        reader.Fail(line, any ? ColumnIndex(ExperienceColumn::Experiences) : -1,
                    "expected " + std::to_string(kNeededEntries) + " experience entries (levels 0 to " +
                        std::to_string(Param::MaxLevel - 1) + "), found " + std::to_string(experiences.size()));
        reader.ThrowIfFailed();
    }
    // The table's own cap is stored as read; the length check above and the level-up test in
    // DetectionManager go by Param::MaxLevel.
    _maxLevel = maxLevel;
    _experiences = std::move(experiences);
}

void ExperienceManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<ExperienceManager>(kTable, TableRegistry::ExperienceOrder, {},
                                                      [](const ExperienceManager& m) { return m.Experiences().size(); }));
}

int ExperienceManager::GetExperience(int level) const {
    // The bound is the length of the loaded list, so before a successful Init every level throws.
    if (level < 0 || static_cast<std::size_t>(level) >= _experiences.size())
        throw GameError("ExperienceManager.GetExperience: no entry for level " + std::to_string(level));
    return _experiences[static_cast<std::size_t>(level)];
}
