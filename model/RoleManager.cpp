/*
 * Loads the role templates and turns roles and enemies into attribute sheets, power scores and
 * battle copies. Init parses the "Role" table, and CheckTemplates compares it with the item and
 * art tables once those are loaded. Both kinds of fighter take the same path: primaries and
 * aptitudes make a base sheet, passives are gathered into one PassiveMap, and WithPassivesRoleAttr
 * joins the two. Enemy aptitudes are rolled on each pass, so two sheets of one enemy can differ,
 * while a Dizi keeps the aptitudes rolled in CreateDizi.
 */
#include "model/RoleManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ManagerTable.h"

namespace {

// The columns of table "Role" in file order, named as its header names them.
enum class RoleColumn : int {
    // The order is the column order of the table. Init and CheckTemplates also reach talents and
    // equipment as Talent1 + i and Wuqi + i, so those two runs must stay unbroken and in the order
    // of the slots.
    RoleId, RoleName, Gender, ZizhiMin, ZizhiMax, Talent1, Talent2, Talent3, Talent4,
    Wuqi, Hujian, Fangju, Yaodai, Xiezi, Jiezi, Yupei, Xianglian, Xinfa, Wuxues
};

// Rounds towards positive infinity, so 4.05 becomes 5, while a negative result moves towards zero:
// -19.5 becomes -19.
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

int Convert(float coefficient, int value, int zizhi) {
    const float aptitude = static_cast<float>(zizhi) / 1000.0f;
    const float raw = coefficient * static_cast<float>(value);
    return CeilToInt(aptitude * raw);
}

// A percentage of a base attribute: the integer product, then a float division by 100, rounded up.
int PercentOf(int percent, int base) { return CeilToInt(static_cast<float>(percent * base) / 100.0f); }

// Gives null for item 0, for an ID that is not in the item table and for a row that is not
// equipment, so callers need one null test for all three cases.
const EquipItemData* WeaponData(int itemId) {
    if (itemId == 0) return nullptr;
    const auto& items = ItemManager::Instance().ItemDatas();
    auto it = items.find(itemId);
    if (it == items.end()) return nullptr;
    return ItemDataAs<EquipItemData>(it->second.get());
}

// An empty cell means nothing is worn in the slot and gives null. A filled one reads item,
// strengthening level and five gems: "101]3]0]0]0]0]0" is item 101 at level 3 with no gems.
std::shared_ptr<const EnemyEquipData> ParseEquip(const std::string& cell) {
    if (cell.empty()) return nullptr;
    // The reads of v[0] to v[6] below rely on the seven parts asked for here; further parts are
    // ignored.
    const auto v = TableCell::SplitAtLeast(cell, "]", 7, "an equipment piece");
    auto equip = std::make_shared<EnemyEquipData>();
    equip->ItemId = TableCell::ToInt(v[0], "an integer item ID");
    equip->QianghuaLevel = TableCell::ToInt(v[1], "a strengthening level");
    equip->BaoshiId1 = TableCell::ToInt(v[2], "an integer gem ID");
    equip->BaoshiId2 = TableCell::ToInt(v[3], "an integer gem ID");
    equip->BaoshiId3 = TableCell::ToInt(v[4], "an integer gem ID");
    equip->BaoshiId4 = TableCell::ToInt(v[5], "an integer gem ID");
    equip->BaoshiId5 = TableCell::ToInt(v[6], "an integer gem ID");
    return equip;
}

// Reads an art ID and a level, so "12]5" is art 12 at level 5. It serves both the single inner art
// cell and each piece of the arts list.
std::shared_ptr<const EnemyWuxueData> ParseWuxue(const std::string& piece) {
    const auto v = TableCell::SplitAtLeast(piece, "]", 2, "an art");
    auto art = std::make_shared<EnemyWuxueData>();
    art->wuxueId = TableCell::ToInt(v[0], "an integer art ID");
    art->level = TableCell::ToInt(v[1], "an integer art level");
    return art;
}

}  // namespace

// ---- RoleAttrManager ----

int RoleAttrManager::TipoToHp(int value, int zizhi) { return Convert(_hpUp, value, zizhi); }
int RoleAttrManager::ZhenqiToMp(int value, int zizhi) { return Convert(_mpUp, value, zizhi); }
int RoleAttrManager::LiliangToWgAtk(int value, int zizhi) { return Convert(_wgAtkUp, value, zizhi); }
int RoleAttrManager::NeigongToNgAtk(int value, int zizhi) { return Convert(_ngAtkUp, value, zizhi); }
int RoleAttrManager::TipoToWgDef(int value, int zizhi) { return Convert(_wgDefUp, value, zizhi); }
int RoleAttrManager::ZhenqiToNgDef(int value, int zizhi) { return Convert(_ngDefUp, value, zizhi); }
int RoleAttrManager::ShenfaToHit(int value, int zizhi) { return Convert(_hitUp, value, zizhi); }
int RoleAttrManager::QinggongToDodge(int value, int zizhi) { return Convert(_dodgeUp, value, zizhi); }
int RoleAttrManager::ShenfaToCritical(int value, int zizhi) { return Convert(_criticalUp, value, zizhi); }
int RoleAttrManager::QingtongToAction(int value, int zizhi) { return Convert(_actionUp, value, zizhi); }
float RoleAttrManager::ZizhiToAttr(int value) { return static_cast<float>(value) / 1000.0f; }
// The six primaries start at 1 and each level brings four points, which makes 10 at level 1 and 26
// at level 5. CreatePlayer, CreateDizi and DiziLevelUp use the same numbers, so a change here has
// to be made there too.
int RoleAttrManager::LevelAttrTotal(int level) { return 4 * level + 6; }

// ---- the "Role" table ----

