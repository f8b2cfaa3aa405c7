#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "model/TableSchema.h"
#include "tests/support/FixtureWorlds.h"
#include "tests/support/ReadFile.h"

namespace {

namespace fs = std::filesystem;

// Every table text the repository holds, shipped or fixture, starts with the header its schema
// names, so a test never passes on a file whose columns mean something else. The base fixtures in
// tests/support/tables are read by column name; what the tests see is the sets built from them.
TEST(TableSchema, ShippedAndFixtureHeadersMatchTheSchema) {
    const fs::path root(JH_SOURCE_DIR);
    int checked = 0;
    for (const fs::path& base : {root / "Resources" / "Datas" / "Csv", root / "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            if (entry.path().extension() != ".csv" || entry.path().parent_path() == root / "tests" / "support" / "tables")
                continue;
            const TableSchema* schema = FindTableSchema(entry.path().stem().string());
            if (!schema) continue;  // a deliberately broken copy under another name
            ++checked;
            for (const LoadError& error : CheckHeader(*schema, *ReadFile(entry.path().string())))
                ADD_FAILURE() << entry.path() << ": " << error.ToString();
        }
    }
    EXPECT_GT(checked, 12);  // the shipped tables at least were found
    for (const FixtureTables& tables : {BattleTables(), BattleScreenTables(), ModelTables(), RoleTableTables(), SaveTables(),
                                        WorldTables(), TablesOf({RoleScreenTalent()})}) {
        for (const auto& [name, text] : tables)
            for (const LoadError& error : CheckHeader(*FindTableSchema(name), text)) ADD_FAILURE() << "fixture: " << error.ToString();
    }
}

TEST(TableSchema, HeaderFaultsNameTheColumn) {
    const TableSchema& menpai = *FindTableSchema("Menpai");
    struct Case {
        const char* text;
        std::vector<std::pair<int, std::string>> faults;  // column, message
    };
    const Case cases[] = {
        {"MenpaiId,MenpaiName\n1,a\n", {}},
        {"MenpaiId,MenpaiName\r\n1,a\r\n", {}},
        {"menpaiId,MenpaiName\n", {{0, "expected header column \"MenpaiId\", found \"menpaiId\""}}},
        {"MenpaiId\n", {{1, "expected header column \"MenpaiName\", found none"}}},
        {"MenpaiId,MenpaiName,Extra\n", {{2, "expected no more header columns, found \"Extra\""}}},
        {"MenpaiName,MenpaiId\n", {{0, "expected header column \"MenpaiId\", found \"MenpaiName\""},
                                   {1, "expected header column \"MenpaiName\", found \"MenpaiId\""}}},
    };
    for (const Case& c : cases) {
        const LoadErrors errors = CheckHeader(menpai, c.text);
        ASSERT_EQ(errors.size(), c.faults.size()) << c.text;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            EXPECT_EQ(errors[i].table, "Menpai");
            EXPECT_EQ(errors[i].line, 1);
            EXPECT_EQ(errors[i].column, c.faults[i].first) << c.text;
            EXPECT_EQ(errors[i].message, c.faults[i].second);
        }
    }
}

// The description the data generator reads names every enumeration a layout refers to, so a
// generated cell is checked against the members the game accepts.
TEST(TableSchema, ExportNamesEveryEnumerationItUses) {
    std::set<std::string> known;
    for (const EnumerationSchema& e : SchemaEnumerations()) {
        EXPECT_FALSE(e.members.empty()) << e.name;
        known.insert(e.name);
    }
    std::function<void(const std::string&, const CellSchema&)> visit = [&](const std::string& where,
                                                                          const CellSchema& cell) {
        if (cell.kind == CellKind::Enum) {
            EXPECT_TRUE(known.count(cell.enumeration)) << where << " " << cell.name;
        }
        if (cell.kind == CellKind::ByKind) {
            EXPECT_TRUE(known.count(cell.selector)) << where << " " << cell.name;
        }
        for (const CellSchema& part : cell.parts) visit(where + "/" + cell.name, part);
    };
    for (const TableSchema& schema : TableSchemas())
        for (const CellSchema& column : schema.columns) visit(schema.table, column);
    const std::string json = ExportTableSchemas();
    EXPECT_NE(json.find("\"增加生命值\": 0"), std::string::npos);
    EXPECT_EQ(json.back(), '\n');
}

}  // namespace

