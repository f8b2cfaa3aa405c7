#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "model/TableSchema.h"
#include "tests/support/ReadFile.h"

namespace {

namespace fs = std::filesystem;

// Every table text the repository holds, shipped or fixture, starts with the header its schema
// names, so a test never passes on a file whose columns mean something else.
TEST(TableSchema, ShippedAndFixtureHeadersMatchTheSchema) {
    const fs::path root(JH_SOURCE_DIR);
    int checked = 0;
    for (const fs::path& base : {root / "Resources" / "Datas" / "Csv", root / "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            if (entry.path().extension() != ".csv") continue;
            const TableSchema* schema = FindTableSchema(entry.path().stem().string());
            if (!schema) continue;  // a deliberately broken copy under another name
            ++checked;
            for (const LoadError& error : CheckHeader(*schema, *ReadFile(entry.path().string())))
                ADD_FAILURE() << entry.path() << ": " << error.ToString();
        }
    }
    EXPECT_GT(checked, 12);  // the shipped tables at least were found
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
