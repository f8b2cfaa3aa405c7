/*
 * Turns the rows of table "Wuxue" into typed art definitions, keeps them in one catalogue keyed by
 * art ID, and answers from it what an art costs, covers, deals, grants and shows as text. Init has
 * to fill the catalogue before lookups make sense; player-made arts from a save then join the same
 * catalogue, so the same getters serve both. Answers that depend on the kind of art go through As,
 * which picks the concrete class, and those that depend on a level go through StageAt. Bad cells
 * raise CellError while parsing, and failed lookups raise GameError.
 */
#include "model/WuxueManager.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/Param.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/ManagerTable.h"

namespace {

// The columns of table "Wuxue" in file order, named as its header names them.
enum class WuxueColumn : int { WuxueId, WuxueName, WuxueLevel, WuxueType, WuxueCategory, LevelUp, Param };

// These empty lists outlive every call, so getters that return a reference have something to refer
// to when the art is not an attack move.
const std::vector<ReleasePassive> kNoReleasePassives;
const std::vector<ReleaseWuxueEffect> kNoReleaseWuxueEffects;

// Both bounds are inclusive. The caller repeats them in the wording of what, because that text
// goes straight into the message: with "a range type 0-4", 0 and 4, the cell "7" gives "expected a
// range type 0-4, found 7".
int IntIn(const std::string& text, const std::string& what, int min, int max) {
    const int value = TableCell::ToInt(text, what);
    if (value < min || value > max) throw CellError("expected " + what + ", found " + std::to_string(value));
    return value;
}

// The limits repeat the first and last values of RangeType, so a new member needs them widened
// here, in the text as well as in the numbers.
RangeType ParseRange(const std::string& text) {
    return static_cast<RangeType>(IntIn(text, "a range type 0-4", 0, 4));
}

// The check comes before the cast because a cast accepts integers that name no member, and these
// would otherwise enter the definition unnoticed.
BuffType ParseBuffType(const std::string& text) {
    const int value = TableCell::ToInt(text, "a buff type");
    if (!IsBuffType(value)) throw CellError("expected a buff type, found " + std::to_string(value));
    return static_cast<BuffType>(value);
}

// "@"-separated stage entries, each split on "$" into at least `fields` values.
std::vector<std::vector<std::string>> StageEntries(const std::string& field, std::size_t fields,
                                                   const std::string& what) {
    // An art without stages would make StageAt throw for any level asked of it later, so the empty
    // list is refused here, where the cell is still known.
    if (field.empty()) throw CellError("expected a non-empty stage list, found an empty field");
    std::vector<std::vector<std::string>> entries;
    // The position of an entry is its level. With fields = 5, "100$50$0$20$1@120$60$0$25$1" yields
    // two entries of five values, the first for level 1 and the second for level 2.
    for (const auto& entry : TableCell::Split(field, "@"))
        entries.push_back(TableCell::SplitAtLeast(entry, "$", fields, what));
    return entries;
}

// Unlike a stage list, an empty field is accepted here and means the art applies no states. In
// "3$50$20$2$1" the values are buff type 3, a 50 percent chance, value 20, two rounds, and the
// caster's side.
std::vector<ReleaseWuxueEffect> ParseEffects(const std::string& field) {
    std::vector<ReleaseWuxueEffect> effects;
    if (field.empty()) return effects;
    for (const auto& entry : TableCell::Split(field, "@")) {
        const auto v = TableCell::SplitAtLeast(entry, "$", 5, "a buff effect");
        ReleaseWuxueEffect effect;
        effect.BuffType = ParseBuffType(v[0]);
        effect.Rate = TableCell::ToInt(v[1], "an effect rate");
        effect.Value = TableCell::ToInt(v[2], "an effect value");
        effect.Round = TableCell::ToInt(v[3], "an effect round count");
        // Any positive number sets the flag; 0 and negative numbers leave the effect on the other
        // side.
        effect.IsSelf = TableCell::ToInt(v[4], "an IsSelf flag") > 0;
        effects.push_back(effect);
    }
    return effects;
}

// The definition as that kind, or null. Every kind is a final class, so the exact dynamic type
// decides, which costs less than a dynamic_cast in the rules called on every hit.
template <typename Kind>
const Kind* As(const WuxueData& data) {
    // The exact type comparison below would miss an object of a class derived from Kind, so a Kind
    // that could be derived from does not compile.
    static_assert(std::is_final_v<Kind>);
    // typeid sees the real class of the object because WuxueData has a virtual destructor.
    // Equality proves the static_cast correct, and the pointer returned refers to data itself
    // without owning it.
    return typeid(data) == typeid(Kind) ? static_cast<const Kind*>(&data) : nullptr;
}

// The definition as the kind its category names; a definition of another kind is a data fault.
template <typename Kind>
const Kind& AsKind(const WuxueData& data) {
    // The category is an ordinary field, set separately from the choice of class, so code that
    // branches on the category still has to confirm the class before it reads members of that
    // kind.
    const auto* kind = As<Kind>(data);
    if (!kind)
        throw GameError("martial art " + std::to_string(data.wuxueId) + " is not of the kind its category " +
                        WuxueCategoryName(data.WuxueCategory) + " names");
    return *kind;
}

// Levels count from 1 and vector entries from 0: with ten stages, level 1 reads entry 0, level 10
// reads entry 9, and levels 0 and 11 throw. The reference points into the vector passed in and
// lasts no longer than its element.
template <typename Stage>
const Stage& StageAt(const std::vector<Stage>& stages, int level, int wuxueId) {
    // The test against 1 must come first; a negative level converted to std::size_t would become a
    // huge number.
    if (level < 1 || static_cast<std::size_t>(level) > stages.size())
        throw GameError("martial art " + std::to_string(wuxueId) + " has no stage for level " + std::to_string(level));
    return stages[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// Works on its arguments alone and changes no manager state. Both refs and lines are optional
// outputs: a null pointer skips that record, and the parsed catalogue is the same either way.
WuxueManager::Catalogue WuxueManager::ParseTable(const std::vector<TableRow>& rows, std::vector<TableRef>* refs,
                                                 std::map<int, int>* lines) {
    TableReader reader("Wuxue");
    Catalogue datas;
    reader.ForEachRow(rows, [&](const TableRow& row) {
        const int id = TableCell::ToInt(reader.Cell(row, WuxueColumn::WuxueId, "wuxueId"), "an integer art ID");
        const std::string& name = reader.Cell(row, WuxueColumn::WuxueName, "wuxueName");
        const int level = IntIn(reader.Cell(row, WuxueColumn::WuxueLevel, "wuxueLevel"), "a Level 0-8", 0, 8);
        const int type = IntIn(reader.Cell(row, WuxueColumn::WuxueType, "WuxueType"), "a WuxueType 0-8", 0, 8);
        const int category = TableCell::ToInt(reader.Cell(row, WuxueColumn::WuxueCategory, "WuxueCategory"), "an integer category");
        const std::string& stagesCell = reader.Cell(row, WuxueColumn::LevelUp, "level-up stages");
        if (stagesCell.empty()) throw CellError("expected at least one level-up stage, found an empty cell");
        std::vector<WuxueLevelUpStage> levelUps;
        // This cell nests its separators differently from the parameter cell: "#" parts the stages
        // and "@" the two values. "100@5001#200@5002" means that leaving level 1 takes 100
        // experience and manual 5001, and leaving level 2 takes 200 experience and manual 5002.
        for (const auto& entry : TableCell::Split(stagesCell, "#")) {
            const auto parts = TableCell::SplitAtLeast(entry, "@", 2, "a level-up stage");
            WuxueLevelUpStage stage;
            stage.experience = TableCell::ToInt(parts[0], "a level-up experience");
            stage.mijiId = TableCell::ToInt(parts[1], "a manual item ID");
            levelUps.push_back(stage);
        }
        // A row with a category outside 0-3 is dropped without an error, though its earlier cells
        // have been parsed by then and can still fail. For the rows that go on, one case of the
        // switch below is sure to match, so data is set when the shared fields are filled in.
        if (category < 0 || category > 3) return;

        // Slots and battle rules read an art's kind from its school.
        const auto school = static_cast<WuxueType>(type);
        const auto kind = static_cast<WuxueCategory>(category);
        // School 8 takes only category 3, school 6 takes 1 or 2, and the remaining schools take
        // only 0. A row with type 1 and category 1 is therefore refused, while type 6 with
        // category 1 passes.
        const bool paired = school == WuxueType::心法   ? kind == WuxueCategory::心法
                            : school == WuxueType::医术 ? kind == WuxueCategory::治疗 || kind == WuxueCategory::净化
                                                        : kind == WuxueCategory::招式;
        // The last cell read was the level-up one, so the reader is pointed back at the category
        // column before the mismatch is reported.
        reader.At(WuxueColumn::WuxueCategory);
        if (!paired)
            throw CellError("expected a category that fits WuxueType " + std::to_string(type) + ", found " +
                            std::to_string(category));

        // The layout of this cell depends on the category, so it is taken apart only inside the
        // matching case.
        const std::string& params = reader.Cell(row, WuxueColumn::Param, "parameters");
        std::shared_ptr<WuxueData> data;
        switch (static_cast<WuxueCategory>(category)) {
            case WuxueCategory::招式: {
                // Three sections parted by "#": stages, applied states, special effects. The last
                // two may be empty, but their separators must still be there to make up the three
                // fields.
                const auto f = TableCell::SplitAtLeast(params, "#", 3, "attack parameters");
                auto art = std::make_shared<ReleaseWuxueData>();
                for (const auto& v : StageEntries(f[0], 5, "an attack stage")) {
                    ReleaseWuxueStage stage;
                    stage.wgDamage = TableCell::ToInt(v[0], "an outer damage");
                    stage.ngDamage = TableCell::ToInt(v[1], "an inner damage");
                    stage.duDamage = TableCell::ToInt(v[2], "a poison damage");
                    stage.conumse = TableCell::ToInt(v[3], "an MP cost");
                    stage.RangeType = ParseRange(v[4]);
                    art->ReleaseWuxueStages.push_back(stage);
                }
                art->ReleaseWuxueEffects = ParseEffects(f[1]);
                // An attack move need not have special effects; an empty section leaves the list
                // empty.
                if (!f[2].empty()) {
                    for (const auto& entry : TableCell::Split(f[2], "@")) {
                        const auto v = TableCell::SplitAtLeast(entry, "$", 2, "a special effect");
                        ReleasePassive passive;
                        passive.ReleasePassiveType =
                            static_cast<ReleasePassiveType>(TableCell::ToInt(v[0], "a special-effect type"));
                        passive.Value = TableCell::ToInt(v[1], "a special-effect value");
                        art->ReleasePassives.push_back(passive);
                    }
                }
                data = art;
                break;
            }
            case WuxueCategory::治疗: {
                // Five sections parted by "#": stages, applied states, the percent flag, the
                // revival flag and the cooldown. The last three are single numbers, so they hold
                // for the art at all its levels.
                const auto f = TableCell::SplitAtLeast(params, "#", 5, "healing parameters");
                auto art = std::make_shared<RecoverReleaseWuxueData>();
                for (const auto& v : StageEntries(f[0], 3, "a healing stage")) {
                    RecoverReleaseWuxueStage stage;
                    stage.RecoverValue = TableCell::ToInt(v[0], "a heal value");
                    stage.Conumse = TableCell::ToInt(v[1], "an MP cost");
                    stage.RangeType = ParseRange(v[2]);
                    art->RecoverReleaseWuxueStages.push_back(stage);
                }
                art->ReleaseWuxueEffects = ParseEffects(f[1]);
                art->IsPre = TableCell::ToInt(f[2], "an IsPre flag") > 0;
                art->IsReborn = TableCell::ToInt(f[3], "an IsReborn flag") > 0;
                art->Cd = TableCell::ToInt(f[4], "a cooldown");
                data = art;
                break;
            }
            case WuxueCategory::净化: {
                // Three sections parted by "#": stages, cooldown, removed states. The cooldown
                // stands before the state list here, whereas a healing art has it last.
                const auto f = TableCell::SplitAtLeast(params, "#", 3, "purifying parameters");
                auto art = std::make_shared<PurifyReleaseWuxueData>();
                for (const auto& v : StageEntries(f[0], 2, "a purifying stage")) {
                    PurifyReleaseWuxueStage stage;
                    stage.Conumse = TableCell::ToInt(v[0], "an MP cost");
                    stage.RangeType = ParseRange(v[1]);
                    art->PurifyReleaseWuxueStages.push_back(stage);
                }
                art->Cd = TableCell::ToInt(f[1], "a cooldown");
                // An empty section is accepted and leaves an art that names no state to remove.
                if (!f[2].empty())
                    for (const auto& piece : TableCell::Split(f[2], "@")) art->BuffTypes.push_back(ParseBuffType(piece));
                data = art;
                break;
            }
            case WuxueCategory::心法: {
                auto art = std::make_shared<XinfaWuxueData>();
                // Each section belongs to the level given by its position, and there is no minimum
                // count at this point; the check added in Register reports inner arts with too few
                // levels.
                for (const auto& field : TableCell::Split(params, "#")) {
                    if (field.empty()) {
                        // The null entry holds the place of a level without bonuses. With sections
                        // A, empty, B, the bonuses of B belong to level 3; skipping the empty one
                        // would move them down to level 2.
                        art->xinfaWuxueEffects.push_back(nullptr);
                        continue;
                    }
                    auto effect = std::make_shared<XinfaWuxueEffect>();
                    effect->Passives = PassiveManager::ParsePassives(field, "@", "$");
                    art->xinfaWuxueEffects.push_back(std::move(effect));
                }
                data = art;
                break;
            }
        }
        // The fields shared by all kinds are filled in once, after the switch, whichever class was
        // created.
        data->wuxueId = id;
        data->wuxueName = name;
        data->wuxueLevel = static_cast<Level>(level);
        data->WuxueType = static_cast<WuxueType>(type);
        data->WuxueCategory = static_cast<WuxueCategory>(category);
        data->wuxueLevelUpStages = std::move(levelUps);
        // References are only collected here, with row and column, and not resolved. A manual ID
        // of 0 or less is not recorded as a reference to an item. The loop reads the stages
        // through data because levelUps has just been moved from.
        if (refs) {
            for (const auto& stage : *data->wuxueLevelUpStages)
                if (stage.mijiId > 0) refs->push_back({"Item", stage.mijiId, "Wuxue", row.line, ColumnIndex(WuxueColumn::LevelUp), "level-up manual"});
        }
        // Moves the reader's position back to the ID column, so that the range and repeat errors
        // below are reported against it.
        reader.At(WuxueColumn::WuxueId);
        // IDs from Param::CustomStartNumber upwards are kept for player-made arts, and
        // IsCustomWuxue counts 0 among those too. A table art in either place would be taken for a
        // custom one and could be removed by RemoveCustomData.
        if (id <= 0 || id >= Param::CustomStartNumber)
            throw CellError("expected an art ID from 1 to " + std::to_string(Param::CustomStartNumber - 1) +
                            ", found " + std::to_string(id));
        // A repeated ID is an error and does not replace the earlier art. The row line is stored
        // only after a successful Add, so it belongs to the row whose definition is in the
        // catalogue.
        if (!datas.Add(id, std::move(data))) throw CellError("art ID " + std::to_string(id) + " is repeated");
        if (lines) (*lines)[id] = row.line;
    });
    // Stands between the row loop and the return, so the caller receives a catalogue only if this
    // call does not throw.
    reader.ThrowIfFailed();
    return datas;
}

// Parsing goes into local variables first, so a throw from ParseTable leaves the previous
// catalogue, references and lines as they were. A successful run replaces the whole catalogue,
// player-made arts included, so LoadCustomWuxueData has to follow Init, and references to
// definitions should not be kept across it.
void WuxueManager::Init() {
    std::vector<TableRef> refs;
    std::map<int, int> lines;
    Catalogue datas = ParseTable(ReadTable("Wuxue"), &refs, &lines);
    _wuxueDatas = std::move(datas);
    _references = std::move(refs);
    _rowLines = std::move(lines);
    _zonggangLevelUpStageDatas.clear();
}

void WuxueManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<WuxueManager>("Wuxue", TableRegistry::WuxueOrder, {},
                                                 [](const WuxueManager& m) { return m.WuxueDatas().size(); }));
    // Asks the singleton for the catalogue at the moment of the call, so it sees the result of the
    // latest Init.
    registry.AddCatalogue("Wuxue", [](int id) { return WuxueManager::Instance().WuxueDatas().Contains(id); });
    registry.AddCheck("martial arts reach the top level", [](LoadErrors& errors) {
        const auto& wm = WuxueManager::Instance();
        for (const auto& [id, data] : wm.WuxueDatas()) {
            // Player-made arts have no table row to report and may have fewer levels than a full
            // art.
            if (IsCustomWuxue(id)) continue;
            auto line = wm._rowLines.find(id);
            const int at = line == wm._rowLines.end() ? 0 : line->second;
            const std::size_t levelUps = data->wuxueLevelUpStages ? data->wuxueLevelUpStages->size() : 0;
            // Climbing to the top level takes one step fewer than there are levels. If
            // Param::wuxueLevelMax were 10, an art with 9 level-up stages would pass and one with
            // 8 would be reported.
            if (levelUps + 1 < static_cast<std::size_t>(Param::wuxueLevelMax))
                errors.push_back({"Wuxue", at, ColumnIndex(WuxueColumn::LevelUp),
                                  "art " + std::to_string(id) + " has " + std::to_string(levelUps) +
                                      " level-up stages, fewer than the " + std::to_string(Param::wuxueLevelMax - 1) +
                                      " a full art needs"});
            // Here all levels count, since the art is also used at its top level. For an inner
            // art, null entries count as well, because they are levels that merely grant nothing.
            const std::size_t levels = LevelCount(*data);
            if (levels < static_cast<std::size_t>(Param::wuxueLevelMax))
                errors.push_back({"Wuxue", at, ColumnIndex(WuxueColumn::Param),
                                  "art " + std::to_string(id) + " has " + std::to_string(levels) +
                                      " level entries, fewer than the " + std::to_string(Param::wuxueLevelMax) +
                                      " a full art needs"});
        }
    });
}

// The answer depends on the class of the definition and not on its category field; a definition of
// none of the four kinds counts as having no levels.
std::size_t WuxueManager::LevelCount(const WuxueData& data) {
    if (auto* a = As<ReleaseWuxueData>(data)) return a->ReleaseWuxueStages.size();
    if (auto* a = As<RecoverReleaseWuxueData>(data)) return a->RecoverReleaseWuxueStages.size();
    if (auto* a = As<PurifyReleaseWuxueData>(data)) return a->PurifyReleaseWuxueStages.size();
    if (auto* a = As<XinfaWuxueData>(data)) return a->xinfaWuxueEffects.size();
    return 0;
}

// The strict lookup behind most getters here: an unknown ID throws, whereas WuxueLevel and
// WuxueName fall back to a default. The catalogue keeps the definition, so do not hold the
// reference across Init or RemoveCustomData.
const WuxueData& WuxueManager::GetWuxueData(int wuxueId) const {
    const WuxueData* data = _wuxueDatas.Get(wuxueId);
    if (!data) throw GameError("martial art " + std::to_string(wuxueId) + " is not in the catalogue");
    return *data;
}

// Makes a new learned copy that starts at level 1. The ID is checked through GetWuxueType, so an
// unknown art throws and no instance is handed out.
std::shared_ptr<Wuxue> WuxueManager::CreateWuxue(int wuxueId) const {
    auto wuxue = std::make_shared<Wuxue>();
    wuxue->wuxueId = wuxueId;
    wuxue->level = 1;
    wuxue->WuxueType = GetWuxueType(wuxueId);
    return wuxue;
}

WuxueType WuxueManager::GetWuxueType(int wuxueId) const { return GetWuxueData(wuxueId).WuxueType; }

// Tolerates an unknown ID and answers with the lowest grade, the same one a fresh definition
// starts with. This is the grade of the art itself, not the level a character has reached in it.
Level WuxueManager::WuxueLevel(int wuxueId) const {
    const WuxueData* data = _wuxueDatas.Get(wuxueId);
    return data ? data->wuxueLevel : Level::Level1;
}

// A null art is not at the top, so callers may pass an empty slot.
bool WuxueManager::IsMaxLevel(const Wuxue* wuxue) { return wuxue && wuxue->level >= Param::wuxueLevelMax; }

// The level is the one being left, so level 1 reads the first stage. A full table art may have
// just one stage fewer than its levels, in which case asking at the top level throws; test
// IsMaxLevel first.
const WuxueLevelUpStage& WuxueManager::GetWuxueLevelUpStage(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (!data.wuxueLevelUpStages)
        throw GameError("martial art " + std::to_string(wuxueId) + " has no level-up stages");
    return StageAt(*data.wuxueLevelUpStages, level, wuxueId);
}

int WuxueManager::GetConsume(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    // Attack arts first: they are asked on every release, and a kind that does not match costs more.
    if (auto* release = As<ReleaseWuxueData>(data))
        return StageAt(release->ReleaseWuxueStages, level, wuxueId).conumse;
    if (auto* purify = As<PurifyReleaseWuxueData>(data))
        return StageAt(purify->PurifyReleaseWuxueStages, level, wuxueId).Conumse;
    if (auto* recover = As<RecoverReleaseWuxueData>(data))
        return StageAt(recover->RecoverReleaseWuxueStages, level, wuxueId).Conumse;
    // Inner arts carry no cost, so they answer 0 whatever the level; the other kinds throw when
    // the level has no stage.
    return 0;
}

// Range is stored per level, so the same art can cover more cells as it rises.
RangeType WuxueManager::WuxueRangeType(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (auto* release = As<ReleaseWuxueData>(data))
        return StageAt(release->ReleaseWuxueStages, level, wuxueId).RangeType;
    if (auto* purify = As<PurifyReleaseWuxueData>(data))
        return StageAt(purify->PurifyReleaseWuxueStages, level, wuxueId).RangeType;
    if (auto* recover = As<RecoverReleaseWuxueData>(data))
        return StageAt(recover->RecoverReleaseWuxueStages, level, wuxueId).RangeType;
    // Inner arts have no range of their own; this value is only a neutral answer for them.
    return RangeType::单点;
}

RangeType WuxueManager::GetRangeType(const Wuxue& wuxue) const { return WuxueRangeType(wuxue.wuxueId, wuxue.level); }

// The cooldown is one number per art, which is why no level is asked for. Attack and inner arts
// report 0.
int WuxueManager::GetCd(int wuxueId) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (auto* purify = As<PurifyReleaseWuxueData>(data)) return purify->Cd;
    if (auto* recover = As<RecoverReleaseWuxueData>(data)) return recover->Cd;
    return 0;
}

