/*
 * Tests the path from CSV text to a load report. Text is split into rows, cells are parsed or
 * throw CellError, the reader turns those faults into errors with a place, and the registry loads
 * tables in order and gathers their errors. The registry is a single shared instance, so its tests
 * use a fixture that empties it around each one. They register tables first and then call LoadAll,
 * which may be repeated after the data or a registration changes.
 */
#include <gtest/gtest.h>

#include "core/HoloUtils.h"
#include "model/TableCheck.h"

namespace {

TEST(TableCheck, SplitTableKeepsFileLinesAndSkipsOneCellLines) {
    const auto rows = SplitTable("h1,h2\n1,a\n\nno comma\n2,b\r\n3,c");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"2", "b"}));
    EXPECT_EQ(rows[2].line, 6);
    // Same rows as the game's CSV reader.
    const auto csv = HoloUtils::ParseCsv("h1,h2\n1,a\n\nno comma\n2,b\r\n3,c");
    ASSERT_EQ(csv.size(), rows.size());
    for (std::size_t i = 0; i < csv.size(); ++i) EXPECT_EQ(csv[i], rows[i].cells);
}

TEST(TableCheck, IntegerCells) {
    // Blanks, tabs and carriage returns around a number are accepted, but not inside it. The last
    // text has only digits and fails because it exceeds the range of int. The value is ignored
    // where ok is false.
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12},   {" -7\t", true, -7}, {"+3\r", true, 3},  {"", false, 0},
                 {"1.5", false, 0},  {"1 2", false, 0},  {"-", false, 0},    {"abc", false, 0},
                 {"99999999999", false, 0}};
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(TableCell::ToInt(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(TableCell::ToInt(c.text), CellError) << c.text;
        }
    }
}

TEST(TableCheck, FieldCountMessages) {
    try {
        TableCell::SplitExactly("a#b", "#", 9, "a dungeon cell");
        FAIL();
    } catch (const CellError& e) {
        EXPECT_STREQ(e.what(), "expected 9 '#'-fields in a dungeon cell, found 2");
    }
    EXPECT_EQ(TableCell::SplitAtLeast("1[2[3", "[", 2, "x").size(), 3u);
    EXPECT_THROW(TableCell::SplitAtLeast("1", "[", 2, "x"), CellError);
    // Empty text is an empty list, although ToInt rejects an empty cell.
    EXPECT_TRUE(TableCell::IntList("", "#").empty());
    EXPECT_EQ(TableCell::IntList("3#4", "#"), (std::vector<int>{3, 4}));
}

TEST(TableCheck, LoadErrorText) {
    EXPECT_EQ((LoadError{"Area", 17, 5, "expected 9 '#'-fields in a dungeon cell, found 8", "Param"}).ToString(),
              "Area line 17, column 6 (Param): expected 9 '#'-fields in a dungeon cell, found 8");
    EXPECT_EQ((LoadError{"Area", 17, 0, "x"}).ToString(), "Area line 17, column 1: x");
    EXPECT_EQ((LoadError{"Item", 0, -1, "item 20017 that the game uses is missing"}).ToString(),
              "Item: item 20017 that the game uses is missing");
    EXPECT_EQ((LoadError{"Role", 3, -1, "x"}).ToString(), "Role line 3: x");
}

TEST(TableCheck, ReaderCollectsEveryRowFaultWithItsPlace) {
    TableReader reader("T");
    const auto rows = SplitTable("h,h\n1,2\nx,2\n3\n4,y\n");
    std::vector<int> read;
    reader.ForEachRow(rows, [&](const TableRow& row) {
        const int a = TableCell::ToInt(reader.Cell(row, 0, "a"));
        reader.At(1);
        const int b = TableCell::ToInt(row.cells[1]);
        read.push_back(a + b);
    });
    EXPECT_EQ(read, std::vector<int>{3});
    ASSERT_EQ(reader.Errors().size(), 2u);
    EXPECT_EQ(reader.Errors()[0].ToString(), "T line 3, column 1: expected an integer, found \"x\"");
    EXPECT_EQ(reader.Errors()[1].ToString(), "T line 5, column 2: expected an integer, found \"y\"");
    EXPECT_THROW(reader.ThrowIfFailed(), TableLoadError);
}

class RegistryTest : public ::testing::Test {
protected:
    // The registered lambdas refer to locals of the test body, so none may stay registered for a
    // later test.
    void SetUp() override { TableRegistry::Instance().Clear(); }
    void TearDown() override { TableRegistry::Instance().Clear(); }
};

TEST_F(RegistryTest, LoadsInOrderChecksReferencesAndSkipsDependents) {
    auto& registry = TableRegistry::Instance();
    std::vector<std::string> order;
    std::vector<int> known = {1, 2};
    // B is registered before A but needs it and has the higher order number, so A must still load
    // first. Its reference to 2 resolves; the one to 9 does not.
    registry.AddTable({"B", 20, {"A"}, [&] { order.push_back("B"); return std::size_t{4}; },
                       [] { return std::vector<TableRef>{{"A", 2, "B", 3, 1, "good"}, {"A", 9, "B", 4, 2, "thing"}}; }});
    registry.AddTable({"A", 10, {}, [&] { order.push_back("A"); return known.size(); }, {}});
    // The lookup reads the vector at call time, so adding 9 later makes B's second reference
    // resolve.
    registry.AddCatalogue("A", [&](int id) { return std::find(known.begin(), known.end(), id) != known.end(); });
    bool checked = false;
    registry.AddCheck("extra", [&](LoadErrors&) { checked = true; });

    auto report = registry.LoadAll();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].ToString(), "B line 4, column 3: thing 9 is not in table \"A\"");
    EXPECT_TRUE(checked);

    known.push_back(9);
    report = registry.LoadAll();
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.ToString(), "OK\nA: 3\nB: 4\n");

    // A failing table leaves out the ones that need it, and the extra checks.
    checked = false;
    // Registering A again replaces its earlier entry; otherwise the old loader would still add "A"
    // to the order.
    registry.AddTable({"A", 10, {}, [&]() -> std::size_t { throw TableLoadError({{"A", 2, 0, "bad"}}); }, {}});
    order.clear();
    report = registry.LoadAll();
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.errors[0].ToString(), "A line 2, column 1: bad");
    EXPECT_EQ(report.errors[1].ToString(), "B: not loaded: it needs table A, which did not load");
    EXPECT_FALSE(checked);
}

TEST_F(RegistryTest, PartsCountAfterTheirTableAndVanishWithIt) {
    auto& registry = TableRegistry::Instance();
    bool fail = false;
    registry.AddTable({"W", 5, {}, [&]() -> std::size_t {
                           if (fail) throw TableLoadError({{"W", 1, -1, "broken"}});
                           return 1;
                       },
                       {}});
    // The part has its own count, listed after W. When W fails, the report holds just W's error,
    // with none for the part.
    registry.AddPart("W2", "W", [] { return std::size_t{7}; });
    EXPECT_EQ(registry.LoadAll().ToString(), "OK\nW: 1\nW2: 7\n");
    fail = true;
    EXPECT_EQ(registry.LoadAll().ToString(), "W line 1: broken\n");
}

}  // namespace
