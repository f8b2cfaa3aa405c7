/*
 * Loads the game world from four tables (regions, areas, sects, rumours) and answers questions
 * about areas, prices, enemies and rewards. Init runs the loaders in turn; LoadArea is the
 * largest, choosing a cell layout by area kind and handing nested text to the enemy, reward and
 * boss parsers. While parsing, enemies with a sect also enter the ranking lists, and IDs from
 * other tables are recorded with their cell. Loading asks ItemManager and, unless hooks replace
 * it, RoleManager, so those must be loaded first. The later lookups are keyed by ID and mostly
 * throw GameError for an unknown one.
 */
#include "model/JianghuManager.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/ItemIds.h"
#include "core/Param.h"
#include "model/BattleRole.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ManagerTable.h"

namespace {

using TableCell::IntList;
using TableCell::Split;
using TableCell::SplitAtLeast;
using TableCell::SplitExactly;
using TableCell::ToInt;
using TableCell::ToIntAtLeast;

// The columns of the world's tables in file order, named as their headers name them.
enum class JianghuColumn : int { JianghuId, JianghuName, Level, AreaIds, EnterLevel };
// Param has a different layout for each area kind; the AreaType column decides how LoadArea reads
// it.
enum class AreaColumn : int { AreaId, AreaName, AreaType, Level, EnterLevel, Param };
enum class MenpaiColumn : int { MenpaiId, MenpaiName };
// Only Text is read; Id merely holds its place so that Text gets the right column index.
enum class ChuanwenColumn : int { Id, Text };

// Cells count grades from 0, so a value that passes can be cast straight to Level. The result
// stays an int and the caller does the cast.
int ParseLevel(const std::string& text) {
    const int value = ToInt(text, "an integer grade");
    if (!IsValidLevel(value)) throw CellError("expected a grade 0-8, found " + std::to_string(value));
    return value;
}

// `what` names the surrounding entry, such as "a shop offer", and is used only to word the error.
PriceType ParsePriceType(const std::string& text, const std::string& what) {
    return TableCell::ToEnumCell<PriceType>(text, "price kind", " in " + what);
}

}  // namespace

// The names stand in the order of AreaType's values 0-4, so a new kind needs its name at the
// matching place and a larger array.
std::string AreaTypeName(AreaType value) {
    static constexpr std::array<std::string_view, 5> kNames = {"区域", "副本", "店铺", "挑战", "工坊"};
    return EnumName(value, kNames);
}

// Forwards to the non-const overload so that the position mapping exists once. That overload only
// picks a member and changes nothing, and the result goes out as a const reference.
const EnemyDataPtr& EnemiesData::At(int position) const {
    return const_cast<EnemiesData*>(this)->At(position);
}

// Position i maps to member i + 1: position 0 is EnemyData1 and position 8 is EnemyData9. The
// switch has no default, so any other position falls through to the throw. The reference lets
// LoadArea fill a wave in place.
EnemyDataPtr& EnemiesData::At(int position) {
    switch (position) {
        case 0: return EnemyData1;
        case 1: return EnemyData2;
        case 2: return EnemyData3;
        case 3: return EnemyData4;
        case 4: return EnemyData5;
        case 5: return EnemyData6;
        case 6: return EnemyData7;
        case 7: return EnemyData8;
        case 8: return EnemyData9;
    }
    throw GameError("grid position " + std::to_string(position) + " is outside 0-8");
}

// ---------------------------------------------------------------- loading

void JianghuManager::SetRosterHooks(RoleNameFn roleName, EnemyBattleValueFn battleValue) {
    // LoadJianghuRoles calls both hooks during loading, so they have effect only when set before
    // Init. An empty function means RoleManager is asked instead.
    _roleName = std::move(roleName);
    _battleValue = std::move(battleValue);
}

// Records an ID for a later check and does not look it up here. The cell comes from _curTable,
// _curLine and _curColumn, so a loader must set these before its first Refer of a row, or the
// entry would point at an earlier cell.
void JianghuManager::Refer(const std::string& catalogue, int id, const std::string& what) {
    _references.push_back({catalogue, id, _curTable, _curLine, _curColumn, what});
}