// The number alone does not tell whether it is life points or a percentage; that depends on the
// IsPre flag of the art. Kinds other than healing give 0.
int WuxueManager::RecoverValue(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (auto* recover = As<RecoverReleaseWuxueData>(data))
        return StageAt(recover->RecoverReleaseWuxueStages, level, wuxueId).RecoverValue;
    return 0;
}

// Poison damage has its own getter because WuxueDamage fills in only the outer and inner parts.
int WuxueManager::DuDamage(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (auto* release = As<ReleaseWuxueData>(data))
        return StageAt(release->ReleaseWuxueStages, level, wuxueId).duDamage;
    return 0;
}

::WuxueDamage WuxueManager::WuxueDamage(const Wuxue* wuxue) const {
    ::WuxueDamage damage;
    // A null art and an art that is not an attack move both give the default-constructed damage;
    // an ID missing from the catalogue still throws.
    if (!wuxue) return damage;
    if (auto* release = As<ReleaseWuxueData>(GetWuxueData(wuxue->wuxueId))) {
        const auto& stage = StageAt(release->ReleaseWuxueStages, wuxue->level, wuxue->wuxueId);
        damage.WgAtk = stage.wgDamage;
        damage.NgAtk = stage.ngDamage;
    }
    return damage;
}

// A healing art that can revive is ranked under revival even though it also has a heal value.
// Attack and inner arts end at the last line and are ranked as healing, so the result does not
// prove that an art can heal.
RecoverPriorityType WuxueManager::GetRecoverPriorityType(int wuxueId) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    if (auto* recover = As<RecoverReleaseWuxueData>(data))
        return recover->IsReborn ? RecoverPriorityType::复活 : RecoverPriorityType::治疗;
    if (As<PurifyReleaseWuxueData>(data)) return RecoverPriorityType::解除异常;
    return RecoverPriorityType::治疗;
}