void RoleManager::Init() {
    // Rows are read into local containers and moved into the members at the end, so a load that
    // throws leaves the earlier templates, references and line numbers in place.
    const auto rows = ReadTable("Role");
    TableReader reader("Role");
    std::map<int, std::shared_ptr<const RoleData>> datas;
    std::vector<TableRef> refs;
    std::map<int, int> lines;
    reader.ForEachRow(rows, [&](const TableRow& row) {
        auto data = std::make_shared<RoleData>();
        data->RoleId = TableCell::ToInt(reader.Cell(row, RoleColumn::RoleId, "RoleId"), "an integer role ID");
        data->RoleName = reader.Cell(row, RoleColumn::RoleName, "RoleName");
        const int gender = TableCell::ToInt(reader.Cell(row, RoleColumn::Gender, "Gender"), "a gender 0 or 1");
        // The range is tested before the cast, because static_cast would turn any integer into a
        // Gender without complaint.
        if (gender != 0 && gender != 1) throw CellError("expected a gender 0 or 1, found " + std::to_string(gender));
        data->Gender = static_cast<Gender>(gender);
        data->Zizhi.x = TableCell::ToInt(reader.Cell(row, RoleColumn::ZizhiMin, "Zizhi x"), "an integer aptitude");
        data->Zizhi.y = TableCell::ToInt(reader.Cell(row, RoleColumn::ZizhiMax, "Zizhi y"), "an integer aptitude");
        // Aptitudes scale HP and MP: a negative one, or an empty range, would break every draw.
        if (data->Zizhi.x < 0) throw CellError("expected an aptitude of 0 or more, found " + std::to_string(data->Zizhi.x));
        reader.At(RoleColumn::ZizhiMax);
        if (data->Zizhi.y < data->Zizhi.x)
            throw CellError("expected an aptitude range with y >= x, found " + std::to_string(data->Zizhi.x) + " to " +
                            std::to_string(data->Zizhi.y));
        int* talents[] = {&data->talentId, &data->talentId2, &data->talentId3, &data->talentId4};
        // The pointer array lets one loop fill four separate fields: i = 2 reads the column of
        // Talent3 and writes talentId3.
        for (int i = 0; i < 4; ++i) {
            const int column = ColumnIndex(RoleColumn::Talent1) + i;
            *talents[i] = TableCell::ToInt(reader.Cell(row, column, "talent"), "an integer talent ID");
            // A talent ID of 0 marks an unused place, so it is stored in the template but gets no
            // reference to the talent table.
            if (*talents[i] > 0) refs.push_back({"Talent", *talents[i], "Role", row.line, column, "template talent"});
        }
        std::shared_ptr<const EnemyEquipData>* equips[] = {&data->Wuqi,  &data->Hujian, &data->Fangju, &data->Yaodai,
                                                           &data->Xiezi, &data->Jiezi,  &data->Yupei,  &data->Xianglian};
        // The order of the pointers must match the equipment columns from Wuqi to Xianglian, and
        // also RoleData::Equips, from whose index CheckTemplates works the column out again.
        for (int i = 0; i < 8; ++i) {
            const int column = ColumnIndex(RoleColumn::Wuqi) + i;
            *equips[i] = ParseEquip(reader.Cell(row, column, "equipment"));
            if (*equips[i]) {
                const auto& e = **equips[i];
                // The item ID is referenced whatever its value, because a filled cell has to name
                // a piece. Gems are referenced only above 0, as 0 is an empty socket.
                refs.push_back({"Item", e.ItemId, "Role", row.line, column, "template equipment"});
                for (int gem : {e.BaoshiId1, e.BaoshiId2, e.BaoshiId3, e.BaoshiId4, e.BaoshiId5})
                    if (gem > 0) refs.push_back({"Item", gem, "Role", row.line, column, "template gem"});
            }
        }
        const std::string& xinfa = reader.Cell(row, RoleColumn::Xinfa, "CurrentXinfa");
        if (!xinfa.empty()) {
            data->CurrentXinfa = ParseWuxue(xinfa);
            refs.push_back({"Wuxue", data->CurrentXinfa->wuxueId, "Role", row.line, ColumnIndex(RoleColumn::Xinfa), "template inner art"});
        }
        const std::string& arts = reader.Cell(row, RoleColumn::Wuxues, "Wuxues");
        if (!arts.empty()) {
            // Arts are separated by "!", and each is an ID and level pair: "12]5!13]2" gives art
            // 12 at level 5 and art 13 at level 2.
            for (const auto& piece : TableCell::Split(arts, "!")) {
                data->Wuxues.push_back(ParseWuxue(piece));
                refs.push_back({"Wuxue", data->Wuxues.back()->wuxueId, "Role", row.line, ColumnIndex(RoleColumn::Wuxues), "template art"});
            }
        }
        // The cell read last is the arts cell, but the repeat test below is about the role ID, so
        // the reader is set back to that column for the error.
        reader.At(RoleColumn::RoleId);
        // The ID is copied out first because the emplace below moves data away, and both the error
        // text and the line table still need the number.
        const int id = data->RoleId;
        if (!datas.emplace(id, std::move(data)).second) throw CellError("role ID " + std::to_string(id) + " is repeated");
        lines[id] = row.line;
    });
    reader.ThrowIfFailed();
    // Reached only when ThrowIfFailed returns. The three members describe the same load and must
    // be replaced together, since CheckTemplates looks up the line of each template in _rowLines.
    _roleDatas = std::move(datas);
    _references = std::move(refs);
    _rowLines = std::move(lines);
    // Entry i is the rate for wuxing i: 100 at 0, 90 at 1, 85 at 2. WuxingLevelUpRate reads it by
    // position.
    _wuxingRate = {100, 90, 85, 80, 75, 70, 65, 50, 40, 30, 20, 10};
}

void RoleManager::Register(TableRegistry& registry) {
    // Names the three tables that the templates refer to. The check registered below reads the
    // item and art tables as well.
    registry.AddTable(ManagerTable<RoleManager>("Role", TableRegistry::RoleOrder, {"Talent", "Item", "Wuxue"},
                                                [](const RoleManager& m) { return m.RoleDatas().size(); }));
    // The catalogue answers whether a role ID exists, so references to the "Role" table can be
    // tested without access to RoleManager's own map.
    registry.AddCatalogue("Role", [](int id) { return RoleManager::Instance().RoleDatas().count(id) != 0; });
    registry.AddCheck("role templates use fitting items and arts", [](LoadErrors& errors) {
        RoleManager::Instance().CheckTemplates(errors);
    });
}