// All or nothing: the old data is set aside, the four tables are loaded into empty members, and
// any collected error puts the old data back before TableLoadError is thrown.
void JianghuManager::Init() {
    auto jianghuDatas = std::move(_jianghuDatas);
    auto areaDatas = std::move(_areaDatas);
    auto jianghuList = std::move(_jianghuList);
    auto menpaiDatas = std::move(_menpaiDatas);
    auto jianghuRoles = std::move(_jianghuRoles);
    auto menpaiRoles = std::move(_menpaiRoles);
    auto chuanwens = std::move(_chuanwens);
    auto references = std::move(_references);
    const int tickets[] = {_challengeItemId1, _challengeItemId2, _challengeItemId3};
    // A moved-from container is valid but its content is unspecified, so the explicit clear is
    // what guarantees an empty start.
    _jianghuDatas.clear();
    _areaDatas.clear();
    _jianghuList.clear();
    _menpaiDatas.clear();
    _jianghuRoles.clear();
    _menpaiRoles.clear();
    _chuanwens.clear();
    _references.clear();
    _sectUses.clear();

    LoadErrors errors;
    // Runs one loader and gathers both the errors it throws and those its reader collected. A
    // broken table does not stop the next one, so a single Init reports the faults of all four.
    auto run = [&](const std::string& table, void (JianghuManager::*load)(TableReader&)) {
        TableReader reader(table);
        try {
            (this->*load)(reader);
        } catch (const TableLoadError& e) {
            errors.insert(errors.end(), e.Errors().begin(), e.Errors().end());
        }
        errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
    };
    run("Jianghu", &JianghuManager::LoadJianghu);
    run("Area", &JianghuManager::LoadArea);
    run("Menpai", &JianghuManager::LoadMenpai);
    run("Chuanwen", &JianghuManager::LoadChuanwen);

    // Every sect that an enemy names must exist.
    if (errors.empty()) {
        // Sects are checked here because "Menpai" is loaded after "Area". The check waits for
        // error-free tables, since a sect row that failed to load would otherwise cause follow-on
        // errors for enemies that name it.
        for (const auto& use : _sectUses) {
            if (!_menpaiDatas.count(use.menpaiId))
                errors.push_back({"Area", use.line, use.column,
                                  "enemy sect " + std::to_string(use.menpaiId) + " is not in table \"Menpai\""});
        }
    }
    _sectUses.clear();

    if (!errors.empty()) {
        // The partly loaded members are overwritten, including references and ranking entries left
        // by rows that failed halfway.
        _jianghuDatas = std::move(jianghuDatas);
        _areaDatas = std::move(areaDatas);
        _jianghuList = std::move(jianghuList);
        _menpaiDatas = std::move(menpaiDatas);
        _jianghuRoles = std::move(jianghuRoles);
        _menpaiRoles = std::move(menpaiRoles);
        _chuanwens = std::move(chuanwens);
        _references = std::move(references);
        _challengeItemId1 = tickets[0];
        _challengeItemId2 = tickets[1];
        _challengeItemId3 = tickets[2];
        throw TableLoadError(std::move(errors));
    }
    // The ticket IDs change only once all tables have been accepted.
    _challengeItemId1 = ItemIds::铜挑战令;
    _challengeItemId2 = ItemIds::银挑战令;
    _challengeItemId3 = ItemIds::金挑战令;
}

// Reads one region per row. _jianghuList keeps the regions in file order, which the map, keyed by
// ID, does not.
void JianghuManager::LoadJianghu(TableReader& reader) {
    _curTable = "Jianghu";
    auto rows = ReadTable("Jianghu");
    reader.ForEachRow(rows, [&](const TableRow& row) {
        auto data = std::make_shared<JianghuData>();
        using C = JianghuColumn;
        data->jianghuId = ToInt(reader.Cell(row, C::JianghuId, "jianghuId"), "an integer region ID");
        data->jianghuName = reader.Cell(row, C::JianghuName, "jianghuName");
        data->level = static_cast<Level>(ParseLevel(reader.Cell(row, C::Level, "level")));
        data->areaIds = IntList(reader.Cell(row, C::AreaIds, "areaIds"), "#");
        data->enterLevel = ToIntAtLeast(reader.Cell(row, C::EnterLevel, "enterLevel"), 0, "entry level");
        // Later cells have been read since, so the position goes back to the ID column and a
        // duplicate is reported there.
        reader.At(C::JianghuId);
        if (_jianghuDatas.count(data->jianghuId))
            throw CellError("region ID " + std::to_string(data->jianghuId) + " occurs twice");
        // Set only after the duplicate check, so a rejected row leaves no area references behind.
        _curLine = row.line;
        _curColumn = ColumnIndex(C::AreaIds);
        for (int areaId : data->areaIds) Refer("Area", areaId, "region area");
        _jianghuList.push_back(data->jianghuId);
        _jianghuDatas.emplace(data->jianghuId, std::move(data));
    });
}