bool WuxueManager::IsReborn(int wuxueId) const {
    auto* recover = As<RecoverReleaseWuxueData>(GetWuxueData(wuxueId));
    // The pointer test comes first because it is null for arts of the other kinds, which then
    // answer false.
    return recover && recover->IsReborn;
}

bool WuxueManager::IsPurify(int wuxueId) const {
    return As<PurifyReleaseWuxueData>(GetWuxueData(wuxueId)) != nullptr;
}

// Returns a copy that the caller may change; arts that do not purify give an empty list.
std::vector<BuffType> WuxueManager::PurifyReleaseWuxueBuffTypes(int wuxueId) const {
    if (auto* purify = As<PurifyReleaseWuxueData>(GetWuxueData(wuxueId))) return purify->BuffTypes;
    return {};
}

// Picks the states for one side only: true gives those for the caster's side, false the rest, both
// in table order. Healing arts hold states as well, but this getter reads attack moves and returns
// an empty list for them.
std::vector<ReleaseWuxueEffect> WuxueManager::ReleaseWuxueBuffTypes(int wuxueId, bool isSelf) const {
    std::vector<ReleaseWuxueEffect> effects;
    // ID 0 stands for no art and no table row can have it, so it is answered before the lookup,
    // which throws on unknown IDs.
    if (wuxueId == 0) return effects;
    if (auto* release = As<ReleaseWuxueData>(GetWuxueData(wuxueId))) {
        for (const auto& effect : release->ReleaseWuxueEffects)
            if (effect.IsSelf == isSelf) effects.push_back(effect);
    }
    return effects;
}

