#pragma once
// The game's shipped tables, loaded once per bench process through the table registry.
#include <string>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "model/TableCheck.h"
#include "tests/support/ReadFile.h"

// Loads every model table from the shipped Resources; throws GameError with the report on a fault.
inline void LoadShippedTables() {
    static bool loaded = false;
    if (loaded) return;
    HoloUtils::SetTextLoader([](const std::string& path) { return ReadFile(std::string(JH_RESOURCES_DIR) + "/" + path + ".csv"); });
    ColorManager::Instance().Init();
    RegisterModelTables(TableRegistry::Instance());
    const TableReport report = TableRegistry::Instance().LoadAll();
    if (!report.Ok()) throw GameError(report.ToString());
    loaded = true;
}