// Reads the common columns, builds the subclass that the area type calls for from the parameter
// cell, then fills in the common fields. The area enters the map as the last step, so a row that
// throws adds no area.
void JianghuManager::LoadArea(TableReader& reader) {
    _curTable = "Area";
    auto rows = ReadTable("Area");
    reader.ForEachRow(rows, [&](const TableRow& row) {
        using C = AreaColumn;
        const int areaId = ToInt(reader.Cell(row, C::AreaId, "areaId"), "an integer area ID");
        const int type = ToInt(reader.Cell(row, C::AreaType, "areaType"), "an integer area type");
        // Only parsed here; the 0-8 range is checked after rows of unknown type have been dropped,
        // so ParseLevel, which checks at once, would be too strict.
        const int level = ToInt(reader.Cell(row, C::Level, "level"), "an integer grade");
        const int enterLevel = ToIntAtLeast(reader.Cell(row, C::EnterLevel, "enterLevel"), 0, "entry level");
        // A row with a type outside 0-4 is skipped without an error, though its ID, type, grade
        // and entry level must still be integers. Its name, parameter cell and ID uniqueness are
        // not looked at.
        if (type < 0 || type > 4) return;
        reader.At(C::Level);
        if (!IsValidLevel(level)) throw CellError("expected a grade 0-8, found " + std::to_string(level));
        const std::string& name = reader.Cell(row, C::AreaName, "areaName");
        const std::string& param = reader.Cell(row, C::Param, "parameter cell");
        reader.At(C::AreaId);
        if (_areaDatas.count(areaId)) throw CellError("area ID " + std::to_string(areaId) + " occurs twice");
        reader.At(C::Param);
        // From here on the parsers below record references and sect uses, and all of them belong
        // to this parameter cell.
        _curLine = row.line;
        _curColumn = ColumnIndex(C::Param);

        std::shared_ptr<AreaData> area;
        switch (static_cast<AreaType>(type)) {
            case AreaType::区域: {
                auto sub = std::make_shared<AreaAreaData>();
                // The cell is a plain list of area IDs, so "12#15" holds areas 12 and 15. They may
                // stand further down the table, so they are recorded as references and not looked
                // up now.
                sub->areaIds = IntList(param, "#");
                for (int id : sub->areaIds) Refer("Area", id, "sub-area");
                area = sub;
                break;
            }
            case AreaType::副本: {
                auto dungeon = std::make_shared<DungeonData>();
                // The nine fields are enemies, minCount, maxCount, reward pools, boss step, boss,
                // recruiting price, entry item and shown level. Nested lists use other separators,
                // so "#" cannot occur inside a field.
                auto f = SplitExactly(param, "#", 9, "a dungeon cell");
                dungeon->EnemyDatas = LoadEnemyDatas(f[0]);
                // An empty entry is meaningful in a grid but not in this pool: GetRandomEnemyData
                // hands out whatever it draws, so a null here would reach a battle.
                for (const auto& enemy : dungeon->EnemyDatas)
                    if (!enemy) throw CellError("empty entry in a dungeon's enemy list (\"**\" or an empty list)");
                dungeon->minCount = ToIntAtLeast(f[1], 0, "minCount");
                dungeon->maxCount = ToInt(f[2], "an integer maxCount");
                // minCount is already known to be 0 or more, so this check also rules out a
                // negative maxCount. Equal values are accepted.
                if (dungeon->minCount > dungeon->maxCount)
                    throw CellError("expected minCount <= maxCount in a dungeon cell, found " + f[1] + " and " + f[2]);
                dungeon->RewardPools = LoadRewardPoolDatas(f[3]);
                dungeon->StepCount = ToInt(f[4], "an integer StepCount");
                if (dungeon->StepCount < 1)
                    throw CellError("expected a boss step count of at least 1, found " + std::to_string(dungeon->StepCount));
                dungeon->Boss = LoadBossData(f[5]);
                dungeon->ZhaomuShengwang = ToIntAtLeast(f[6], 0, "ZhaomuShengwang");
                dungeon->ItemId = ToInt(f[7], "an integer entry item ID");
                // 0 or less stands for free entry and must not be recorded, as it names no item.
                if (dungeon->ItemId > 0) Refer("Item", dungeon->ItemId, "entry item");
                dungeon->DungeonLevel = ToInt(f[8], "an integer DungeonLevel");
                area = dungeon;
                break;
            }
            case AreaType::店铺: {
                auto shop = std::make_shared<ShopData>();
                // A shop without offers is valid, unlike a workshop, whose empty cell is an error.
                if (!param.empty()) {
                    for (const auto& piece : Split(param, "#")) {
                        // The four fields are item, price kind, price and paying item. The last
                        // must be an integer even when the price is in money.
                        auto f = SplitExactly(piece, "@", 4, "a shop offer");
                        ShopItemData offer;
                        offer.ItemId = ToInt(f[0], "an integer item ID in a shop offer");
                        offer.PriceType = ParsePriceType(f[1], "a shop offer");
                        offer.Price = ToIntAtLeast(f[2], 0, "price in a shop offer");
                        offer.NeedItemId = ToInt(f[3], "an integer paying item ID in a shop offer");
                        // This question is put to the item catalogue while the row is being read,
                        // which is why "Item" has to be loaded before this table.
                        if (ItemManager::Instance().IsCanye(offer.ItemId))
                            throw CellError("shop offer of remnant page " + std::to_string(offer.ItemId) +
                                            ", which cannot be sold");
                        Refer("Item", offer.ItemId, "shop item");
                        // The paying item counts only for this price kind; otherwise its number is
                        // ignored and not checked as a reference.
                        if (offer.PriceType == PriceType::物品) Refer("Item", offer.NeedItemId, "shop paying item");
                        shop->ShopItemDatas.push_back(offer);
                    }
                }
                area = shop;
                break;
            }
            case AreaType::挑战: {
                auto challenge = std::make_shared<ChallengeData>();
                // The seven fields are item, waves, reward pools, reputation, Yuanbao, shown level
                // and description. The description is a field like the others, so it cannot
                // contain "#".
                auto f = SplitExactly(param, "#", 7, "a challenge cell");
                challenge->ItemId = ToInt(f[0], "an integer item ID");
                for (const auto& waveText : Split(f[1], "@")) {
                    auto entries = LoadEnemyDatas(waveText);
                    // Positions are told by order alone, so a wave must spell out all nine,
                    // leaving empty ones blank between "*". Entries after the ninth are parsed but
                    // do not enter the grid.
                    if (entries.size() < 9)
                        throw CellError("expected at least 9 '*'-entries in a challenge wave, found " +
                                        std::to_string(entries.size()));
                    EnemiesData wave;
                    for (int i = 0; i < 9; ++i) wave.At(i) = entries[static_cast<std::size_t>(i)];
                    challenge->EnemiesDatas.push_back(std::move(wave));
                }
                challenge->RewardPools = LoadRewardPoolDatas(f[2]);
                challenge->Shengwang = ToIntAtLeast(f[3], 0, "Shengwang");
                challenge->Yuanbao = ToIntAtLeast(f[4], 0, "Yuanbao");
                challenge->ChallengeLevel = ToInt(f[5], "an integer ChallengeLevel");
                challenge->ChallengeDesc = f[6];
                area = challenge;
                break;
            }
            case AreaType::工坊: {
                auto make = std::make_shared<MakeData>();
                if (param.empty()) throw CellError("expected at least one recipe in a workshop cell");
                for (const auto& piece : Split(param, "#")) {
                    // The four fields are product, price kind, price and materials. In the
                    // materials, "$" separates entries and "&" separates ID from count: "7&2$8&1"
                    // asks for two of item 7 and one of item 8.
                    auto f = SplitExactly(piece, "@", 4, "a workshop recipe");
                    MakeItemData recipe;
                    recipe.MakeItemId = ToInt(f[0], "an integer item ID in a workshop recipe");
                    recipe.PriceType = ParsePriceType(f[1], "a workshop recipe");
                    recipe.NeedJinqian = ToIntAtLeast(f[2], 0, "price in a workshop recipe");
                    if (f[3].empty()) throw CellError("expected at least one material in a workshop recipe");
                    for (const auto& pair : Split(f[3], "$")) {
                        auto parts = SplitExactly(pair, "&", 2, "a workshop material");
                        MakeNeedItem need;
                        need.itemId = ToInt(parts[0], "an integer material ID");
                        need.itemCount = ToIntAtLeast(parts[1], 1, "material count");
                        Refer("Item", need.itemId, "workshop material");
                        recipe.NeedItems.push_back(need);
                    }
                    Refer("Item", recipe.MakeItemId, "workshop product");
                    make->MakeItemDatas.push_back(std::move(recipe));
                }
                area = make;
                break;
            }
        }
        // The type was limited to 0-4 above and each of those cases sets `area`, so it is not null
        // here.
        area->areaId = areaId;
        area->areaName = name;
        area->areaType = static_cast<AreaType>(type);
        area->level = static_cast<Level>(level);
        area->enterLevel = enterLevel;
        _areaDatas.emplace(areaId, std::move(area));
    });
}