// The copying counterpart of GetReleasePassives; it also accepts ID 0 as no art, which that one
// passes on to the lookup.
std::vector<ReleasePassive> WuxueManager::ReleaseWuxuePassives(int wuxueId) const {
    if (wuxueId == 0) return {};
    if (auto* release = As<ReleaseWuxueData>(GetWuxueData(wuxueId))) return release->ReleasePassives;
    return {};
}

// Returns a reference to avoid copying the list, so it must not be kept after the art leaves the
// catalogue.
const std::vector<ReleasePassive>& WuxueManager::GetReleasePassives(const Wuxue& wuxue) const {
    if (auto* release = As<ReleaseWuxueData>(GetWuxueData(wuxue.wuxueId)))
        return release->ReleasePassives;
    return kNoReleasePassives;
}

// Both sides are mixed in this list, so the caller has to look at IsSelf; ReleaseWuxueBuffTypes
// does that filtering at the price of a copy.
const std::vector<ReleaseWuxueEffect>& WuxueManager::GetReleaseWuxueEffects(const Wuxue& wuxue) const {
    if (auto* release = As<ReleaseWuxueData>(GetWuxueData(wuxue.wuxueId)))
        return release->ReleaseWuxueEffects;
    return kNoReleaseWuxueEffects;
}

