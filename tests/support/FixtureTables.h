#pragma once
// The table loader of the fixture-based tests: "Datas/Csv/<name>" read from a folder's <name>.csv,
// unless the test replaced that table.
#include <map>
#include <optional>
#include <string>

#include "core/HoloUtils.h"
#include "tests/support/ReadFile.h"

// Points the table loader at folder (ending in "/"), with the whole-table replacements in overrides
// (kept by reference, so tables replaced later count too); other paths give nothing.
inline void UseFixtureTables(const std::string& folder, const std::map<std::string, std::string>& overrides) {
    HoloUtils::SetTextLoader([folder, &overrides](const std::string& path) -> std::optional<std::string> {
        const std::string prefix = "Datas/Csv/";
        if (path.rfind(prefix, 0) != 0) return std::nullopt;
        const std::string name = path.substr(prefix.size());
        if (auto it = overrides.find(name); it != overrides.end()) return it->second;
        return ReadFile(folder + name + ".csv");
    });
}