// Leaves _curTable and the other position fields alone, since no reference is recorded from this
// table.
void JianghuManager::LoadMenpai(TableReader& reader) {
    auto rows = ReadTable("Menpai");
    reader.ForEachRow(rows, [&](const TableRow& row) {
        auto data = std::make_shared<MenpaiData>();
        using C = MenpaiColumn;
        data->MenpaiId = ToInt(reader.Cell(row, C::MenpaiId, "MenpaiId"), "an integer sect ID");
        data->MenpaiName = reader.Cell(row, C::MenpaiName, "MenpaiName");
        reader.At(C::MenpaiId);
        if (_menpaiDatas.count(data->MenpaiId))
            throw CellError("sect ID " + std::to_string(data->MenpaiId) + " occurs twice");
        _menpaiDatas.emplace(data->MenpaiId, std::move(data));
    });
}

// Keeps the texts in file order, with duplicates. GetChuanwen draws by position, so a text listed
// twice comes up twice as often.
void JianghuManager::LoadChuanwen(TableReader& reader) {
    auto rows = ReadTable("Chuanwen");
    reader.ForEachRow(rows, [&](const TableRow& row) { _chuanwens.push_back(reader.Cell(row, ChuanwenColumn::Text, "rumour")); });
}

// Parses a "*"-separated list shared by dungeon pools, boss grids and challenge waves. Besides
// returning the list it records role references, sect uses and ranking entries, so the current
// position must be set first.
std::vector<EnemyDataPtr> JianghuManager::LoadEnemyDatas(const std::string& content) {
    std::vector<EnemyDataPtr> list;
    for (const auto& piece : Split(content, "*")) {
        // An empty piece becomes null so that later entries keep their grid position: "A**B" gives
        // A, null, B. Callers that cannot take nulls must reject them.
        if (piece.empty()) {
            list.push_back(nullptr);
            continue;
        }
        // Twelve fields are read; further ones are tolerated and ignored.
        auto f = SplitAtLeast(piece, "[", 12, "an enemy entry");
        auto enemy = std::make_shared<EnemyData>();
        enemy->RoleId = ToInt(f[0], "an integer RoleId in an enemy entry");
        enemy->Level = ToInt(f[1], "an integer Level in an enemy entry");
        enemy->Experience = ToIntAtLeast(f[2], 0, "Experience in an enemy entry");
        enemy->Jinqian = ToIntAtLeast(f[3], 0, "Jinqian in an enemy entry");
        enemy->Liliang = ToInt(f[4], "an integer Liliang in an enemy entry");
        enemy->Tipo = ToInt(f[5], "an integer Tipo in an enemy entry");
        enemy->Neigong = ToInt(f[6], "an integer Neigong in an enemy entry");
        enemy->Zhenqi = ToInt(f[7], "an integer Zhenqi in an enemy entry");
        enemy->Shenfa = ToInt(f[8], "an integer Shenfa in an enemy entry");
        enemy->Qinggong = ToInt(f[9], "an integer Qinggong in an enemy entry");
        enemy->MenpaiId = ToInt(f[10], "an integer MenpaiId in an enemy entry");
        enemy->DefaultHp = ToInt(f[11], "an integer DefaultHp in an enemy entry");
        // A recruit takes a level up to the enemy's, and no role rises past the highest level.
        if (enemy->Level < 1 || enemy->Level > Param::MaxLevel)
            throw CellError("expected an enemy level from 1 to " + std::to_string(Param::MaxLevel) + ", found " +
                            std::to_string(enemy->Level) + " (role " + std::to_string(enemy->RoleId) + ")");
        Refer("Role", enemy->RoleId, "enemy role");
        // The sect table is not loaded yet, so the use is noted with its cell and checked at the
        // end of Init. 0 or less means no sect and needs no check.
        if (enemy->MenpaiId > 0) _sectUses.push_back({enemy->MenpaiId, _curLine, _curColumn});
        LoadJianghuRoles(enemy->MenpaiId, *enemy);
        list.push_back(std::move(enemy));
    }
    return list;
}

