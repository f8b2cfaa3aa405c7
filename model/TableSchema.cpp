/*
 * Declares the column layout of the CSV tables and the names of the enumeration numbers stored in
 * them, then exports both as JSON and checks file headers against them. Small builder functions
 * nest CellSchema values into whole tables; the results are built on first use, shared, and never
 * changed afterwards. Enumerations, catalogues and selector columns are linked by plain strings
 * that nothing here resolves, so a changed name has to be changed on both sides. The header check
 * compares column names only and does not look at the cells below them.
 */
#include "model/TableSchema.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Gender.h"
#include "core/HoloUtils.h"
#include "model/BuffType.h"
#include "model/ItemData.h"
#include "model/JianghuData.h"
#include "model/PassiveType.h"
#include "model/WuxueData.h"
#include "model/ZhenfaManager.h"

namespace {

// ---------------------------------------------------------------- cell builders

CellSchema Int(std::string name, int min = INT_MIN, int max = INT_MAX) {
    // Fills the first four members of CellSchema in declaration order and leaves the rest at their
    // defaults, so reordering that struct would break this line.
    return {std::move(name), CellKind::Int, min, max};
}

// An ID in another catalogue; 0 or less names nothing.
CellSchema Id(std::string name, std::string catalogue) {
    // The range stays unbounded, so an ID of 0 or -1 is within it; the catalogue name is only
    // recorded here and written out by CellJson.
    CellSchema cell = Int(std::move(name));
    cell.refersTo = std::move(catalogue);
    return cell;
}

// Both bounds are inclusive, which gives nine grades. TalentManager::Init words its own grade
// error with the same 0-8 range.
CellSchema Grade(std::string name) { return Int(std::move(name), 0, 8); }
CellSchema Flag(std::string name) { return Int(std::move(name), 0, 1); }
// Only the lower bound is set. Passing 1, as the item counts of needs and rewards do, rules out 0
// as well.
CellSchema Count(std::string name, int min = 0) { return Int(std::move(name), min); }
CellSchema Text(std::string name) { return {std::move(name), CellKind::Text}; }

// `enumeration` must equal a name given in BuildEnumerations; a misspelt one would still be
// exported, but point to no entry there.
CellSchema Enum(std::string name, std::string enumeration) {
    CellSchema cell{std::move(name), CellKind::Enum};
    cell.enumeration = std::move(enumeration);
    return cell;
}

// A cell split into pieces: `separator` splits a Fields or List cell, `selector` names the column
// that picks a ByKind cell's layout.
CellSchema Split(std::string name, CellKind kind, std::string separator, std::string selector,
                 std::vector<CellSchema> parts) {
    // The range members keep their defaults, and CellJson does not write them for split kinds.
    CellSchema cell{std::move(name), kind};
    cell.separator = std::move(separator);
    cell.selector = std::move(selector);
    cell.parts = std::move(parts);
    return cell;
}

CellSchema Fields(std::string name, std::string separator, std::vector<CellSchema> parts) {
    return Split(std::move(name), CellKind::Fields, std::move(separator), "", std::move(parts));
}

// The element becomes the single entry of `parts`, which CellJson reads with front(); a List with
// no parts must therefore not be built.
CellSchema List(std::string name, std::string separator, CellSchema element) {
    return Split(std::move(name), CellKind::List, std::move(separator), "", {std::move(element)});
}

// The separator stays empty because the whole cell goes to one layout, which brings its own
// separator if it needs one. `selector` has to name a column of the same table.
CellSchema ByKind(std::string name, std::string selector, std::vector<CellSchema> layouts) {
    return Split(std::move(name), CellKind::ByKind, "", std::move(selector), std::move(layouts));
}

// The layout of one member of a ByKind cell.
CellSchema Layout(std::string member, CellSchema cell) {
    // Replaces whatever name the cell was built with, which is why the layouts below are mostly
    // built with "". The member text must match the enumeration's name for it exactly, such as
    // "招式" from WuxueCategoryName.
    cell.name = std::move(member);
    return cell;
}

// The text "2@5" gives min 2 and max 5. The schema does not express that min should not exceed
// max.
CellSchema MinMax(std::string name) { return Fields(std::move(name), "@", {Int("min"), Int("max")}); }

// The two separators must differ. With "#" and "@", the text "3@10#5@20" holds type 3 with value
// 10 and type 5 with value 20. The 心法 layout passes "@" and "$" instead, because "#" already
// separates its levels.
CellSchema Passives(std::string name, std::string listSeparator, std::string valueSeparator) {
    return List(std::move(name), std::move(listSeparator),
                Fields("passive", std::move(valueSeparator), {Enum("PassiveType", "PassiveType"), Int("Value")}));
}

// The text "3$1$5@4$2$6" holds two ranges, type 3 from 1 to 5 and type 4 from 2 to 6. Neither
// separator clashes with the "#" between the fields of the equipment layout that uses this.
CellSchema PassiveRanges(std::string name) {
    return List(std::move(name), "@",
                Fields("range", "$", {Enum("PassiveType", "PassiveType"), Int("min"), Int("max")}));
}

// ---------------------------------------------------------------- area parts

CellSchema Enemies(std::string name) {
    // Each enemy has twelve pieces split on "[", and enemies are split on "*". This leaves "#",
    // "^" and "@" to the cells that enclose the list: the 副本 fields, its Boss piece and the waves
    // of a 挑战.
    return List(std::move(name), "*",
                Fields("enemy", "[",
                       {Id("RoleId", "Role"), Int("Level", 1), Count("Experience"), Count("Jinqian"), Int("Liliang"),
                        Int("Tipo"), Int("Neigong"), Int("Zhenqi"), Int("Shenfa"), Int("Qinggong"),
                        Id("MenpaiId", "Menpai"), Int("DefaultHp")}));
}

CellSchema RewardPools(std::string name) {
    // Four separators nest here. In "12]5]1[13]3]2!40", "!" parts the rewards from the Rate 40,
    // "[" parts the two rewards, and "]" gives item 12 with weight 5 and count 1, then item 13
    // with weight 3 and count 2. Enemies also uses "*" and "[", which works because an enclosing
    // separator has already parted the two lists.
    return List(std::move(name), "*",
                Fields("pool", "!",
                       {List("RewardDatas", "[",
                             Fields("reward", "]", {Id("ItemId", "Item"), Count("Weight"), Count("Count", 1)})),
                        Count("Rate")}));
}

// ---------------------------------------------------------------- tables

std::vector<TableSchema> BuildSchemas() {
    // Shared by eight Role columns, so a change here alters all of them. The text
    // "101]3]0]0]0]0]0" is item 101 with QianghuaLevel 3, and its five BaoshiId pieces name
    // nothing.
    const CellSchema roleEquip = Fields("equip", "]",
                                        {Id("ItemId", "Item"), Int("QianghuaLevel"), Id("BaoshiId1", "Item"),
                                         Id("BaoshiId2", "Item"), Id("BaoshiId3", "Item"), Id("BaoshiId4", "Item"),
                                         Id("BaoshiId5", "Item")});
    // Used twice by Role: Xinfa holds one such pair and takes its parts directly, while Wuxues
    // holds a list. There "7]3!9]1" means wuxue 7 at level 3 and wuxue 9 at level 1.
    const CellSchema roleArt = Fields("art", "]", {Id("wuxueId", "Wuxue"), Int("level")});
    // Shared by the 招式 and 治疗 layouts of Wuxue, so both change together.
    const CellSchema buffEffect = Fields("effect", "$",
                                         {Enum("BuffType", "BuffType"), Int("Rate"), Int("Value"), Int("Round"),
                                          Flag("IsSelf")});
    // Copies the shared layout and changes only the name, since CheckHeader tells the columns
    // apart by name.
    auto roleEquipColumn = [&](const char* name) {
        CellSchema cell = roleEquip;
        cell.name = name;
        return cell;
    };
    // Column order is the contract with the files, because CheckHeader compares by position.
    // Within a cell, an outer separator must not be reused further in, or the outer split would
    // cut the inner pieces. A 工坊 recipe goes four deep: after "#" parts the recipes,
    // "50@1@200@7&2$8&1" makes item 50 with PriceType 1 and NeedJinqian 200, and needs two of item
    // 7 and one of item 8.
    return {
        {"Talent",
         {Int("TalentId"), Text("TalentName"), Text("TalentDesc"), Grade("TalentLevel"), Flag("AbleRandom"),
          Passives("Passives", "#", "@"), Flag("AbleJuexing"), Id("JuexingItemId", "Item"), Id("OtherItemId", "Item"),
          Count("OtherCount"), Count("Yuanbao")}},
        {"Item",
         {Int("ItemId"), Text("ItemName"), Text("Desc"), Grade("ItemLevel"), Enum("ItemType", "ItemType"),
          Flag("NetWorked"), Count("SellPrice"),
          ByKind("Param", "ItemType",
                 {Layout("装备", Fields("", "#",
                                        {Enum("equipType", "EquipType"), Enum("WuqiType", "WuqiType"),
                                         PassiveRanges("EquipFixPassiveRanges"),
                                         PassiveRanges("EquipRandomPassiveRanges"), MinMax("RandomPassiveRange"),
                                         MinMax("SlotRange"), Id("WuxueId", "Wuxue"), Int("WuxueAddition")})),
                  Layout("丹药", Fields("", "#",
                                        {Enum("RangeType", "RangeType"),
                                         List("Effects", "@",
                                              Fields("effect", "$",
                                                     {Enum("EffectType", "PillEffectType"), Int("Value")}))})),
                  Layout("道具", Text("")),
                  Layout("宝石", Fields("", "#", {Enum("PassiveType", "PassiveType"), Int("min"), Int("max")})),
                  Layout("秘籍", Id("", "Wuxue")),
                  Layout("残页", Fields("", "#",
                                        {Enum("CanyeType", "CanyeType"), Enum("CanyeAttrType", "CanyeAttrType"),
                                         Int("CanyeValue")})),
                  Layout("配方", Fields("", "#",
                                        {Enum("peifangType", "PeifangType"), Id("makeItemId", "Item"),
                                         List("needItems", "@",
                                              Fields("need", "$", {Id("itemId", "Item"), Count("itemCount", 1)})),
                                         Count("needJinqian"), Enum("PriceType", "PriceType")}))})}},
        {"Wuxue",
         {Int("WuxueId"), Text("WuxueName"), Grade("WuxueLevel"), Enum("WuxueType", "WuxueType"),
          Enum("WuxueCategory", "WuxueCategory"),
          List("LevelUp", "#", Fields("stage", "@", {Int("experience"), Id("mijiId", "Item")})),
          ByKind("Param", "WuxueCategory",
                 {Layout("招式", Fields("", "#",
                                        {List("stages", "@",
                                              Fields("stage", "$",
                                                     {Int("wgDamage"), Int("ngDamage"), Int("duDamage"),
                                                      Int("conumse"), Enum("RangeType", "RangeType")})),
                                         List("ReleaseWuxueEffects", "@", buffEffect),
                                         List("ReleasePassives", "@",
                                              Fields("passive", "$",
                                                     {Enum("ReleasePassiveType", "ReleasePassiveType"),
                                                      Int("Value")}))})),
                  Layout("治疗", Fields("", "#",
                                        {List("stages", "@",
                                              Fields("stage", "$",
                                                     {Int("RecoverValue"), Int("Conumse"),
                                                      Enum("RangeType", "RangeType")})),
                                         List("ReleaseWuxueEffects", "@", buffEffect), Flag("IsPre"),
                                         Flag("IsReborn"), Int("Cd")})),
                  Layout("净化", Fields("", "#",
                                        {List("stages", "@",
                                              Fields("stage", "$", {Int("Conumse"), Enum("RangeType", "RangeType")})),
                                         Int("Cd"), List("BuffTypes", "@", Enum("BuffType", "BuffType"))})),
                  Layout("心法", List("", "#", Passives("level", "@", "$")))})}},
        {"Role",
         {Int("RoleId"), Text("RoleName"), Enum("Gender", "Gender"), Int("ZizhiMin"), Int("ZizhiMax"),
          Id("Talent1", "Talent"), Id("Talent2", "Talent"), Id("Talent3", "Talent"), Id("Talent4", "Talent"),
          roleEquipColumn("Wuqi"), roleEquipColumn("Hujian"), roleEquipColumn("Fangju"), roleEquipColumn("Yaodai"),
          roleEquipColumn("Xiezi"), roleEquipColumn("Jiezi"), roleEquipColumn("Yupei"), roleEquipColumn("Xianglian"),
          Fields("Xinfa", "]", roleArt.parts), List("Wuxues", "!", roleArt)}},
        {"Jianghu",
         {Int("JianghuId"), Text("JianghuName"), Grade("Level"), List("AreaIds", "#", Id("areaId", "Area")),
          Count("EnterLevel")}},
        {"Area",
         {Int("AreaId"), Text("AreaName"), Enum("AreaType", "AreaType"), Grade("Level"), Count("EnterLevel"),
          ByKind("Param", "AreaType",
                 {Layout("区域", List("", "#", Id("areaId", "Area"))),
                  Layout("副本", Fields("", "#",
                                        {Enemies("EnemyDatas"), Count("minCount"), Int("maxCount"),
                                         RewardPools("RewardPools"), Count("StepCount", 1),
                                         Fields("Boss", "^",
                                                {Enemies("EnemyDatas"), RewardPools("RewardPools"),
                                                 Count("Shengwang")}),
                                         Count("ZhaomuShengwang"), Id("ItemId", "Item"), Int("DungeonLevel")})),
                  Layout("店铺", List("", "#",
                                      Fields("offer", "@",
                                             {Id("ItemId", "Item"), Enum("PriceType", "PriceType"), Count("Price"),
                                              Id("NeedItemId", "Item")}))),
                  Layout("挑战", Fields("", "#",
                                        {Id("ItemId", "Item"), List("EnemiesDatas", "@", Enemies("wave")),
                                         RewardPools("RewardPools"), Count("Shengwang"), Count("Yuanbao"),
                                         Int("ChallengeLevel"), Text("ChallengeDesc")})),
                  Layout("工坊", List("", "#",
                                      Fields("recipe", "@",
                                             {Id("MakeItemId", "Item"), Enum("PriceType", "PriceType"),
                                              Count("NeedJinqian"),
                                              List("NeedItems", "$",
                                                   Fields("need", "&", {Id("itemId", "Item"), Count("itemCount", 1)}))})))})}},
        {"Menpai", {Int("MenpaiId"), Text("MenpaiName")}},
        {"Chuanwen", {Int("Id"), Text("Text")}},
        {"Experience", {Int("MaxLevel", 1), List("Experiences", "#", Count("experience"))}},
        {"Buff", {Enum("BuffType", "BuffType"), Count("Weight"), Text("Icon")}},
        {"Zhenfa",
         {Int("ZhenfaId"), Text("ZhenfaName"), Text("Desc"), Grade("Level"),
          List("Positions", "#",
               Fields("position", "@",
                      {Flag("isImportant"), Enum("zhenfaPositionType", "ZhenfaPositionType"),
                       Enum("gender", "ZhenfaGender")})),
          Passives("Passives", "#", "@"), Passives("ImportantPassives", "#", "@")}},
        {"VersionLog", {Count("MajorVersion"), Count("MinorVersion"), Text("Desc")}},
    };
}

// ---------------------------------------------------------------- enumerations

// The members of E whose values lie in [from, to], named by `name` ("" names none).
template <typename E, typename NameFn>
EnumerationSchema Members(std::string enumeration, NameFn name, int from, int to) {
    EnumerationSchema schema{std::move(enumeration), {}};
    // Tries each number in the range instead of listing members, so a new member appears once its
    // name function knows it. A member numbered above `to` would be left out without notice. The
    // name function has to accept numbers that belong to no member.
    for (int value = from; value <= to; ++value) {
        const std::string member = name(static_cast<E>(value));
        // Gaps in the numbering are skipped, and counting upwards keeps the members in ascending
        // order.
        if (!member.empty()) schema.members.emplace_back(member, value);
    }
    return schema;
}

std::string ZhenfaGenderName(ZhenfaGender gender) {
    switch (gender) {
        case ZhenfaGender::无: return "无";
        case ZhenfaGender::男: return "男";
        case ZhenfaGender::女: return "女";
    }
    // Reached for numbers that match no case, which Members passes in while it scans up to 99; the
    // empty name makes it skip them.
    return "";
}

std::string ZhenfaPositionTypeName(ZhenfaPositionType type) {
    // The position in this array is the enumeration value, so the order must follow
    // ZhenfaPositionType, and a new member needs an entry here too.
    static const char* const kNames[] = {"无", "剑", "刀", "棍", "暗", "奇", "医", "毒"};
    const int value = static_cast<int>(type);
    // The test has to come before the indexing: Members passes numbers up to 99, while the array
    // has eight entries.
    return IsEnumValue<ZhenfaPositionType>(value) ? kNames[value] : "";
}

std::vector<EnumerationSchema> BuildEnumerations() {
    // The string is the name that Enum cells refer to, and it becomes a key in the export, so it
    // must be unique. Four enumerations are scanned up to 999 instead of 99, and ZhenfaGender
    // starts at -1 so that a negative member is found as well.
    return {
        Members<ItemType>("ItemType", ItemTypeName, 0, 99),
        Members<EquipType>("EquipType", EquipTypeName, 0, 99),
        Members<WuqiType>("WuqiType", WuqiTypeName, 0, 99),
        Members<PeifangType>("PeifangType", PeifangTypeName, 0, 99),
        Members<CanyeType>("CanyeType", CanyeTypeName, 0, 99),
        Members<CanyeAttrType>("CanyeAttrType", CanyeAttrTypeName, 0, 99),
        Members<PriceType>("PriceType", PriceTypeName, 0, 99),
        Members<PillEffectType>("PillEffectType", PillEffectTypeName, 0, 999),
        Members<WuxueType>("WuxueType", WuxueTypeName, 0, 99),
        Members<WuxueCategory>("WuxueCategory", WuxueCategoryName, 0, 99),
        Members<RangeType>("RangeType", RangeTypeName, 0, 99),
        Members<AreaType>("AreaType", AreaTypeName, 0, 99),
        Members<Gender>("Gender", GenderName, 0, 99),
        Members<PassiveType>("PassiveType", PassiveTypeName, 0, 999),
        Members<ReleasePassiveType>("ReleasePassiveType", ReleasePassiveTypeName, 0, 999),
        Members<BuffType>("BuffType", BuffTypeName, 0, 999),
        Members<ZhenfaPositionType>("ZhenfaPositionType", ZhenfaPositionTypeName, 0, 99),
        Members<ZhenfaGender>("ZhenfaGender", ZhenfaGenderName, -1, 99),
    };
}

// These words become the "kind" values in the exported JSON, so changing one changes the format
// for whoever reads it.
const char* KindName(CellKind kind) {
    switch (kind) {
        case CellKind::Int: return "int";
        case CellKind::Text: return "text";
        case CellKind::Enum: return "enum";
        case CellKind::Fields: return "fields";
        case CellKind::List: return "list";
        case CellKind::ByKind: return "bykind";
    }
    return "";
}

// Calls itself for the pieces of split cells and stops at cells without parts. Only attributes
// that matter to the kind are written: Grade("Level") becomes name "Level", kind "int", min 0 and
// max 8, while a Count has a min and no max.
nlohmann::ordered_json CellJson(const CellSchema& cell) {
    // ordered_json keeps keys in insertion order, so the order of the assignments below is the
    // order in the output.
    nlohmann::ordered_json json;
    json["name"] = cell.name;
    json["kind"] = KindName(cell.kind);
    if (cell.kind == CellKind::Int) {
        // INT_MIN and INT_MAX stand for "no limit" and are left out, so a reader must take a
        // missing bound as unbounded.
        if (cell.min != INT_MIN) json["min"] = cell.min;
        if (cell.max != INT_MAX) json["max"] = cell.max;
        if (!cell.refersTo.empty()) json["refersTo"] = cell.refersTo;
    }
    if (cell.kind == CellKind::Enum) json["enumeration"] = cell.enumeration;
    if (cell.kind == CellKind::Fields || cell.kind == CellKind::List) json["separator"] = cell.separator;
    if (cell.kind == CellKind::ByKind) json["selector"] = cell.selector;
    // A List writes its one element as an object, whereas the other split kinds write an array of
    // parts.
    if (cell.kind == CellKind::List) {
        json["element"] = CellJson(cell.parts.front());
    } else if (!cell.parts.empty()) {
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const CellSchema& part : cell.parts) parts.push_back(CellJson(part));
        // The key differs because the names inside mean different things: layouts are named after
        // enumeration members, fields after the pieces themselves.
        json[cell.kind == CellKind::ByKind ? "layouts" : "fields"] = std::move(parts);
    }
    return json;
}

}  // namespace

