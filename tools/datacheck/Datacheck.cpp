/*
 * Judges the configuration tables by loading them through the registry and gathering the faults in
 * one report. The item check works on loaded items, so it runs after the load, while the header
 * check adds its findings at the front. Both must be in the report before the columns are named,
 * the text is written and the exit code is taken.
 */
#include "tools/datacheck/Datacheck.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "engine/Resources.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/TableCheck.h"
#include "model/TableSchema.h"

namespace {

// Equipment rows whose pieces may come out identifiable with no random bonus to draw: the game
// refuses to identify such a piece, so the row is a fault of the table.
void CheckIdentifiableEquipment(LoadErrors& errors) {
    constexpr int kParamColumn = ColumnIndex(ItemColumn::Param);
    const auto& datas = ItemManager::Instance().ItemDatas();
    for (const TableRow& row : ReadTable("Item")) {
        if (row.cells.empty()) continue;
        const int id = std::atoi(row.cells[ColumnIndex(ItemColumn::ItemId)].c_str());
        const auto it = datas.find(id);
        // Ids that didn't load and items that aren't equipment both end as null and are passed
        // over.
        const auto* equip = it == datas.end() ? nullptr : ItemDataAs<EquipItemData>(it->second.get());
        if (equip && equip->EquipRandomPassiveRanges.empty())
            errors.push_back({"Item", row.line, kParamColumn,
                              "equipment " + std::to_string(id) +
                                  " has an empty random passive list, so an identifiable piece would have nothing to draw"});
    }
}

}  // namespace

void RegisterGameTables(TableRegistry& registry) {
    RegisterModelTables(registry);
    BuffManager::Register(registry);
}

int RunDatacheck(const std::string& resourcesFolder, TableRegistry& registry, std::ostream& out) {
    // Must be set before LoadAll, which reads its tables through this loader. The folder is
    // captured by value, as the loader stays installed after this function returns.
    HoloUtils::SetTextLoader([resourcesFolder](const std::string& path) { return engine::Resources::LoadTextBelow(resourcesFolder, path); });
    ColorManager::Instance().Init();
    TableReport report = registry.LoadAll();
    // Without a loaded Item table there are no items to look up, so the extra check is skipped.
    const bool itemsLoaded = std::any_of(report.counts.begin(), report.counts.end(),
                                         [](const TableReport::Count& c) { return c.table == "Item"; });
    if (itemsLoaded) CheckIdentifiableEquipment(report.errors);
    LoadErrors headers = CheckTableHeaders();
    report.errors.insert(report.errors.begin(), headers.begin(), headers.end());
    // Runs last so that the faults added above get their column names too.
    NameColumns(report.errors);
    out << report.ToString();
    return report.Ok() ? 0 : 1;
}