// Pools are separated by "*", choices from the rate by "!", choices by "[" and their fields by
// "]". "7]30]2[8]70]1!50" is one pool with rate 50: two of item 7 at weight 30, or one of item 8
// at weight 70. Empty text gives no pools.
std::vector<RewardPool> JianghuManager::LoadRewardPoolDatas(const std::string& content) {
    std::vector<RewardPool> pools;
    if (content.empty()) return pools;
    for (const auto& piece : Split(content, "*")) {
        auto parts = SplitExactly(piece, "!", 2, "a reward pool");
        RewardPool pool;
        pool.Rate = ToIntAtLeast(parts[1], 0, "rate in a reward pool");
        // A pool may have a rate but no choices; it is kept with an empty list, so code that draws
        // from a pool must expect that.
        if (!parts[0].empty()) {
            for (const auto& choice : Split(parts[0], "[")) {
                auto f = SplitAtLeast(choice, "]", 3, "a reward choice");
                RewardData reward;
                reward.ItemId = ToInt(f[0], "an integer item ID in a reward choice");
                reward.Weight = ToIntAtLeast(f[1], 0, "weight in a reward choice");
                reward.Count = ToIntAtLeast(f[2], 1, "count in a reward choice");
                Refer("Item", reward.ItemId, "reward item");
                pool.RewardDatas.push_back(reward);
            }
        }
        pools.push_back(std::move(pool));
    }
    return pools;
}

// The three fields are the grid, the reward pools and the reputation. The grid may have fewer than
// nine entries, so check its size before indexing by position; more than nine would not fit.
std::shared_ptr<BossData> JianghuManager::LoadBossData(const std::string& content) {
    auto parts = SplitExactly(content, "^", 3, "a boss cell");
    auto boss = std::make_shared<BossData>();
    boss->EnemyDatas = LoadEnemyDatas(parts[0]);
    if (boss->EnemyDatas.size() > 9)
        throw CellError("expected at most 9 '*'-entries in a boss grid, found " + std::to_string(boss->EnemyDatas.size()));
    boss->RewardPools = LoadRewardPoolDatas(parts[1]);
    boss->Shengwang = ToIntAtLeast(parts[2], 0, "Shengwang in a boss cell");
    return boss;
}

