/*
 * Loads the talent table into a catalogue with two ID lists derived from it, and answers lookups
 * by talent ID. Init builds everything in local variables and moves it into the members as its
 * last step, so the lists always belong to the catalogue beside them. Before the first successful
 * Init the members are empty, and each lookup treats its ID as unknown. Register gives the
 * registry access to the same singleton.
 */
#include "model/TalentManager.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "model/PassiveManager.h"
#include "model/ManagerTable.h"

namespace {

// The columns of table "Talent" in file order, named as its header names them.
enum class TalentColumn : int {
    // The values count from 0 and serve as column indexes, so the order must match the "Talent"
    // entry in BuildSchemas.
    TalentId, TalentName, TalentDesc, TalentLevel, AbleRandom, Passives, AbleJuexing, JuexingItemId, OtherItemId,
    OtherCount, Yuanbao
};

// Passives returns a reference, so its empty result needs an object that outlives the call.
const PassiveList kNoPassives;

}  // namespace

void TalentManager::Init() {
    const auto rows = ReadTable("Talent");
    TableReader reader("Talent");
    Catalogue datas;
    std::vector<int> initial;
    std::vector<int> juexing;
    std::vector<TableRef> refs;
    reader.ForEachRow(rows, [&](const TableRow& row) {
        auto data = std::make_shared<TalentData>();
        data->talentId = TableCell::ToInt(reader.Cell(row, TalentColumn::TalentId, "talentId"), "an integer talent ID");
        data->talentName = reader.Cell(row, TalentColumn::TalentName, "talentName");
        data->talentDesc = reader.Cell(row, TalentColumn::TalentDesc, "talentDesc");
        const int level = TableCell::ToInt(reader.Cell(row, TalentColumn::TalentLevel, "talentLevel"), "a Level 0-8");
        // Checked before the cast below, so that no number outside the grades is stored as a
        // Level.
        if (!IsValidLevel(level)) throw CellError("expected a Level 0-8, found " + std::to_string(level));
        data->talentLevel = static_cast<Level>(level);
        // Only 1 means true; any other integer reads as false without an error.
        data->ableRandom = TableCell::ToInt(reader.Cell(row, TalentColumn::AbleRandom, "ableRandom"), "an integer flag") == 1;
        const std::string& passives = reader.Cell(row, TalentColumn::Passives, "passives");
        if (passives.empty()) throw CellError("expected at least one passive, found an empty cell");
        data->Passives = PassiveManager::ParsePassives(passives, "#", "@");
        data->ableJuexing = TableCell::ToInt(reader.Cell(row, TalentColumn::AbleJuexing, "ableJuexing"), "an integer flag") == 1;
        data->juexingItemId = TableCell::ToInt(reader.Cell(row, TalentColumn::JuexingItemId, "juexingItemId"), "an integer item ID");
        data->otherItemId = TableCell::ToInt(reader.Cell(row, TalentColumn::OtherItemId, "otherItemId"), "an integer item ID");
        data->otherCount = TableCell::ToIntAtLeast(reader.Cell(row, TalentColumn::OtherCount, "otherCount"), 0, "count");
        data->yuanbao = TableCell::ToIntAtLeast(reader.Cell(row, TalentColumn::Yuanbao, "yuanbao"), 0, "amount");
        // An ID of 0 or less names no item, so it yields no reference to look up.
        if (data->juexingItemId > 0)
            refs.push_back({"Item", data->juexingItemId, "Talent", row.line, ColumnIndex(TalentColumn::JuexingItemId), "awakening item"});
        // Returns to the ID cell, since the duplicate error below concerns it and not Yuanbao,
        // which was read last.
        reader.At(TalentColumn::TalentId);
        // These values are copied out first because `data` is moved into the catalogue and must
        // not be read after that.
        const int id = data->talentId;
        const bool ableRandom = data->ableRandom;
        const bool ableJuexing = data->ableJuexing;
        if (!datas.Add(id, std::move(data))) throw CellError("talent ID " + std::to_string(id) + " is repeated");
        // Follows the successful Add, so a repeated ID does not enter the lists twice.
        if (ableRandom) initial.push_back(id);
        if (ableJuexing) juexing.push_back(id);
    });
    reader.ThrowIfFailed();
    // The stable sort keeps file order within a grade: IDs 4, 7 and 9 with grades 2, 1 and 2
    // become 7, 4, 9. Each ID was added to `datas` above, so Find succeeds; the sort must run
    // before `datas` is moved away.
    std::stable_sort(juexing.begin(), juexing.end(), [&](int a, int b) {
        return ToInt(datas.Find(a)->talentLevel) < ToInt(datas.Find(b)->talentLevel);
    });
    _talentDatas = std::move(datas);
    _initialTalentIds = std::move(initial);
    _juexingTalentIds = std::move(juexing);
    _references = std::move(refs);
}

void TalentManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<TalentManager>("Talent", TableRegistry::TalentOrder, {},
                                                  [](const TalentManager& m) { return m.TalentDatas().size(); }));
    // Asks the singleton at the time of the check, so the answer reflects the latest load.
    registry.AddCatalogue("Talent", [](int id) { return TalentManager::Instance().TalentDatas().Contains(id); });
}

int TalentManager::GetInitialTalentId(const std::vector<int>& ownedTalentIds) const {
    std::vector<int> left;
    for (int id : _initialTalentIds) {
        if (std::find(ownedTalentIds.begin(), ownedTalentIds.end(), id) == ownedTalentIds.end()) left.push_back(id);
    }
    // Returns before the draw, whose upper bound would otherwise be -1.
    if (left.empty()) return -1;
    return left[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(left.size()) - 1))];
}

bool TalentManager::HasInitialTalentId(int count) const {
    // Compares numbers only, not which talents are owned: with six initial talents, 5 gives true
    // and 6 gives false.
    return count < static_cast<int>(_initialTalentIds.size());
}

std::string TalentManager::TalentName(int talentId) const {
    auto data = _talentDatas.Find(talentId);
    return data ? data->talentName : "无";
}

std::string TalentManager::TalentNameWithColor(int talentId) const {
    auto data = _talentDatas.Find(talentId);
    if (!data) return "";
    return "<color=" + ColorManager::Instance().LevelColorHtml(data->talentLevel) + ">" + data->talentName +
           "</color>";
}

std::string TalentManager::TalentDesc(int talentId) const {
    auto data = _talentDatas.Find(talentId);
    if (!data) throw GameError("talent " + std::to_string(talentId) + " is not in the talent table");
    return data->talentDesc;
}

const PassiveList& TalentManager::Passives(int talentId) const {
    auto data = _talentDatas.Find(talentId);
    // Both choices are existing const objects, so no temporary list is returned. A reference into
    // the catalogue should not be kept across another Init, which replaces it.
    return data ? data->Passives : kNoPassives;
}

bool TalentManager::IsJuexing(int talentId) const {
    return std::find(_juexingTalentIds.begin(), _juexingTalentIds.end(), talentId) != _juexingTalentIds.end();
}