// Adds a message for each misfit and goes on, so one run reports all the bad templates. It tests
// only whether the rows found are of a fitting kind; IDs that are missing from their table are
// passed over, as Init has recorded them in _references.
void RoleManager::CheckTemplates(LoadErrors& errors) const {
    const auto& items = ItemManager::Instance().ItemDatas();
    const auto& arts = WuxueManager::Instance().WuxueDatas();
    for (const auto& [id, t] : _roleDatas) {
        auto found = _rowLines.find(id);
        const int line = found == _rowLines.end() ? 0 : found->second;
        const auto equips = t->Equips();
        for (std::size_t slot = 0; slot < equips.size(); ++slot) {
            const EnemyEquipData* e = equips[slot];
            if (!e) continue;
            // Turns the slot position back into its table column, so slot 0 is Wuqi and slot 7 is
            // Xianglian.
            const int column = ColumnIndex(RoleColumn::Wuqi) + static_cast<int>(slot);
            auto item = items.find(e->ItemId);
            if (item != items.end() && !ItemDataAs<EquipItemData>(item->second.get()))
                errors.push_back({"Role", line, column, "template equipment " + std::to_string(e->ItemId) +
                                                            " is not an equipment row of the item table"});
            for (int gem : {e->BaoshiId1, e->BaoshiId2, e->BaoshiId3, e->BaoshiId4, e->BaoshiId5}) {
                auto g = items.find(gem);
                // An empty socket (0) and an unknown gem are both skipped. The end test has to
                // come before the read of g->second, which would otherwise dereference the end
                // iterator.
                if (gem > 0 && g != items.end() && g->second->Kind() != ItemType::宝石)
                    errors.push_back({"Role", line, column,
                                      "template gem " + std::to_string(gem) + " is not a gem row of the item table"});
            }
        }
        if (t->CurrentXinfa) {
            // Only the separate inner art cell must hold a 心法 art; the kinds of the arts in the
            // list are not restricted here.
            auto art = arts.Find(t->CurrentXinfa->wuxueId);
            if (art && art->WuxueType != WuxueType::心法)
                errors.push_back({"Role", line, ColumnIndex(RoleColumn::Xinfa), "template inner art " + std::to_string(t->CurrentXinfa->wuxueId) +
                                                        " is not an inner art"});
        }
        // A copy rolls its art levels up to the template's, and an art has no stage past the highest.
        auto checkLevel = [&](const EnemyWuxueData* art, int column) {
            if (art && art->level > Param::wuxueLevelMax)
                errors.push_back({"Role", line, column, "template art " + std::to_string(art->wuxueId) + " at level " +
                                                            std::to_string(art->level) + " is past the highest level " +
                                                            std::to_string(Param::wuxueLevelMax)});
        };
        // The lambda accepts null, so a template without an inner art needs no test of its own.
        checkLevel(t->CurrentXinfa.get(), ColumnIndex(RoleColumn::Xinfa));
        for (const auto& art : t->Wuxues) checkLevel(art.get(), ColumnIndex(RoleColumn::Wuxues));
        // A recruit learns the template's arts: each may be listed once, as a role learns it once.
        std::set<int> listed;
        // The insert fails on the second sight of an ID, so an art listed three times is reported
        // twice. Levels are not compared: the same art at two levels still counts as a repeat.
        for (const auto& art : t->Wuxues)
            if (art && !listed.insert(art->wuxueId).second)
                errors.push_back({"Role", line, ColumnIndex(RoleColumn::Wuxues),
                                  "template art " + std::to_string(art->wuxueId) + " is listed twice"});
    }
}

// Throws for an unknown ID, so callers use the result without a test. The reference points into
// the loaded table and must not be kept across another Init.
const RoleData& RoleManager::GetRoleData(int roleId) const {
    auto it = _roleDatas.find(roleId);
    if (it == _roleDatas.end()) throw GameError("role " + std::to_string(roleId) + " is not in the role table");
    return *it->second;
}

// ---- queries and texts ----

std::string RoleManager::RoleName(int roleId) const { return GetRoleData(roleId).RoleName; }

std::string RoleManager::RoleNameWithColor(const Dizi& dizi) const {
    return "<color=" + ColorManager::Instance().LevelColorHtml(dizi.roleLevel) + ">" + dizi.RoleName + "</color>";
}

std::string RoleManager::ZhihuiTextWithColor(int wuxing) const {
    // Integer division gives two neighbouring values one colour: 6 and 7 both become the Level
    // with number 3.
    return "<color=" + ColorManager::Instance().LevelColorHtml(static_cast<Level>(wuxing / 2)) + ">" +
           std::to_string(wuxing) + "</color>";
}

int RoleManager::WuxingLevelUpRate(int wuxing) const {
    // At Param::wuxingMax and above there is no further step, so the rate is 0. The size test
    // keeps the index inside the list should that limit ever be larger than the number of rates.
    if (wuxing < 0 || wuxing >= Param::wuxingMax || static_cast<std::size_t>(wuxing) >= _wuxingRate.size()) return 0;
    return _wuxingRate[static_cast<std::size_t>(wuxing)];
}

// Levels share a word and a colour in pairs, with the colour taken from the lower one, so Level8
// is shown as 卓越 in the colour of Level7. Level9 stands alone, and a value outside the nine gives
// an empty string.
std::string RoleManager::ZizhiName(Level level) const {
    Level colour;
    const char* name;
    switch (level) {
        case Level::Level1:
        // The text begins with ">" because it closes the opening colour tag that the return line
        // below starts.
        case Level::Level2: colour = Level::Level1; name = ">普通</color>"; break;
        case Level::Level3:
        case Level::Level4: colour = Level::Level3; name = ">优秀</color>"; break;
        case Level::Level5:
        case Level::Level6: colour = Level::Level5; name = ">完美</color>"; break;
        case Level::Level7:
        case Level::Level8: colour = Level::Level7; name = ">卓越</color>"; break;
        case Level::Level9: colour = Level::Level9; name = ">超凡</color>"; break;
        default: return "";
    }
    return "<color=" + ColorManager::Instance().LevelColorHtml(colour) + name;
}

// The braces set all slots to 0, which marks an empty slot.
decltype(Role::Release) RoleManager::CreateRelease() { return {}; }

decltype(Role::RecoverRelease) RoleManager::CreateRecoverRelease() { return {}; }

// Returns the role's own array and not a copy, so the reference is valid only as long as the role
// and shows later changes to it.
const decltype(Role::RecoverRelease)& RoleManager::GetRecoverReleases(const Role& role) { return role.RecoverRelease; }