// Adds an enemy to the overall ranking and to its sect's list. Enemies without a sect are left
// out. The same role met in two enemy entries gets two ranking entries, each with its own battle
// value.
void JianghuManager::LoadJianghuRoles(int menpaiId, const EnemyData& enemy) {
    if (menpaiId <= 0) return;
    // Without a hook the template must already exist, and a missing one is reported as a cell
    // error of the current row. With a hook, that check is skipped.
    const std::string name = _roleName ? _roleName(enemy.RoleId) : [&] {
        const auto& roles = RoleManager::Instance().RoleDatas();
        if (!roles.count(enemy.RoleId))
            throw CellError("enemy role " + std::to_string(enemy.RoleId) + " has no template in table \"Role\"");
        return RoleManager::Instance().RoleName(enemy.RoleId);
    }();
    // Roles whose name contains "弟子" stay out of the rankings; they remain ordinary enemies.
    if (name.find("弟子") != std::string::npos) return;
    PaimingData entry;
    entry.roleId = enemy.RoleId;
    entry.menpaiId = enemy.MenpaiId;
    entry.battleValue = _battleValue ? _battleValue(enemy) : RoleManager::Instance().BattleValue(enemy);
    _jianghuRoles.push_back(entry);
    // The sect list stores positions in _jianghuRoles, not role IDs. Reordering or erasing entries
    // there would make these numbers point at the wrong role.
    _menpaiRoles[menpaiId].push_back(static_cast<int>(_jianghuRoles.size()) - 1);
}

// The four tables share one Init, so "Jianghu" is the table that loads and the other three are its
// parts. The catalogues answer whether an area or sect ID exists, which the recorded "Area"
// references need.
void JianghuManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<JianghuManager>("Jianghu", TableRegistry::JianghuOrder, {"Item", "Role", "Talent", "Wuxue"},
                                                   [](const JianghuManager& m) { return m.JianghuDatas().size(); }));
    registry.AddPart("Area", "Jianghu", [] { return Instance().AreaDatas().size(); });
    registry.AddPart("Menpai", "Jianghu", [] { return Instance().MenpaiCount(); });
    registry.AddPart("Chuanwen", "Jianghu", [] { return Instance().Chuanwens().size(); });
    registry.AddCatalogue("Area", [](int id) { return Instance().AreaDatas().count(id) != 0; });
    registry.AddCatalogue("Menpai", [](int id) { return Instance()._menpaiDatas.count(id) != 0; });
}

// ---------------------------------------------------------------- lookups

const AreaData& JianghuManager::GetAreaData(int areaId) const {
    auto it = _areaDatas.find(areaId);
    if (it == _areaDatas.end()) throw GameError("area " + std::to_string(areaId) + " is not in the area table");
    return *it->second;
}

std::string JianghuManager::GetJianghuName(int jianghuId) const {
    auto it = _jianghuDatas.find(jianghuId);
    if (it == _jianghuDatas.end()) throw GameError("region " + std::to_string(jianghuId) + " is not in the region table");
    return it->second->jianghuName;
}

std::string JianghuManager::GetAreaName(int areaId) const { return GetAreaData(areaId).areaName; }

AreaType JianghuManager::GetAreaType(int areaId) const { return GetAreaData(areaId).areaType; }

std::string JianghuManager::MenpaiName(int menpaiId) const {
    auto it = _menpaiDatas.find(menpaiId);
    if (it == _menpaiDatas.end()) throw GameError("sect " + std::to_string(menpaiId) + " is not in the sect table");
    return it->second->MenpaiName;
}

std::string JianghuManager::AreaNameWithColor(int areaId) const {
    const auto& area = GetAreaData(areaId);
    return "<color=" + ColorManager::Instance().LevelColorHtml(area.level) + ">" + area.areaName + "</color>";
}