std::string TableSchema::Header() const {
    std::string header;
    for (const CellSchema& column : columns) {
        // The comma goes in from the second column on, which relies on the first column having a
        // name. Menpai gives "MenpaiId,MenpaiName".
        if (!header.empty()) header += ",";
        header += column.name;
    }
    return header;
}

// Compares exactly, including case, and looks at whole columns only: a piece inside a cell, such
// as "min", is not found.
int TableSchema::Index(const std::string& column) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return static_cast<int>(i);
    return -1;
}

const std::vector<TableSchema>& TableSchemas() {
    // A function-local static is built once, on the first call, even if several threads make that
    // call together. It lasts until the program exits, so references and pointers into it stay
    // valid.
    static const std::vector<TableSchema> schemas = BuildSchemas();
    return schemas;
}

const TableSchema* FindTableSchema(const std::string& table) {
    const auto& schemas = TableSchemas();
    auto it = std::find_if(schemas.begin(), schemas.end(), [&](const TableSchema& s) { return s.table == table; });
    // The pointer refers to an element of the shared vector, so the caller must not delete it.
    return it == schemas.end() ? nullptr : &*it;
}

const std::vector<EnumerationSchema>& SchemaEnumerations() {
    // Also built once. The first call runs 5401 name lookups: thirteen ranges of 100, one of 101
    // and four of 1000.
    static const std::vector<EnumerationSchema> enumerations = BuildEnumerations();
    return enumerations;
}