decltype(Role::Release) RoleManager::GetReleases(const Role& role) const {
    const int k = role.Wuqi ? static_cast<int>(ItemManager::Instance().GetWuxueType(role.Wuqi->itemId)) : 0;
    const std::size_t start = static_cast<std::size_t>(9 * k);
    if (k < 0 || start + 9 > role.Release.size())
        throw GameError("the move bar has no slots for weapon art type " + std::to_string(k));
    decltype(Role::Release) slots{};
    std::copy_n(role.Release.begin() + static_cast<std::ptrdiff_t>(start), 9, slots.begin());
    return slots;
}

// A role without a weapon counts as a 拳掌 fighter, so callers get a usable art type for it as well.
WuxueType RoleManager::GetRoleWuqiType(const Role& role) const {
    return role.Wuqi ? ItemManager::Instance().GetWuxueType(role.Wuqi->itemId) : WuxueType::拳掌;
}

bool RoleManager::HasLearnedWuxue(const Role& role, int wuxueId) const {
    // The kind of the art decides which list to search, following the split made in CreateDizi: 心法
    // arts are in Xinfas and all others, healing included, in Wuxues. Null entries are skipped.
    const auto& list = WuxueManager::Instance().GetWuxueType(wuxueId) == WuxueType::心法 ? role.Xinfas : role.Wuxues;
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return w && w->wuxueId == wuxueId; });
}

// ---- creation ----

std::shared_ptr<Player> RoleManager::CreatePlayer(const std::string& playerName, Gender gender, int talentId) const {
    auto player = std::make_shared<Player>();
    player->RoleName = playerName;
    player->Gender = gender;
    player->Level = 1;
    player->Experience = 0;
    player->TalentId = talentId;
    player->Release = CreateRelease();
    player->RecoverRelease = CreateRecoverRelease();
    player->RecoverStrategy = WuxueManager::DefaultRecoverStrategy();
    // Six primaries of 1 and the four points in qianneng below make 10, which is
    // LevelAttrTotal(1).
    player->liliang = player->tipo = player->neigong = player->zhenqi = player->shenfa = player->qinggong = 1;
    player->qianneng = 4;
    return player;
}

std::shared_ptr<Dizi> RoleManager::CreateDizi(const EnemyData& enemy) const {
    const RoleData& t = GetRoleData(enemy.RoleId);
    auto dizi = std::make_shared<Dizi>();
    dizi->RoleName = t.RoleName;
    dizi->Gender = t.Gender;
    // The lower bound inside max keeps the range valid when the enemy's level is 0 or negative;
    // the result is then 1.
    dizi->Level = HoloUtils::Range(1, std::max(1, enemy.Level));
    dizi->Experience = 0;

    std::array<int, 4> candidates = {t.talentId, t.talentId2, t.talentId3, t.talentId4};
    // Shuffles the four talents by swapping each place from the last down with a random place at
    // or before it. Without it the template's first talent would always be the first to try the 80
    // % slot.
    for (int i = 3; i >= 1; --i) std::swap(candidates[static_cast<std::size_t>(i)],
                                           candidates[static_cast<std::size_t>(HoloUtils::Range(0, i))]);
    int* slots[] = {&dizi->TalentId, &dizi->TalentId2, &dizi->TalentId3, &dizi->TalentId4};
    static constexpr int kRates[] = {80, 60, 30, 10};
    // Each candidate tries the first empty slot at that slot's rate. One that fails is dropped,
    // and the next tries the same slot, so talents fill from TalentId on without gaps. Should the
    // first fail at 80, the second also rolls at 80 and not at 60.
    for (int candidate : candidates) {
        int slot = 0;
        while (slot < 4 && *slots[slot] != 0) ++slot;
        if (slot == 4) continue;
        // A candidate of 0 may win its roll, but writing 0 leaves the slot empty, so the next
        // candidate tries the same one.
        if (HoloUtils::IsInRate(kRates[slot])) *slots[slot] = candidate;
    }

    for (auto& wuxue : JianghuManager::Instance().GetEnemyWuxues(enemy)) {
        // Nulls are dropped here, which is why the loops below can read the arts of both lists
        // without a test.
        if (!wuxue) continue;
        if (wuxue->WuxueType == WuxueType::心法)
            dizi->Xinfas.push_back(std::move(wuxue));
        else
            dizi->Wuxues.push_back(std::move(wuxue));
    }
    // The current inner art is picked from Xinfas itself, as Role asks for the same object and not
    // a copy. With an empty list it stays null, and the test also avoids a range that ends at -1.
    if (!dizi->Xinfas.empty())
        dizi->CurrentXinfa =
            dizi->Xinfas[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(dizi->Xinfas.size()) - 1))];

    dizi->Release = CreateRelease();
    dizi->RecoverRelease = CreateRecoverRelease();
    std::size_t attack = 0;
    std::size_t heal = 0;
    // Slots are filled in list order, healing arts and attack arts each with their own counter.
    // Arts beyond the six healing or nine attack slots stay learned in Wuxues but get no slot.
    for (const auto& wuxue : dizi->Wuxues) {
        if (wuxue->WuxueType == WuxueType::医术) {
            if (heal < dizi->RecoverRelease.size()) dizi->RecoverRelease[heal++] = wuxue->wuxueId;
        } else if (attack < dizi->Release.size()) {
            dizi->Release[attack++] = wuxue->wuxueId;
        }
    }
    dizi->RecoverStrategy = WuxueManager::DefaultRecoverStrategy();

    // Six separate draws from the template's range. They are stored in the Dizi, so its attributes
    // stay stable, unlike those of an enemy, whose aptitudes are drawn anew.
    dizi->LiliangZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    dizi->TipoZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    dizi->NeigongZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    dizi->ZhenqiZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    dizi->ShenfaZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    dizi->QinggongZizhi = HoloUtils::Range(t.Zizhi.x, t.Zizhi.y);
    const int sum = dizi->LiliangZizhi + dizi->TipoZizhi + dizi->NeigongZizhi + dizi->ZhenqiZizhi + dizi->ShenfaZizhi +
                    dizi->QinggongZizhi;
    // Grades the average of the six draws within the template's own range, so roleLevel tells how
    // lucky the roll was and not how strong the template is. The average is an integer and its
    // fraction is lost.
    dizi->roleLevel = GetZhiziLevel(sum / 6, t.Zizhi.x, t.Zizhi.y);
    dizi->roleId = enemy.RoleId;
    dizi->wuxing = 0;
    dizi->defaultHp = enemy.DefaultHp;
    dizi->liliang = dizi->tipo = dizi->neigong = dizi->zhenqi = dizi->shenfa = dizi->qinggong = 1;
    // The primaries stay at 1 whatever the level, and the points of all levels go into qianneng: a
    // Dizi of level 5 gets 20, which together with the six makes LevelAttrTotal(5) = 26.
    dizi->qianneng = 4 * dizi->Level;
    dizi->UnquieID = CreateUnquieID();
    return dizi;
}