// The first match decides and repeats are not added up: values 10 and 5 of the same type give 10.
// A result of 0 can mean either that the effect is absent or that its value is 0.
int WuxueManager::ReleasePassiveValue(const Wuxue& wuxue, ReleasePassiveType releasePassiveType) const {
    for (const auto& passive : GetReleasePassives(wuxue))
        if (passive.ReleasePassiveType == releasePassiveType) return passive.Value;
    return 0;
}

PassiveList WuxueManager::XinfaPassives(const Wuxue* wuxue) const {
    if (!wuxue) return {};
    return XinfaPassives(wuxue->wuxueId, wuxue->level);
}

// Bonuses add up over the levels: at level 3 the result holds the passives of levels 1, 2 and 3,
// in that order and with repeats kept. Level 0 or below, or an art of another kind, gives an empty
// list.
PassiveList WuxueManager::XinfaPassives(int wuxueId, int level) const {
    PassiveList passives;
    auto* xinfa = As<XinfaWuxueData>(GetWuxueData(wuxueId));
    if (!xinfa || level <= 0) return passives;
    for (int lv = 1; lv <= level; ++lv) {
        // Each level on the way must have an entry, so a level above the last one throws; a null
        // entry exists and is merely skipped.
        const auto& effect = StageAt(xinfa->xinfaWuxueEffects, lv, wuxueId);
        if (effect) passives.insert(passives.end(), effect->Passives.begin(), effect->Passives.end());
    }
    return passives;
}

// XinfaPassives lists the bonuses level by level; this passes the whole list through PassiveMap,
// and the effect text is built from that result.
PassiveMap WuxueManager::XinfaMergePassive(int wuxueId, int level) const {
    PassiveMap map;
    map.Merge(XinfaPassives(wuxueId, level));
    return map;
}

std::vector<int> WuxueManager::XinfaHasLevels(int wuxueId) const {
    std::vector<int> levels;
    if (auto* xinfa = As<XinfaWuxueData>(GetWuxueData(wuxueId))) {
        // Turns positions back into levels: with entries present, null, present the result is 1
        // and 3.
        for (std::size_t i = 0; i < xinfa->xinfaWuxueEffects.size(); ++i)
            if (xinfa->xinfaWuxueEffects[i]) levels.push_back(static_cast<int>(i) + 1);
    }
    return levels;
}