std::string ExportTableSchemas() {
    nlohmann::ordered_json json;
    nlohmann::ordered_json enumerations = nlohmann::ordered_json::object();
    for (const EnumerationSchema& enumeration : SchemaEnumerations()) {
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        // Names act as keys, so if two values shared a name, the later number would replace the
        // earlier one.
        for (const auto& [name, value] : enumeration.members) members[name] = value;
        enumerations[enumeration.name] = std::move(members);
    }
    json["enumerations"] = std::move(enumerations);
    nlohmann::ordered_json tables = nlohmann::ordered_json::object();
    for (const TableSchema& schema : TableSchemas()) {
        nlohmann::ordered_json columns = nlohmann::ordered_json::array();
        for (const CellSchema& column : schema.columns) columns.push_back(CellJson(column));
        tables[schema.table] = std::move(columns);
    }
    json["tables"] = std::move(tables);
    // dump throws on text that is not valid UTF-8, so the Chinese names in the sources must be
    // compiled as UTF-8.
    return json.dump(2) + "\n";
}

LoadErrors CheckHeader(const TableSchema& schema, const std::string& text) {
    if (text.empty()) return {};  // an empty file is the loader's fault to report
    // Without a newline, find returns npos and substr takes the whole text, so a file holding only
    // a header is checked too.
    std::string line = text.substr(0, text.find('\n'));
    // A file with "\r\n" line ends leaves a '\r' here, which would make the last column name
    // differ from the schema.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> found = TableCell::Split(line, ",");
    LoadErrors errors;
    // Takes the larger count so that both missing and extra columns are visited. For Menpai, the
    // header "MenpaiId,Name,X" gives width 3 and two errors: column 1 differs and column 2 is
    // extra. A column inserted in the middle shifts the ones after it, so those are reported as
    // well.
    const std::size_t width = std::max(found.size(), schema.columns.size());
    for (std::size_t i = 0; i < width; ++i) {
        const int column = static_cast<int>(i);
        // An empty string marks a position past the end of the schema, which works as long as no
        // column has an empty name.
        const std::string expected = i < schema.columns.size() ? schema.columns[i].name : "";
        // Must be tested first, because the branches below read found[i], which does not exist for
        // a missing column.
        if (i >= found.size()) {
            errors.push_back({schema.table, 1, column, "expected header column \"" + expected + "\", found none", expected});
        } else if (expected.empty()) {
            errors.push_back({schema.table, 1, column, "expected no more header columns, found \"" + found[i] + "\"", ""});
        } else if (found[i] != expected) {
            errors.push_back({schema.table, 1, column,
                              "expected header column \"" + expected + "\", found \"" + found[i] + "\"", expected});
        }
    }
    return errors;
}

LoadErrors CheckTableHeaders() {
    LoadErrors errors;
    for (const TableSchema& schema : TableSchemas()) {
        // The path has no file extension, and the table name doubles as the file name.
        auto text = HoloUtils::LoadText("Datas/Csv/" + schema.table);
        if (!text) continue;
        LoadErrors found = CheckHeader(schema, *text);
        // Errors of all tables are gathered in schema order, so one bad header does not hide the
        // next.
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}