namespace {

// Orders areas by rising entry level. The sort is stable, so equal levels keep the order of the
// table cell: IDs 1, 2, 3 with levels 20, 5, 20 come out as 2, 1, 3. An ID missing from the area
// table throws GameError.
std::vector<int> SortedByEnterLevel(const std::vector<int>& ids, const JianghuManager& manager) {
    std::vector<std::pair<int, int>> keyed;
    for (int id : ids) keyed.emplace_back(manager.GetAreaData(id).enterLevel, id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> sorted;
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

}  // namespace

std::vector<int> JianghuManager::JianghuToAreaList(int jianghuId) const {
    auto it = _jianghuDatas.find(jianghuId);
    if (it == _jianghuDatas.end()) throw GameError("region " + std::to_string(jianghuId) + " is not in the region table");
    return SortedByEnterLevel(it->second->areaIds, *this);
}

// An area of another kind has no sub-areas and gives an empty list; only an unknown ID throws.
std::vector<int> JianghuManager::AreaToAreaList(int areaId) const {
    const auto* sub = dynamic_cast<const AreaAreaData*>(&GetAreaData(areaId));
    if (!sub) return {};
    return SortedByEnterLevel(sub->areaIds, *this);
}

// A challenge has no step field: its last wave is the boss step, so three waves give 3.
int JianghuManager::GetBossStep(int areaId) const {
    const auto& area = GetAreaData(areaId);
    if (const auto* dungeon = dynamic_cast<const DungeonData*>(&area)) return dungeon->StepCount;
    if (const auto* challenge = dynamic_cast<const ChallengeData*>(&area))
        return static_cast<int>(challenge->EnemiesDatas.size());
    throw GameError("area " + std::to_string(areaId) + " is neither a dungeon nor a challenge");
}

// Levels up to 40 take the first ticket, 41-80 the second and 81 upward the third. 0 and below
// also yield the first, so whether a ticket is needed at all must be decided by the caller.
int JianghuManager::GetChallengeItemId(int level) const {
    if (level < 41) return _challengeItemId1;
    if (level < 81) return _challengeItemId2;
    return _challengeItemId3;
}

// The bands are ten levels wide up to 60 and twenty wide up to 100: 60 is Level6, 61 and 80 are
// Level7, 81 is Level8, 101 is Level9. 0 and negative values fall into Level1.
Level JianghuManager::LvToLevel(int lv) {
    if (lv <= 10) return Level::Level1;
    if (lv <= 20) return Level::Level2;
    if (lv <= 30) return Level::Level3;
    if (lv <= 40) return Level::Level4;
    if (lv <= 50) return Level::Level5;
    if (lv <= 60) return Level::Level6;
    if (lv <= 80) return Level::Level7;
    if (lv <= 100) return Level::Level8;
    return Level::Level9;
}

// Uses the level written in the table, not the enemies' levels that GetDungeonLevel and
// GetChallengeLevel work out. Areas of other kinds count as Level1.
Level JianghuManager::DungeonOrChallengeLevel(int areaId) const {
    const auto& area = GetAreaData(areaId);
    if (const auto* dungeon = dynamic_cast<const DungeonData*>(&area)) return LvToLevel(dungeon->DungeonLevel);
    if (const auto* challenge = dynamic_cast<const ChallengeData*>(&area)) return LvToLevel(challenge->ChallengeLevel);
    return Level::Level1;
}

// The highest enemy level in the boss grid; the enemies of ordinary steps do not count. Without a
// boss or with an empty grid the result is 0.
int JianghuManager::GetDungeonLevel(const DungeonData& dungeon) {
    int level = 0;
    if (dungeon.Boss)
        for (const auto& enemy : dungeon.Boss->EnemyDatas)
            if (enemy) level = std::max(level, enemy->Level);
    return level;
}

// The highest enemy level over all waves, skipping empty positions; 0 when there are no enemies.
int JianghuManager::GetChallengeLevel(const ChallengeData& challenge) {
    int level = 0;
    for (const auto& wave : challenge.EnemiesDatas)
        for (int i = 0; i < 9; ++i)
            if (const auto& enemy = wave.At(i)) level = std::max(level, enemy->Level);
    return level;
}

// When an item is the price, its name takes the place of the currency name and the amount gets the
// counter "个".
std::string JianghuManager::ShopPrice(const ShopItemData& offer) const {
    if (offer.PriceType == PriceType::物品)
        return ItemManager::Instance().ItemName(offer.NeedItemId) + "：<color=#ffce4a>" + std::to_string(offer.Price) +
               "个</color>";
    return PriceTypeName(offer.PriceType) + "：<color=#ffce4a>" + std::to_string(offer.Price) + "</color>";
}

std::string JianghuManager::GetChuanwen() const {
    if (_chuanwens.empty()) throw GameError("the rumour table is empty");
    // Range includes both ends, hence the size minus 1. The check above keeps an empty table from
    // producing the range 0 to -1.
    return _chuanwens[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(_chuanwens.size()) - 1))];
}

// ---------------------------------------------------------------- enemies

EnemyDataPtr JianghuManager::GetRandomEnemyData(int dungeonId) const {
    const auto& dungeon = AreaAs<DungeonData>(dungeonId);
    if (dungeon.EnemyDatas.empty()) throw GameError("dungeon " + std::to_string(dungeonId) + " has no enemies");
    // Each entry is equally likely, so an enemy listed twice comes up twice as often. The pointer
    // is never null because LoadArea rejects empty entries, and it shares the catalogue's record,
    // so a battle has to work on a copy.
    return dungeon.EnemyDatas[static_cast<std::size_t>(
        HoloUtils::Range(0, static_cast<int>(dungeon.EnemyDatas.size()) - 1))];
}