// Compares the average with steps of the range's width. For 800 to 1200 the width is 400, so an
// average of 1150 passes the 0.85 step at 1140 but not the 0.90 step at 1160 and is Level7. A
// range of zero width gives Level9, as the average then equals the lower end.
Level RoleManager::GetZhiziLevel(int aveBase, int zizhiX, int zizhiY) {
    const float ave = static_cast<float>(aveBase);
    const float x = static_cast<float>(zizhiX);
    const float d = static_cast<float>(zizhiY - zizhiX);
    if (ave >= x + 0.95f * d) return Level::Level9;
    if (ave >= x + 0.90f * d) return Level::Level8;
    if (ave >= x + 0.85f * d) return Level::Level7;
    if (ave >= x + 0.80f * d) return Level::Level6;
    if (ave >= x + 0.75f * d) return Level::Level5;
    if (ave >= x + 0.70f * d) return Level::Level4;
    if (ave >= x + 0.65f * d) return Level::Level3;
    // Level2 is not a possible result: whatever lies under the 0.65 step is Level1.
    return Level::Level1;
}

void RoleManager::DiziLevelUp(Dizi& dizi) const {
    int* primaries[] = {&dizi.liliang, &dizi.tipo, &dizi.neigong, &dizi.zhenqi, &dizi.shenfa, &dizi.qinggong};
    // Four independent draws, so one primary may be raised more than once. Level and qianneng are
    // left alone here and are the caller's to update.
    for (int i = 0; i < 4; ++i) ++*primaries[HoloUtils::Range(0, 5)];
}

// ---- attribute pipeline ----

RoleZiZhi RoleManager::GetRoleZiZhi(const Role& role) const {
    // 1000 is a factor of exactly 1, so a role that is not a Dizi converts its primaries by the
    // plain coefficients.
    RoleZiZhi zizhi{1000, 1000, 1000, 1000, 1000, 1000};
    if (const auto* dizi = dynamic_cast<const Dizi*>(&role)) {
        // Each point of wuxing adds 5 % to the stored aptitude. With wuxing 5 an aptitude of 901
        // becomes 901 + 225.25 = 1126.25, rounded up to 1127. The stored value itself is not
        // changed.
        const float bonus = static_cast<float>(dizi->wuxing) / 20.0f;
        auto withWuxing = [bonus](int z) {
            const float base = static_cast<float>(z);
            return CeilToInt(base + bonus * base);
        };
        zizhi.Liliang = withWuxing(dizi->LiliangZizhi);
        zizhi.Tipo = withWuxing(dizi->TipoZizhi);
        zizhi.Neigong = withWuxing(dizi->NeigongZizhi);
        zizhi.Zhenqi = withWuxing(dizi->ZhenqiZizhi);
        zizhi.Shenfa = withWuxing(dizi->ShenfaZizhi);
        zizhi.Qinggong = withWuxing(dizi->QinggongZizhi);
    }
    return zizhi;
}

// Draws new aptitudes on every call and stores them nowhere. A caller that needs them in more than
// one step has to keep the result and pass it on.
RoleZiZhi RoleManager::GetRoleZiZhi(const EnemyData& enemy) const {
    const ZizhiRange range = GetRoleData(enemy.RoleId).Zizhi;
    RoleZiZhi zizhi;
    zizhi.Liliang = HoloUtils::Range(range.x, range.y);
    zizhi.Tipo = HoloUtils::Range(range.x, range.y);
    zizhi.Neigong = HoloUtils::Range(range.x, range.y);
    zizhi.Zhenqi = HoloUtils::Range(range.x, range.y);
    zizhi.Shenfa = HoloUtils::Range(range.x, range.y);
    zizhi.Qinggong = HoloUtils::Range(range.x, range.y);
    return zizhi;
}

namespace {

// The shared formula for roles and enemies. Tipo feeds HP and outer defence, zhenqi feeds MP and
// inner defence, shenfa feeds hit and critical, qinggong feeds dodge and action, while liliang and
// neigong feed one attack each.
RoleAttr BaseAttr(int liliang, int tipo, int neigong, int zhenqi, int shenfa, int qinggong, int extraHp,
                  const RoleZiZhi& a) {
    RoleAttr attr;
    attr.liliang = liliang;
    attr.tipo = tipo;
    attr.neigong = neigong;
    attr.zhenqi = zhenqi;
    attr.shenfa = shenfa;
    attr.qinggong = qinggong;
    // The extra HP is added after the conversion, so neither the coefficient nor the aptitude
    // scales it.
    attr.hp = extraHp + RoleAttrManager::TipoToHp(tipo, a.Tipo);
    attr.mp = RoleAttrManager::ZhenqiToMp(zhenqi, a.Zhenqi);
    attr.wgAtk = RoleAttrManager::LiliangToWgAtk(liliang, a.Liliang);
    attr.ngAtk = RoleAttrManager::NeigongToNgAtk(neigong, a.Neigong);
    attr.wgDef = RoleAttrManager::TipoToWgDef(tipo, a.Tipo);
    // Inner defence takes the Neigong aptitude.
    attr.ngDef = RoleAttrManager::ZhenqiToNgDef(zhenqi, a.Neigong);
    attr.hit = RoleAttrManager::ShenfaToHit(shenfa, a.Shenfa);
    attr.dodge = RoleAttrManager::QinggongToDodge(qinggong, a.Qinggong);
    attr.critical = RoleAttrManager::ShenfaToCritical(shenfa, a.Shenfa);
    attr.action = RoleAttrManager::QingtongToAction(qinggong, a.Qinggong);
    // These two have no primary behind them; their only source is the passives added in
    // WithPassivesRoleAttr.
    attr.cirticalDef = 0;
    attr.duDef = 0;
    return attr;
}

}  // namespace

