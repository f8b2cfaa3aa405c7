#pragma once
// Shared set-up of the save fuzz targets: the small catalogues of the save tests, so that the
// cloud form's checks see known and unknown IDs.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/HoloUtils.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

inline void LoadFuzzCatalogues() {
    static const bool loaded = [] {
        HoloUtils::SetTextLoader([](const std::string& path) -> std::optional<std::string> {
            const std::string prefix = "Datas/Csv/";
            if (path.rfind(prefix, 0) != 0) return std::nullopt;
            std::ifstream in(std::string(JH_SOURCE_DIR) + "/tests/save/fixtures/" + path.substr(prefix.size()) + ".csv",
                             std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream ss;
            ss << in.rdbuf();
            return ss.str();
        });
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
        return true;
    }();
    (void)loaded;
}
