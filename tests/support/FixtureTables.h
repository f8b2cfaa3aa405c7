#pragma once
// The table loader of the fixture-based tests: "Datas/Csv/<name>" gives the text of table <name>
// of a test group's set, unless the test replaced that table.
#include <map>
#include <optional>
#include <string>

#include "core/HoloUtils.h"
#include "tests/support/FixtureWorlds.h"

// Points the table loader at `tables`, with the whole-table replacements in overrides (kept by
// reference, so tables replaced later count too, unless null); other paths give nothing.
inline void UseFixtureTables(FixtureTables tables, const std::map<std::string, std::string>* overrides = nullptr) {
    HoloUtils::SetTextLoader([tables = std::move(tables), overrides](const std::string& path) -> std::optional<std::string> {
        const std::string prefix = "Datas/Csv/";
        if (path.rfind(prefix, 0) != 0) return std::nullopt;
        const std::string name = path.substr(prefix.size());
        if (overrides)
            if (auto it = overrides->find(name); it != overrides->end()) return it->second;
        if (auto it = tables.find(name); it != tables.end()) return it->second;
        return std::nullopt;
    });
}
