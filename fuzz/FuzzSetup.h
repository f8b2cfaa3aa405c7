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
#include "tests/support/FixtureTables.h"

inline void LoadFuzzCatalogues() {
    static const bool loaded = [] {
        UseFixtureTables(SaveTables());
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
        return true;
    }();
    (void)loaded;
}
