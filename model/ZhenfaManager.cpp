/*
 * Parses table "Zhenfa" into read-only formation records keyed by ID and answers name lookups from
 * them. Init builds a local map row by row and moves it into the member only as its last step, so
 * a failed load leaves the previous formations in place. Register hands the table to the registry,
 * with a callback that reports how many formations are loaded.
 */
#include "model/ZhenfaManager.h"

#include "model/PassiveManager.h"
#include "model/ManagerTable.h"

namespace {

// The columns of table "Zhenfa" in file order, named as its header names them.
enum class ZhenfaColumn : int { ZhenfaId, ZhenfaName, Desc, Level, Positions, Passives, ImportantPassives };

}  // namespace

void ZhenfaManager::Init() {
    const auto rows = ReadTable("Zhenfa");
    TableReader reader("Zhenfa");
    std::map<int, std::shared_ptr<const ZhenfaData>> datas;
    reader.ForEachRow(rows, [&](const TableRow& row) {
        auto data = std::make_shared<ZhenfaData>();
        data->zhenfaId = TableCell::ToInt(reader.Cell(row, ZhenfaColumn::ZhenfaId, "zhenfaId"), "an integer formation ID");
        data->zhenfaName = reader.Cell(row, ZhenfaColumn::ZhenfaName, "zhenfaName");
        data->desc = reader.Cell(row, ZhenfaColumn::Desc, "desc");
        const int level = TableCell::ToInt(reader.Cell(row, ZhenfaColumn::Level, "level"), "a Level 0-8");
        if (!IsValidLevel(level)) throw CellError("expected a Level 0-8, found " + std::to_string(level));
        data->level = static_cast<Level>(level);
        const std::string& positions = reader.Cell(row, ZhenfaColumn::Positions, "positions");
        if (positions.empty()) throw CellError("expected at least one position, found an empty cell");
        // Positions are separated by "#" and their fields by "@": "1@3@0#0@0@-1" gives an
        // important 棍 position for 男, then an ordinary one with 无 for both type and gender. Fields
        // past the third are ignored.
        for (const auto& piece : TableCell::Split(positions, "#")) {
            const auto parts = TableCell::SplitAtLeast(piece, "@", 3, "a position");
            ZhenfaPosition position;
            position.isImportant = TableCell::ToInt(parts[0], "an integer flag") > 0;
            const int type = TableCell::ToInt(parts[1], "a position type 0-7");
            if (!IsEnumValue<ZhenfaPositionType>(type)) throw CellError("expected a position type 0-7, found " + std::to_string(type));
            position.zhenfaPositionType = static_cast<ZhenfaPositionType>(type);
            const int gender = TableCell::ToInt(parts[2], "a position gender -1-1");
            if (gender < -1 || gender > 1)
                throw CellError("expected a position gender -1-1, found " + std::to_string(gender));
            position.gender = static_cast<ZhenfaGender>(gender);
            data->ZhenfaPositions.push_back(position);
        }
        const std::string& passives = reader.Cell(row, ZhenfaColumn::Passives, "passives");
        if (passives.empty()) throw CellError("expected at least one passive, found an empty cell");
        data->Passives = PassiveManager::ParsePassives(passives, "#", "@");
        // Unlike the passives above, this cell is not checked for being empty here.
        data->ImportantPassives = PassiveManager::ParsePassives(reader.Cell(row, ZhenfaColumn::ImportantPassives, "important passives"), "#", "@");
        // The last cell read was the important passives, so the reader goes back to the ID column
        // before a repeated ID is reported.
        reader.At(ZhenfaColumn::ZhenfaId);
        // The ID is copied first because data is moved into the map, and the message below still
        // needs it.
        const int id = data->zhenfaId;
        if (!datas.emplace(id, std::move(data)).second)
            throw CellError("formation ID " + std::to_string(id) + " is repeated");
    });
    reader.ThrowIfFailed();
    _zhenfaDatas = std::move(datas);
}

void ZhenfaManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<ZhenfaManager>("Zhenfa", TableRegistry::ZhenfaOrder, {},
                                                  [](const ZhenfaManager& m) { return m.ZhenfaDatas().size(); }));
}

std::string ZhenfaManager::ZhenfaName(int zhenfaId) const {
    auto it = _zhenfaDatas.find(zhenfaId);
    // Returns a copy, so the text stays valid after a later Init replaces the records.
    return it == _zhenfaDatas.end() ? "" : it->second->zhenfaName;
}