RoleAttr RoleManager::RoleToBaseRoleAttr(const Role& role) const {
    const auto* dizi = dynamic_cast<const Dizi*>(&role);
    // A Dizi brings the defaultHp it was created with, and any other role gets a fixed 20.
    return BaseAttr(role.liliang, role.tipo, role.neigong, role.zhenqi, role.shenfa, role.qinggong,
                    dizi ? dizi->defaultHp : 20, GetRoleZiZhi(role));
}

RoleAttr RoleManager::EnemyDataToBaseAttr(const EnemyData& enemy) const {
    // The aptitudes drawn here are lost to the caller. To add passives to the same sheet, draw
    // them first and use the overload that takes them, as EnemyDataToAllRoleAttr does.
    return EnemyDataToBaseAttr(enemy, GetRoleZiZhi(enemy));
}

RoleAttr RoleManager::EnemyDataToBaseAttr(const EnemyData& enemy, const RoleZiZhi& zizhi) {
    return BaseAttr(enemy.Liliang, enemy.Tipo, enemy.Neigong, enemy.Zhenqi, enemy.Shenfa, enemy.Qinggong,
                    enemy.DefaultHp, zizhi);
}

// Collects talents, then worn equipment, then the current inner art. Values of one kind are
// summed, so a percentage that comes from two sources is rounded once as a total. Only
// CurrentXinfa counts; the other learned inner arts give nothing here.
PassiveMap RoleManager::GetRolePassives(const Role& role) const {
    PassiveMap map;
    const auto& talents = TalentManager::Instance();
    for (int id : {role.TalentId, role.TalentId2, role.TalentId3, role.TalentId4})
        if (id > 0) MergePassive(map, talents.Passives(id));
    // The slot pointers themselves are always set, since they point at members of the role; the
    // test is for a slot with nothing worn in it.
    for (const auto* slot : role.EquipSlots())
        if (*slot) MergePassive(map, ItemManager::Instance().Passives(slot->get()));
    MergePassive(map, WuxueManager::Instance().XinfaPassives(role.CurrentXinfa.get()));
    return map;
}

PassiveMap RoleManager::GetEnemyPassives(const EnemyData& enemy) const {
    return JianghuManager::Instance().GetEnemyDataPassives(enemy);
}

void RoleManager::MergePassive(PassiveMap& map, const PassiveList& passives) { map.Merge(passives); }

void RoleManager::MergePassive(PassiveMap& map, const Passive* passive) { map.Merge(passive); }

int RoleManager::GetPassiveValue(const PassiveMap& map, PassiveType type) { return map.Value(type); }

// Sums the raises apart from the base and adds them at the end. Percentages are taken from the
// base and not from the running total, so the order of the map does not matter and bonuses do not
// compound. The aptitudes must be the ones the base was made with, or the raised points would
// convert at another rate.
RoleAttr RoleManager::WithPassivesRoleAttr(const RoleAttr& base, const RoleZiZhi& a, const PassiveMap& map) {
    int hp = 0, mp = 0, wgAtk = 0, ngAtk = 0, wgDef = 0, ngDef = 0, hit = 0, critical = 0, dodge = 0, action = 0;
    int cirticalDef = 0, duDef = 0;
    int liliang = 0, tipo = 0, neigong = 0, zhenqi = 0, shenfa = 0, qinggong = 0;
    for (const Passive& p : map) {
        const int v = p.Value;
        switch (p.PassiveType) {
            case PassiveType::增加生命值: hp += v; break;
            // With a base of 130 and 15 %, 1950 / 100 = 19.5 adds 20. A flat bonus of the same
            // attribute does not enlarge this share.
            case PassiveType::增加生命值百分比: hp += PercentOf(v, base.hp); break;
            case PassiveType::增加内力值: mp += v; break;
            case PassiveType::增加内力值百分比: mp += PercentOf(v, base.mp); break;
            case PassiveType::增加外攻攻击: wgAtk += v; break;
            case PassiveType::增加外攻攻击百分比: wgAtk += PercentOf(v, base.wgAtk); break;
            case PassiveType::增加内攻攻击: ngAtk += v; break;
            case PassiveType::增加内攻攻击百分比: ngAtk += PercentOf(v, base.ngAtk); break;
            case PassiveType::增加外攻防御: wgDef += v; break;
            case PassiveType::增加外攻防御百分比: wgDef += PercentOf(v, base.wgDef); break;
            case PassiveType::增加内攻防御: ngDef += v; break;
            case PassiveType::增加内攻防御百分比: ngDef += PercentOf(v, base.ngDef); break;
            case PassiveType::增加命中: hit += v; break;
            case PassiveType::增加命中百分比: hit += PercentOf(v, base.hit); break;
            case PassiveType::增加暴击: critical += v; break;
            case PassiveType::增加暴击防御: cirticalDef += v; break;
            case PassiveType::增加毒抗: duDef += v; break;
            case PassiveType::增加闪避: dodge += v; break;
            case PassiveType::增加闪避百分比: dodge += PercentOf(v, base.dodge); break;
            case PassiveType::增加行动力: action += v; break;
            case PassiveType::增加行动力百分比: action += PercentOf(v, base.action); break;
            // Raised primaries are only summed here and converted after the loop, so the points
            // they bring are not increased by the percentage kinds.
            case PassiveType::增加力量: liliang += v; break;
            case PassiveType::增加体魄: tipo += v; break;
            case PassiveType::增加内功: neigong += v; break;
            case PassiveType::增加真气: zhenqi += v; break;
            case PassiveType::增加身法: shenfa += v; break;
            case PassiveType::增加轻功: qinggong += v; break;
            // The remaining kinds concern damage, resistance, recovery and battle effects. They
            // change no attribute but stay in the map, from which BattleValue and the battle
            // copies read them.
            default: break;
        }
    }
    // Each raise is converted on its own and rounded up separately from the base.
    hp += RoleAttrManager::TipoToHp(tipo, a.Tipo);
    wgDef += RoleAttrManager::TipoToWgDef(tipo, a.Tipo);
    mp += RoleAttrManager::ZhenqiToMp(zhenqi, a.Zhenqi);
    // Takes the Neigong aptitude just as BaseAttr does; the two lines must agree so that base and
    // raised points convert alike.
    ngDef += RoleAttrManager::ZhenqiToNgDef(zhenqi, a.Neigong);
    wgAtk += RoleAttrManager::LiliangToWgAtk(liliang, a.Liliang);
    ngAtk += RoleAttrManager::NeigongToNgAtk(neigong, a.Neigong);
    hit += RoleAttrManager::ShenfaToHit(shenfa, a.Shenfa);
    critical += RoleAttrManager::ShenfaToCritical(shenfa, a.Shenfa);
    dodge += RoleAttrManager::QinggongToDodge(qinggong, a.Qinggong);
    action += RoleAttrManager::QingtongToAction(qinggong, a.Qinggong);

    RoleAttr attr;
    attr.liliang = base.liliang + liliang;
    attr.tipo = base.tipo + tipo;
    attr.neigong = base.neigong + neigong;
    attr.zhenqi = base.zhenqi + zhenqi;
    attr.shenfa = base.shenfa + shenfa;
    attr.qinggong = base.qinggong + qinggong;
    // Only HP and MP are held at 1 or more. The other attributes may turn negative under negative
    // passives, which is why BattleValue tests the dodge before dividing.
    attr.hp = std::max(1, base.hp + hp);
    attr.mp = std::max(1, base.mp + mp);
    attr.wgAtk = base.wgAtk + wgAtk;
    attr.ngAtk = base.ngAtk + ngAtk;
    attr.wgDef = base.wgDef + wgDef;
    attr.ngDef = base.ngDef + ngDef;
    attr.hit = base.hit + hit;
    attr.critical = base.critical + critical;
    attr.dodge = base.dodge + dodge;
    attr.action = base.action + action;
    // Taken from the passives alone; the values in base, which BaseAttr sets to 0, are not added.
    attr.cirticalDef = cirticalDef;
    attr.duDef = duDef;
    return attr;
}

