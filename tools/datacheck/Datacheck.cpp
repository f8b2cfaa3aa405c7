#include "tools/datacheck/Datacheck.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "model/TableCheck.h"

void RegisterGameTables(TableRegistry& registry) {
    RegisterModelTables(registry);
    BuffManager::Register(registry);
}

int RunDatacheck(const std::string& resourcesFolder, TableRegistry& registry, std::ostream& out) {
    HoloUtils::SetTextLoader([resourcesFolder](const std::string& path) -> std::optional<std::string> {
        for (const char* ext : {".csv", ".txt", ""}) {
            std::ifstream in(resourcesFolder + "/" + path + ext, std::ios::binary);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return std::nullopt;
    });
    ColorManager::Instance().Init();
    const TableReport report = registry.LoadAll();
    out << report.ToString();
    return report.Ok() ? 0 : 1;
}