// Unlike the throwing getters, gives null both for an unknown ID and for an art of another kind,
// so the caller must test it. The result shares ownership and keeps the definition alive after it
// leaves the catalogue.
std::shared_ptr<XinfaWuxueData> WuxueManager::GetXinfaData(int wuxueId) const {
    return std::dynamic_pointer_cast<XinfaWuxueData>(_wuxueDatas.Find(wuxueId));
}

std::shared_ptr<ReleaseWuxueData> WuxueManager::GetReleaseData(int wuxueId) const {
    return std::dynamic_pointer_cast<ReleaseWuxueData>(_wuxueDatas.Find(wuxueId));
}

WuqiType WuxueManager::GetWuqiType(WuxueType wuxueType) {
    switch (wuxueType) {
        case WuxueType::拳掌: return WuqiType::拳;
        case WuxueType::剑术: return WuqiType::剑;
        case WuxueType::刀法: return WuqiType::刀;
        case WuxueType::棍法: return WuqiType::棍;
        case WuxueType::奇门: return WuqiType::奇门;
        case WuxueType::暗器: return WuqiType::暗器;
        // Medicine, poison and inner arts have no weapon and share this answer with values outside
        // the enum.
        default: return WuqiType::无;
    }
}

RecoverStrategy WuxueManager::DefaultRecoverStrategy() {
    RecoverStrategy strategy;
    strategy.RecoverPre = 90;
    strategy.RecoverConsumeType = RecoverConsumeType::更少内力;
    // The order here is not the order of the enum, which starts with revival, so the list cannot
    // be replaced by a walk over its members.
    strategy.RecoverPriorityTypes = {RecoverPriorityType::治疗, RecoverPriorityType::复活, RecoverPriorityType::解除异常};
    return strategy;
}

// Has to agree with the ID check in ParseTable, which refuses exactly the IDs that count as custom
// here, along with negative ones.
bool WuxueManager::IsCustomWuxue(int wuxueId) { return wuxueId == 0 || wuxueId >= Param::CustomStartNumber; }

// ---- texts ----

std::string WuxueManager::WuxueName(int wuxueId) const {
    // An unknown ID gives an empty name instead of an exception, so a screen can show an empty
    // place.
    const WuxueData* data = _wuxueDatas.Get(wuxueId);
    return data ? data->wuxueName : "";
}

std::string WuxueManager::WuxueNameWithColor(int wuxueId) const {
    std::string name;
    AppendWuxueNameWithColor(name, wuxueId);
    return name;
}

// Writes to the end of the caller's string, which spares a temporary when a longer text is put
// together. For an unknown ID the string stays as it was, without an empty pair of colour tags.
void WuxueManager::AppendWuxueNameWithColor(std::string& out, int wuxueId) const {
    const WuxueData* data = _wuxueDatas.Get(wuxueId);
    if (!data) return;
    out.append("<color=").append(ColorManager::Instance().LevelColorHtml(data->wuxueLevel)).append(">");
    out.append(data->wuxueName).append("</color>");
}

std::string WuxueManager::WuxueNameWithColorAndLv(const Wuxue* wuxue) const {
    // Only a missing art gives an empty text; an ID that is not in the catalogue throws here,
    // unlike in WuxueNameWithColor.
    if (!wuxue) return "";
    const WuxueData& data = GetWuxueData(wuxue->wuxueId);
    return "<color=" + ColorManager::Instance().LevelColorHtml(data.wuxueLevel) + ">" + data.wuxueName + " " +
           LvText(*wuxue) + "</color>";
}

std::string WuxueManager::LvText(const Wuxue& wuxue) {
    // Level 3 shows as "Lv3", and a level equal to Param::wuxueLevelMax as "LvMax".
    return "Lv" + (wuxue.level == Param::wuxueLevelMax ? std::string("Max") : std::to_string(wuxue.level));
}

std::string WuxueManager::WuxueTypeShortName(WuxueType wuxueType) {
    // Indexed by the numeric value of WuxueType, so the order must follow the enum. A new school
    // needs a name here and a higher limit in the test below, which keeps other values from
    // reading outside the array.
    static const char* const names[] = {"拳", "剑", "刀", "棍", "奇", "暗", "医", "毒", "心"};
    const int value = static_cast<int>(wuxueType);
    return value >= 0 && value <= 8 ? names[value] : "无";
}