RoleAttr RoleManager::RoleToAllRoleAttr(const Role& role) const {
    return WithPassivesRoleAttr(RoleToBaseRoleAttr(role), GetRoleZiZhi(role), GetRolePassives(role));
}

RoleAttr RoleManager::EnemyDataToAllRoleAttr(const EnemyData& enemy) const {
    // The aptitudes are drawn once and used for both the base and the raises. Two draws would mix
    // two different rolls in one sheet.
    const RoleZiZhi zizhi = GetRoleZiZhi(enemy);
    return WithPassivesRoleAttr(EnemyDataToBaseAttr(enemy, zizhi), zizhi, GetEnemyPassives(enemy));
}

// Adds up a single power score as a float and rounds it up once at the end. MP counts only through
// 气盾: a value of 20 with 150 MP adds 30. Hit, action, critical defence and poison defence do not
// enter the score.
int RoleManager::BattleValue(const RoleAttr& attr, const PassiveMap& passives, bool withPoison) {
    auto P = [&](PassiveType type) { return passives.Value(type); };
    // hp and mp are at least 1 after the passives, so no term divides by them.
    const int hp = std::max(1, attr.hp);
    const int mp = std::max(1, attr.mp);
    const int a = attr.wgAtk + attr.ngAtk;
    const float fa = static_cast<float>(a);
    const float fhp = static_cast<float>(hp);
    // Integer products are formed first; the following "/ 100" is a float division.
    float sum = static_cast<float>(P(PassiveType::气盾) * mp) / 100.0f;
    sum = sum + fhp + fa;
    // Outer defence weighs a quarter more than inner defence: 100 of each adds 125 and 100.
    sum = sum + 1.25f * static_cast<float>(attr.wgDef) + static_cast<float>(attr.ngDef);
    // A dodge pushed to -100 or below by passives would divide by zero or flip the sign: no term then.
    if (attr.dodge + 100 > 0)
        sum = sum + static_cast<float>(attr.dodge) / static_cast<float>(attr.dodge + 100) * fhp;
    // Critical counts as a percentage of both attacks together, so 20 critical with a total attack
    // of 300 adds 60. The dodge term above works on HP instead: 100 dodge adds half of it, and the
    // share nears the full HP as dodge grows.
    sum = sum + static_cast<float>(attr.critical * a) / 100.0f;
    sum = sum + static_cast<float>(P(PassiveType::连击)) / 100.0f * fa +
          static_cast<float>(P(PassiveType::反击)) / 100.0f * fa;
    sum = sum + static_cast<float>(P(PassiveType::反震)) / 100.0f * fhp +
          static_cast<float>(P(PassiveType::左右互博)) / 100.0f * fa;
    // Recovery is counted for a single turn: 500 HP at 4 % adds 20, and the flat recovery is added
    // to that.
    sum = sum + (static_cast<float>(hp * P(PassiveType::每回合恢复生命值百分比)) / 100.0f +
                 static_cast<float>(P(PassiveType::每回合恢复生命值)));
    // The poison term is counted for roles and left out for enemies, so the scores of the two are
    // not built from quite the same parts.
    if (withPoison) {
        const int du = P(PassiveType::增加毒系伤害);
        const int duPct = P(PassiveType::增加毒伤百分比);
        // The percentage share is rounded up before halving: 15 poison damage with 10 % gives 15 +
        // 2 = 17 and adds 8.5.
        sum = sum + 0.5f * static_cast<float>(du + CeilToInt(static_cast<float>(du * duPct) / 100.0f));
    }
    return CeilToInt(sum);
}

int RoleManager::BattleValue(const Role& role) const {
    return BattleValue(RoleToAllRoleAttr(role), GetRolePassives(role), true);
}

int RoleManager::BattleValue(const EnemyData& enemy) const {
    // The sheet uses freshly drawn aptitudes, so repeated calls for one enemy may return different
    // scores. Keep the result if the same number must be shown twice.
    return BattleValue(EnemyDataToAllRoleAttr(enemy), GetEnemyPassives(enemy), false);
}

// ---- battle copies ----