// Merges the passives of the role template's four talents, its equipment and its current inner art
// into one map. Only RoleId is used from the enemy entry, so its own numbers play no part.
PassiveMap JianghuManager::GetEnemyDataPassives(const EnemyData& enemy) const {
    const RoleData& role = RoleManager::Instance().GetRoleData(enemy.RoleId);
    PassiveMap map;
    const auto& talents = TalentManager::Instance();
    for (int talentId : {role.talentId, role.talentId2, role.talentId3, role.talentId4})
        RoleManager::MergePassive(map, talents.Passives(talentId));
    const auto& items = ItemManager::Instance();
    for (const EnemyEquipData* slot : role.Equips()) {
        if (!slot) continue;
        // Equipment is built from the template just to read its passives and is dropped at the end
        // of the turn.
        auto equip = items.EnemyEquipDataToEquipItem(slot);
        RoleManager::MergePassive(map, items.Passives(equip.get()));
    }
    // The inner art takes part at exactly the template's level, whereas EnemyWuxueData2Wuxue rolls
    // a level.
    if (role.CurrentXinfa) {
        Wuxue xinfa;
        xinfa.wuxueId = role.CurrentXinfa->wuxueId;
        xinfa.level = role.CurrentXinfa->level;
        xinfa.WuxueType = WuxueManager::Instance().GetWuxueType(xinfa.wuxueId);
        RoleManager::MergePassive(map, WuxueManager::Instance().XinfaPassives(&xinfa));
    }
    return map;
}

std::shared_ptr<Wuxue> JianghuManager::EnemyWuxueData2Wuxue(const EnemyWuxueData* data) const {
    if (!data) return nullptr;
    auto wuxue = std::make_shared<Wuxue>();
    wuxue->wuxueId = data->wuxueId;
    // The template's level is an upper limit: level 5 gives 1 to 5. The max keeps the range valid
    // when the level is 0 or less, which then gives 1.
    wuxue->level = HoloUtils::Range(1, std::max(1, data->level));
    wuxue->WuxueType = WuxueManager::Instance().GetWuxueType(data->wuxueId);
    return wuxue;
}

// Picks a fresh random set on each call, so the result must be kept if a battle needs the same
// arts throughout.
std::vector<std::shared_ptr<Wuxue>> JianghuManager::GetEnemyWuxues(const EnemyData& enemy) const {
    const auto& role = RoleManager::Instance().GetRoleData(enemy.RoleId);
    std::vector<std::shared_ptr<Wuxue>> arts;
    for (const auto& data : role.Wuxues)
        if (auto art = EnemyWuxueData2Wuxue(data.get())) arts.push_back(std::move(art));
    // Shuffles by swapping each place from the back with a random one at or before it. The chances
    // below depend on the place, so without this the first arts of the template would always be
    // favoured.
    for (int i = static_cast<int>(arts.size()) - 1; i >= 1; --i)
        std::swap(arts[static_cast<std::size_t>(i)], arts[static_cast<std::size_t>(HoloUtils::Range(0, i))]);
    // Each place is rolled on its own, and a miss does not end the loop. The first has a chance of
    // 100, and places from the sixth on have 10. Six arts thus leave 1 + 0.8 + 0.6 + 0.4 + 0.2 +
    // 0.1 = 3.1 on average.
    static constexpr int kChances[] = {100, 80, 60, 40, 20};
    std::vector<std::shared_ptr<Wuxue>> kept;
    for (std::size_t k = 0; k < arts.size(); ++k) {
        const int chance = k < 5 ? kChances[k] : 10;
        if (HoloUtils::IsInRate(chance)) kept.push_back(arts[k]);
    }
    return kept;
}

// Returns experience first and Jinqian second. Null entries, such as empty grid positions, are
// skipped; the others count whatever their state, so the caller decides whom to pass. No enemies
// give 0 and 0.
std::pair<int, int> JianghuManager::GetExperienceAndJinqian(std::span<const std::shared_ptr<BattleRole>> enemies) {
    std::pair<int, int> sum{0, 0};
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        sum.first += enemy->Experience;
        sum.second += enemy->Jinqian;
    }
    return sum;
}

// Reaching the entry level is enough: with entry level 10, a player at 9 is locked out and one at
// 10 gets in. The level comes from the current save, so asking without a loaded game throws.
bool JianghuManager::AreaIsLock(int areaId) const {
    const auto& area = GetAreaData(areaId);
    const auto& save = GameManager::Instance().save;
    if (!save || !save->player) throw GameError("no game is loaded");
    return save->player->Level < area.enterLevel;
}