namespace {

// A base fixture is read by column name: its columns may come in any order and a column it does
// not name gets the neutral value of its layout, so a column the schema gains reaches every test
// table without editing the base files; the changes of a test group keep the order they ask for.
TEST(FixtureTable, ReadsByNameFillsMissingColumnsAndAppliesChanges) {
    struct Case {
        const char* name;
        FixtureTable table;
        const char* text;
    };
    const Case cases[] = {
        {"any column order", FixtureTable("Menpai", "MenpaiName,MenpaiId\n甲,1\n乙,2\n"), "MenpaiId,MenpaiName\n1,甲\n2,乙\n"},
        {"missing columns", FixtureTable("Role", "RoleId,RoleName\n7,甲\n"),
         "RoleId,RoleName,Gender,ZizhiMin,ZizhiMax,Talent1,Talent2,Talent3,Talent4,Wuqi,Hujian,Fangju,Yaodai,Xiezi,Jiezi,"
         "Yupei,Xianglian,Xinfa,Wuxues\n7,甲,0,0,0,0,0,0,0,0]0]0]0]0]0]0,0]0]0]0]0]0]0,0]0]0]0]0]0]0,0]0]0]0]0]0]0,"
         "0]0]0]0]0]0]0,0]0]0]0]0]0]0,0]0]0]0]0]0]0,0]0]0]0]0]0]0,0]0,\n"},
        {"lowest allowed number", FixtureTable("Experience", "Experiences\n0#100\n"), "MaxLevel,Experiences\n1,0#100\n"},
        {"only, in the order asked", FixtureTable("Menpai", "MenpaiId,MenpaiName\n1,a\n2,b\n3,c\n").Only({3, 1}),
         "MenpaiId,MenpaiName\n3,c\n1,a\n"},
        {"without, set and put", FixtureTable("Menpai", "MenpaiId,MenpaiName\n1,a\n2,b\n3,c\n").Without({2}).Set(3, "MenpaiName", "z").Put("1,y").Put("4,d"),
         "MenpaiId,MenpaiName\n1,y\n3,z\n4,d\n"},
        {"put in the base layout", FixtureTable("Menpai", "MenpaiName,MenpaiId\na,1\n").Put("b,2"), "MenpaiId,MenpaiName\n1,a\n2,b\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table.Text(), c.text) << c.name;
}

// A change that names a row, a column or a table that is not there fails loudly instead of
// leaving a test on data it does not expect.
TEST(FixtureTable, WrongNamesThrow) {
    const std::string menpai = "MenpaiId,MenpaiName\n1,a\n";
    const std::function<void()> faults[] = {
        [] { FixtureTable("Nowhere", "Id\n1\n"); },
        [] { FixtureTable("Menpai", "MenpaiId,Motto\n1,a\n"); },
        [] { FixtureTable("Menpai", "MenpaiId,MenpaiName\n1\n"); },
        [&] { FixtureTable("Menpai", menpai).Set(2, "MenpaiName", "b"); },
        [&] { FixtureTable("Menpai", menpai).Set(1, "Motto", "b"); },
        [&] { FixtureTable("Menpai", menpai).Only({1, 2}); },
        [&] { FixtureTable("Menpai", menpai).Without({2}); },
        [&] { FixtureTable("Menpai", menpai).Put("2,b,c"); },
    };
    for (std::size_t i = 0; i < std::size(faults); ++i) EXPECT_THROW(faults[i](), std::invalid_argument) << i;
}

}  // namespace