namespace {

// Current and maximum HP and MP are set to the same value, so a fighter enters battle at full
// strength. The values are copies, and losses in battle do not reach the role or the template.
void FillAttributes(BattleRole& br, const RoleAttr& attr) {
    br.Hp = br.MaxHp = attr.hp;
    br.Mp = br.MaxMp = attr.mp;
    br.WgAtk = attr.wgAtk;
    br.NgAtk = attr.ngAtk;
    br.WgDef = attr.wgDef;
    br.NgDef = attr.ngDef;
    br.Hit = attr.hit;
    br.Critical = attr.critical;
    br.Dodge = attr.dodge;
    br.Action = attr.action;
    br.CriticalDef = attr.cirticalDef;
    br.DuDef = attr.duDef;
    br.Liliang = attr.liliang;
    br.Tipo = attr.tipo;
    br.Neigong = attr.neigong;
    br.Zhenqi = attr.zhenqi;
    br.Shenfa = attr.shenfa;
    br.Qingong = attr.qinggong;
}

void FillWeaponWuxue(BattleRole& br, int weaponItemId) {
    // Without a usable weapon row both fields keep the values of the new BattleRole.
    if (const EquipItemData* weapon = WeaponData(weaponItemId)) {
        br.WuqiWuxueId = weapon->WuxueId;
        br.WuqiWuxueAddition = weapon->WuxueAddition;
    }
}

}  // namespace

// Attributes and passives are taken once at the start, so a later change of equipment does not
// reach the copy. The arts, move slots and healing strategy are shared with the role, so changes
// to those are seen at once.
std::shared_ptr<BattleRole> RoleManager::RoleToBattleRole(const std::shared_ptr<Role>& role) const {
    if (!role) throw GameError("no role to bring into battle");
    auto br = std::make_shared<BattleRole>();
    br->RoleName = role->RoleName;
    br->Gender = role->Gender;
    br->Level = role->Level;
    br->Camp = Camp::我方;
    br->Experience = 0;
    br->Jinqian = 0;
    FillAttributes(*br, RoleToAllRoleAttr(*role));
    br->WuqiType = role->Wuqi ? ItemManager::GetWuqiType(role->Wuqi.get()) : WuqiType::无;
    br->CurrentXinfa = role->CurrentXinfa;
    // The lists stay the role's own objects; the aliasing pointers keep the role alive with them.
    br->Wuxues = std::shared_ptr<BattleRole::WuxueList>(role, &role->Wuxues);
    br->Release = std::shared_ptr<BattleRole::ReleaseSlots>(role, &role->Release);
    br->RecoverStrategy = std::shared_ptr<RecoverStrategy>(role, &role->RecoverStrategy);
    // Healing slots are made anew for the battle because each carries its own cooldown, which
    // starts at 0. An empty slot also gets an object, with art ID 0. The loop runs over the copy's
    // slots, so there may be no more of them than the role has.
    for (std::size_t i = 0; i < br->RecoverRelease.size(); ++i) {
        auto slot = std::make_shared<BattleRecoverWuxue>();
        slot->WuxueId = role->RecoverRelease[i];
        slot->CurrentCd = 0;
        br->RecoverRelease[i] = std::move(slot);
    }
    br->Passives = GetRolePassives(*role);
    br->Buffs.clear();
    // The summed value of this passive is used directly as the number of revivals, 0 when no
    // source grants it.
    br->RebornCount = br->Passives.Value(PassiveType::阵亡后可以持续作战);
    if (role->Wuqi) FillWeaponWuxue(*br, role->Wuqi->itemId);
    return br;
}

// Builds the opponent from two sources: name, gender, arts and weapon come from the template,
// while level, rewards and the primaries come from the enemy entry. An unknown role ID throws
// before anything is built.
std::shared_ptr<BattleRole> RoleManager::EnemyDataToBattleRole(const EnemyData& enemy) const {
    const RoleData& t = GetRoleData(enemy.RoleId);
    const auto& jianghu = JianghuManager::Instance();
    auto br = std::make_shared<BattleRole>();
    br->RoleName = t.RoleName;
    br->Gender = t.Gender;
    br->Camp = Camp::敌方;
    br->Level = enemy.Level;
    br->Experience = enemy.Experience;
    br->Jinqian = enemy.Jinqian;
    FillAttributes(*br, EnemyDataToAllRoleAttr(enemy));
    // Item ID 0 stands for no weapon, so the lookup is made even when the template has none.
    br->WuqiType = ItemManager::Instance().GetWuqiType(t.Wuqi ? t.Wuqi->ItemId : 0);
    br->CurrentXinfa = jianghu.EnemyWuxueData2Wuxue(t.CurrentXinfa.get());
    // An enemy has no Role object to share with, so the list, the move slots and the strategy are
    // newly made and owned by this copy.
    br->Wuxues = std::make_shared<BattleRole::WuxueList>();
    for (const auto& art : t.Wuxues) br->Wuxues->push_back(jianghu.EnemyWuxueData2Wuxue(art.get()));

    std::vector<int> attackIds;
    std::size_t heal = 0;
    for (const auto& wuxue : *br->Wuxues) {
        // A conversion may have given null. Such an entry stays in the list and is only passed
        // over here, so other readers of Wuxues have to allow for it too.
        if (!wuxue) continue;
        if (wuxue->WuxueType == WuxueType::医术) {
            // Healing arts take their slots in template order, and those past the last slot are
            // left out. Unlike a role's copy, slots that stay unused keep what the new BattleRole
            // holds.
            if (heal < br->RecoverRelease.size()) {
                auto slot = std::make_shared<BattleRecoverWuxue>();
                slot->WuxueId = wuxue->wuxueId;
                br->RecoverRelease[heal++] = std::move(slot);
            }
        } else {
            attackIds.push_back(wuxue->wuxueId);
        }
    }
    br->Release = std::make_shared<BattleRole::ReleaseSlots>();
    br->Release->fill(0);
    // Draws attack arts at random without repeats until the slots or the arts run out. Three arts
    // fill slots 0 to 2 in random order and leave 0 in the other six; with more than nine, the
    // ones not drawn stay unused.
    for (std::size_t slot = 0; slot < br->Release->size() && !attackIds.empty(); ++slot) {
        const auto pick = static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(attackIds.size()) - 1));
        (*br->Release)[slot] = attackIds[pick];
        // Removing the drawn ID is what prevents repeats, and it lets the loop condition see when
        // none are left.
        attackIds.erase(attackIds.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    br->RecoverStrategy = std::make_shared<RecoverStrategy>(WuxueManager::DefaultRecoverStrategy());
    br->Passives = GetEnemyPassives(enemy);
    br->RebornCount = br->Passives.Value(PassiveType::阵亡后可以持续作战);
    if (t.Wuqi) FillWeaponWuxue(*br, t.Wuqi->ItemId);
    return br;
}