// The category chooses the layout, and AsKind then confirms the class before its members are read.
// For the three kinds with stages, a level without one throws before any text is returned.
std::string WuxueManager::WuxueEffectText(int wuxueId, int level) const {
    const WuxueData& data = GetWuxueData(wuxueId);
    const ColorManager& colors = ColorManager::Instance();
    if (data.WuxueCategory == WuxueCategory::招式) {
        const auto& art = AsKind<ReleaseWuxueData>(data);
        const auto& s = StageAt(art.ReleaseWuxueStages, level, wuxueId);
        std::string text = "对敌人造成 ";
        // Damage parts of 0 are left out, so a move with 100 outer damage and nothing else
        // mentions outer damage alone.
        if (s.wgDamage > 0) text += colors.WgDamage(s.wgDamage) + " 点外功伤害 ";
        if (s.ngDamage > 0) text += colors.NgDamage(s.ngDamage) + " 点内功伤害 ";
        if (s.duDamage > 0) text += colors.DuDamage(s.duDamage) + " 点毒系伤害 ";
        text += "\n消耗内力 " + colors.ConsumeDamage(s.conumse) + " 点\n";
        if (!art.ReleaseWuxueEffects.empty()) {
            // The cost line already ends with a line break, so this one makes an empty line before
            // the states. Breaks go between the entries and not after the last.
            text += "\n";
            for (std::size_t i = 0; i < art.ReleaseWuxueEffects.size(); ++i) {
                if (i > 0) text += "\n";
                text += ReleaseWuxueEffectText(art.ReleaseWuxueEffects[i], WuxueCategory::招式);
            }
        }
        if (!art.ReleasePassives.empty()) {
            // After a list of states this only ends their last line; without states it makes the
            // empty line after the cost.
            text += "\n";
            for (std::size_t i = 0; i < art.ReleasePassives.size(); ++i) {
                if (i > 0) text += "\n";
                text += ReleasePassiveText(art.ReleasePassives[i]);
            }
        }
        return text;
    }
    if (data.WuxueCategory == WuxueCategory::治疗) {
        const auto& art = AsKind<RecoverReleaseWuxueData>(data);
        const auto& s = StageAt(art.RecoverReleaseWuxueStages, level, wuxueId);
        // The percent sign is the only visible difference between the two ways of healing: a value
        // of 30 shows as "30%" with IsPre set and as "30" without it.
        std::string text = "恢复生命值 " + std::to_string(s.RecoverValue) + (art.IsPre ? "%" : "") + " ";
        text += "\n消耗内力 " + std::to_string(s.Conumse) + "\n";
        if (!art.ReleaseWuxueEffects.empty()) {
            for (std::size_t i = 0; i < art.ReleaseWuxueEffects.size(); ++i) {
                if (i > 0) text += "\n";
                text += ReleaseWuxueEffectText(art.ReleaseWuxueEffects[i], WuxueCategory::治疗);
            }
            // Ends the last state's line so that the revival or cooldown text starts on a new one.
            text += "\n";
        }
        if (art.IsReborn) text += "可以复活友方单位\n";
        text += "冷却回合 <color=#3BF07A>" + std::to_string(art.Cd) + "</color>";
        return text;
    }
    if (data.WuxueCategory == WuxueCategory::净化) {
        const auto& art = AsKind<PurifyReleaseWuxueData>(data);
        const auto& s = StageAt(art.PurifyReleaseWuxueStages, level, wuxueId);
        std::string text = "解除 ";
        for (std::size_t i = 0; i < art.BuffTypes.size(); ++i) {
            if (i > 0) text += "、";
            text += BuffTypeName(art.BuffTypes[i]);
        }
        text += " 状态\n消耗内力 " + std::to_string(s.Conumse) + "\n";
        text += "冷却回合 <color=#3BF07A>" + std::to_string(art.Cd) + "</color>";
        return text;
    }
    if (data.WuxueCategory == WuxueCategory::心法) {
        std::string text;
        // Shows the merged bonuses of all levels up to this one, not just what the level itself
        // adds. Each passive ends with a line break, the last one included.
        for (const auto& passive : XinfaMergePassive(wuxueId, level))
            text += PassiveManager::GetEquipPassiveText(passive) + "\n";
        return text;
    }
    return "";
}

// The category matters only when IsSelf is false: an attack move then names the enemy as target
// and other categories the unit being treated. Rate 30, Value 20 and Round 2 read as a 30% chance,
// the state name followed by (20), and 2 rounds.
std::string WuxueManager::ReleaseWuxueEffectText(const ReleaseWuxueEffect& effect, WuxueCategory wuxueCategory) {
    std::string text = "<color=#3BF07A>" + std::to_string(effect.Rate) + "%</color>的概率";
    if (effect.IsSelf)
        text += "对自身";
    else
        text += std::string("对") + (wuxueCategory == WuxueCategory::招式 ? "敌人" : "被治疗单位");
    text += "施加 <color=#F0CC3C>" + BuffTypeName(effect.BuffType) + "(" + std::to_string(effect.Value) +
            ")</color> 效果";
    text += ",持续<color=#3BF07A>" + std::to_string(effect.Round) + "</color>回合";
    return text;
}

// The value is shown as a percentage, except for the last case, whose sentence carries no number.
// A type without a case gives an empty text.
std::string WuxueManager::ReleasePassiveText(const ReleasePassive& releasePassive) {
    const std::string v = std::to_string(releasePassive.Value);
    const std::string pct = "<color=#3BF07A>" + v + "%</color>";
    switch (releasePassive.ReleasePassiveType) {
        case ReleasePassiveType::攻击必命中: return pct + "的概率是敌人无法闪避";
        case ReleasePassiveType::攻击无法反击: return pct + "的概率是敌人无法反击";
        case ReleasePassiveType::攻击附加内力百分比伤害: return "附加" + pct + "内力值的伤害";
        case ReleasePassiveType::附加力量百分比伤害: return "附加" + pct + "力量值的伤害";
        case ReleasePassiveType::附加体魄百分比伤害: return "附加" + pct + "体魄值的伤害";
        case ReleasePassiveType::附加内力百分比伤害: return "附加" + pct + "内功值的伤害";
        case ReleasePassiveType::附加真气百分比伤害: return "附加" + pct + "真气值的伤害";
        case ReleasePassiveType::附加身法百分比伤害: return "附加" + pct + "身法值的伤害";
        case ReleasePassiveType::附加轻功百分比伤害: return "附加" + pct + "轻功值的伤害";
        case ReleasePassiveType::男性角色释放伤害提升: return "对男性角色伤害提高" + pct;
        case ReleasePassiveType::女性角色释放伤害提升: return "对女性角色伤害提高" + pct;
        case ReleasePassiveType::敌方易损生命伤害提升: return "对血量越低的单位造成的伤害越高";
    }
    return "";
}

std::string WuxueManager::GetWuxueText(const Wuxue*) { return ""; }

// ---- player-made arts ----

int WuxueManager::GetCustomWuxueId(const Save& save) { return Param::CustomStartNumber + save.customWuxueId; }

int WuxueManager::CustomReleaseCount(const Save& save) {
    return Param::customReleaseCount + save.additionCustomReleaseCount;
}

int WuxueManager::CustomXinfaCount(const Save& save) { return Param::customXinfaCount + save.additionCustomXinfaCount; }

void WuxueManager::AddCustomWuxueData(Save& save, int wuxueId, std::shared_ptr<WuxueData> wuxueData) {
    if (!wuxueData) throw GameError("player-made art " + std::to_string(wuxueId) + " has no definition");
    // The school decides which dictionary of the save receives the art, so WuxueType must be set
    // before the call.
    auto& target = wuxueData->WuxueType == WuxueType::心法 ? save.customXinfaDatas : save.customReleaseDatas;
    // Both places are checked before either is changed, so a refused art leaves the catalogue and
    // the save as they were.
    if (_wuxueDatas.Contains(wuxueId) || target.count(wuxueId))
        throw GameError("martial art " + std::to_string(wuxueId) + " is already in the catalogue");
    // The catalogue gets a copy of the pointer first and the save takes the original by move; in
    // the reverse order the catalogue would receive a null pointer. Both then share one
    // definition.
    _wuxueDatas.Add(wuxueId, wuxueData);
    target.emplace(wuxueId, std::move(wuxueData));
}

// Table arts are left alone because their IDs are not custom. Only the catalogue is changed: an
// entry that remains in the save's dictionaries returns with the next LoadCustomWuxueData.
void WuxueManager::RemoveCustomData(int wuxueId) {
    if (IsCustomWuxue(wuxueId)) _wuxueDatas.Remove(wuxueId);
}

void WuxueManager::LoadCustomWuxueData(const Save& save) {
    // This first pass only checks, and adding waits for the second, so a null definition or an ID
    // already taken throws before anything is added. Custom arts loaded earlier must be gone from
    // the catalogue, or loading the same save again fails here.
    for (const auto* dictionary : {&save.customReleaseDatas, &save.customXinfaDatas}) {
        for (const auto& [id, data] : *dictionary) {
            if (_wuxueDatas.Contains(id) || !data)
                throw GameError("player-made art " + std::to_string(id) +
                                (data ? " is already in the catalogue" : " has no definition"));
        }
    }
    // The pointers are copied, so the save and the catalogue refer to the same definitions and a
    // change made through one shows in the other.
    for (const auto* dictionary : {&save.customReleaseDatas, &save.customXinfaDatas})
        for (const auto& [id, data] : *dictionary) _wuxueDatas.Add(id, data);
}

int WuxueManager::GetCustomWuxueExperience(const Wuxue*) { return 0; }

const WuxueLevelUpStage& WuxueManager::CustomXinfaLevelUpState(int itemId, int level) const {
    // The item decides the grade and the grade decides the costs. A grade without stages throws
    // here, while CreateXinfaLevelUpStages answers the same case with an empty list.
    const Level itemLevel = ItemManager::Instance().GetItemData(itemId).ItemLevel;
    auto it = _zonggangLevelUpStageDatas.find(itemLevel);
    if (it == _zonggangLevelUpStageDatas.end())
        throw GameError("no level-up stages for player-made inner arts of grade " + std::to_string(ToInt(itemLevel)));
    return StageAt(it->second, level, itemId);
}

std::vector<WuxueLevelUpStage> WuxueManager::CreateXinfaLevelUpStages(::Level level) const {
    auto it = _zonggangLevelUpStageDatas.find(level);
    return it == _zonggangLevelUpStageDatas.end() ? std::vector<WuxueLevelUpStage>{} : it->second;
}

std::vector<std::shared_ptr<XinfaWuxueEffect>> WuxueManager::CreateXinfaStages(int canyeItemId) const {
    ItemManager::Instance().GetItemData(canyeItemId);  // the page must exist
    return {};
}

// Only builds the definition; it becomes visible to lookups and part of the save once it is passed
// to AddCustomWuxueData.
std::shared_ptr<XinfaWuxueData> WuxueManager::CreateXinfaWuxueData(int wuxueId, int itemId, int canyeItemId,
                                                                   const std::string& xinfaName) const {
    auto data = std::make_shared<XinfaWuxueData>();
    data->wuxueId = wuxueId;
    data->wuxueName = xinfaName;
    data->wuxueLevel = ItemManager::Instance().GetItemData(itemId).ItemLevel;
    data->WuxueType = WuxueType::心法;
    data->WuxueCategory = WuxueCategory::心法;
    // Reads the grade set from the item a few lines above, so it must stay after that assignment.
    data->wuxueLevelUpStages = CreateXinfaLevelUpStages(data->wuxueLevel);
    data->xinfaWuxueEffects = CreateXinfaStages(canyeItemId);
    return data;
}

// Builds a separate definition from an attack art and leaves the source untouched; an art of
// another kind throws. The copy keeps the source's ID in its wuxueId, while AddCustomWuxueData
// files it under the ID given in that call. States and special effects are not carried over.
std::shared_ptr<ReleaseWuxueData> WuxueManager::CreateReleaseWuxueData(int wuxueId, const std::string& wuxueName) const {
    const auto* source = As<ReleaseWuxueData>(GetWuxueData(wuxueId));
    if (!source) throw GameError("martial art " + std::to_string(wuxueId) + " is not an attack art");
    auto data = std::make_shared<ReleaseWuxueData>();
    data->wuxueId = wuxueId;
    data->wuxueName = wuxueName;
    data->wuxueLevel = source->wuxueLevel;
    data->WuxueType = source->WuxueType;
    data->WuxueCategory = WuxueCategory::招式;
    std::vector<WuxueLevelUpStage> stages;
    // Keeps the experience of each stage and drops the manual: a cost of 500 experience and manual
    // 5001 becomes 500 and 0. A source without stages gives a list that is present but empty.
    if (source->wuxueLevelUpStages)
        for (const auto& stage : *source->wuxueLevelUpStages) stages.push_back({stage.experience, 0});
    data->wuxueLevelUpStages = std::move(stages);
    // Poison damage is set to 0 and the rest of the stage is kept: outer 100, inner 50, poison 30
    // and cost 20 become 100, 50, 0 and 20 with the same range.
    for (const auto& stage : source->ReleaseWuxueStages)
        data->ReleaseWuxueStages.push_back({stage.wgDamage, stage.ngDamage, 0, stage.conumse, stage.RangeType});
    return data;
}

int WuxueManager::WuxueZhonggangId(::Level) { return 0; }
