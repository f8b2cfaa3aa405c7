/*
 * Runs the table checker over real CSV files and compares its return code and its printed report.
 * The fixture writes a fresh set of tables to a temporary folder and registers the managers that
 * know them; a test then damages a cell, a row or a whole file and runs the checker on that
 * folder. Expected texts rest on the exact rows of WorldTables and its base files, so editing
 * those can shift line numbers and counts here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/tables/TablesFixture.h"
#include "tools/datacheck/Datacheck.h"

namespace {

namespace fs = std::filesystem;

// Runs the checker on a copy of the fixture tables that each test may break.
class Datacheck : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // The test's name in the path keeps the tests of one process out of each other's folders.
        _folder = fs::temp_directory_path() / ("datacheck_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, since a stale extra file
        // would otherwise stay among the tables.
        fs::remove_all(_folder);
        fs::create_directories(_folder / "Datas" / "Csv");
        for (const auto& [name, text] : WorldTables())
            std::ofstream(_folder / "Datas" / "Csv" / (name + ".csv"), std::ios::binary) << text;
        // The tables of this fixture world; the game registers the rest as well.
        auto& registry = TableRegistry::Instance();
        TalentManager::Register(registry);
        ItemManager::Register(registry);
        WuxueManager::Register(registry);
        RoleManager::Register(registry);
        JianghuManager::Register(registry);
    }
    void TearDown() override {
        fs::remove_all(_folder);
        TablesTest::TearDown();
    }

    // Replaces `from` by `to` in one copied table.
    void Break(const std::string& table, const std::string& from, const std::string& to) {
        // Only the first match changes, so `from` must be long enough to hit the intended cell; an
        // empty `to` deletes it. If `from` is absent, the assertion fails the test but returns
        // from this helper only, and the calling test goes on.
        const fs::path path = _folder / "Datas" / "Csv" / (table + ".csv");
        std::string text = *ReadFile(path.string());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << text;
    }

    int Run() {
        // Emptied first, so a test that runs the checker several times compares the latest report
        // alone.
        _out.str("");
        return RunDatacheck(_folder.string(), TableRegistry::Instance(), _out);
    }

    fs::path _folder;
    std::ostringstream _out;
};

// Role counts 3 because WorldTables keeps 1001 and 1002 and adds 1003. Item, Jianghu, Area, Menpai
// and Chuanwen follow the base files, so a row added there changes these numbers.
TEST_F(Datacheck, SoundTablesGiveOkAndCounts) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(_out.str(),
              "OK\nTalent: 1\nItem: 33\nWuxue: 6\nRole: 3\nJianghu: 2\nArea: 5\nMenpai: 2\nChuanwen: 2\n");
}

TEST_F(Datacheck, MalformedCellIsReportedWithItsPlace) {
    Break("Area", "#100#0#11", "#100#0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(_out.str(), "Area line 3, column 6 (Param): expected 9 '#'-fields in a dungeon cell, found 8\n");
}

TEST_F(Datacheck, DanglingReferencesAndMissingFixedItems) {
    // Removing the row together with its line break leaves no blank line behind. This one deletion
    // causes two faults: the reward in Area that names 20017, and the fixed item the game needs.
    Break("Item", "20017,初阶挑战令,,1,2,0,0,\n", "");
    Break("Area", "10001@0@500@0", "99999@0@500@0");
    Break("Jianghu", "101#201", "101#777#201");
    // The result is a flag, not a count: it stays 1 although at least four faults are expected.
    EXPECT_EQ(Run(), 1);
    const std::string text = _out.str();
    EXPECT_NE(text.find("Jianghu line 2, column 4 (AreaIds): region area 777 is not in table \"Area\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Area line 4, column 6 (Param): shop item 99999 is not in table \"Item\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Area line 5, column 6 (Param): reward item 20017 is not in table \"Item\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Item: item 20017 that the game uses is missing\n"), std::string::npos) << text;
}

TEST_F(Datacheck, AFailedTableLeavesOutTheTablesThatNeedIt) {
    // Effects are split at '@', then at '$': "107$0" has two fields, "107" only one. The exact
    // report also shows that tables depending on Item get one line each instead of a run of
    // dangling references.
    Break("Item", "20010,回春丹,疗伤解毒。,3,1,0,0,0#0$100@107$0", "20010,回春丹,疗伤解毒。,3,1,0,0,0#0$100@107");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(_out.str(),
              "Item line 25, column 8 (Param): expected 2 '$'-fields in a pill effect, found 1\n"
              "Role: not loaded: it needs table Item, which did not load\n"
              "Jianghu: not loaded: it needs table Item, which did not load\n");
}

// Emptying the list but keeping both '#' around it leaves the number of fields unchanged, so the
// cell still parses and the rule about random passives is what rejects it.
TEST_F(Datacheck, EquipmentThatCouldBeIdentifiedWithNothingToDrawIsRejected) {
    // A random count of 0-0 still leaves a new piece identifiable, and identification draws one.
    Break("Item", "1#0#8$3$5#8$1$2#0@0#0@0#0#0", "1#0#8$3$5##0@0#0@0#0#0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(_out.str(), "Item line 3, column 8 (Param): equipment 10002 has an empty random passive list, so an "
                          "identifiable piece would have nothing to draw\n");
}

TEST_F(Datacheck, ValuesAndTextsOutsideTheRulesAreFaultsWithTheirPlace) {
    struct Case {
        const char* table;
        std::string from, to;
        std::string first;  // the first line of the report
    };
    // For the malformed text, \xE7 is the first byte of the three-byte 眉 without its other two,
    // and \xFF never occurs in UTF-8. The extra cell in the last case is reported without a column
    // name, because the header names only two columns.
    const std::vector<Case> cases = {
        {"Item", "2,0,0,50,", "2,0,0,-50,", "Item line 2, column 7 (SellPrice): expected sale price of at least 0, found -50"},
        {"Item", "20001$2@20024$1#300", "20001$-2@20024$1#300",
         "Item line 34, column 8 (Param): expected ingredient count of at least 1, found -2"},
        {"Area", "20001]3]1[", "20001]3]-1[",
         "Area line 3, column 6 (Param): expected count in a reward choice of at least 1, found -1"},
        {"Area", "20010@0@100@20001&2", "20010@0@100@20001&0",
         "Area line 6, column 6 (Param): expected material count of at least 1, found 0"},
        {"Area", "201,松林,1,1,3,", "201,松林,1,1,-3,", "Area line 3, column 5 (EnterLevel): expected entry level of at least 0, found -3"},
        {"Jianghu", "2,塞北,1,,10", "2,塞北,1,,-10", "Jianghu line 3, column 5 (EnterLevel): expected entry level of at least 0, found -10"},
        {"Menpai", "2,峨眉派", "2,峨\xE7派", "Menpai line 3, column 2 (MenpaiName): expected UTF-8 text, found malformed bytes"},
        {"Item", "10002,粗布衣,", "10002,粗\xFF布衣,", "Item line 3, column 2 (ItemName): expected UTF-8 text, found malformed bytes"},
        {"Menpai", "1,青城派", "1,青城派,x", "Menpai line 2, column 3: expected 2 cells as the header names, found 3"},
    };
    for (const Case& c : cases) {
        const fs::path path = _folder / "Datas" / "Csv" / (std::string(c.table) + ".csv");
        // Kept so that the table can be put back after the case; otherwise faults would pile up
        // and the first line could belong to an earlier case.
        const std::string sound = *ReadFile(path.string());
        Break(c.table, c.from, c.to);
        EXPECT_EQ(Run(), 1) << c.first;
        const std::string text = _out.str();
        // Only the first line is compared, as a table that fails can add further lines about the
        // tables that need it.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first);
        std::ofstream(path, std::ios::binary) << sound;
    }
    // Shows that the restored tables are sound again, so each report above came from its own
    // change.
    EXPECT_EQ(Run(), 0) << _out.str();
}

TEST_F(Datacheck, AnEmptyTableIsReportedAloneAndEndsTheCheck) {
    // A bare header and a file of zero bytes must give the same single line. Unlike after a
    // malformed cell, no "not loaded" lines follow for Role and Jianghu.
    for (const char* text : {"ItemId,ItemName,Desc,ItemLevel,ItemType,NetWorked,SellPrice,Param\n", ""}) {
        std::ofstream(_folder / "Datas" / "Csv" / "Item.csv", std::ios::binary) << text;
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(_out.str(), "Item: the table has no rows (only a header, or nothing)\n");
    }
}

TEST_F(Datacheck, MissingTableIsReported) {
    fs::remove(_folder / "Datas" / "Csv" / "Menpai.csv");
    EXPECT_EQ(Run(), 1);
    // The report names the resource path, which has no ".csv" extension, not the file on disk.
    EXPECT_EQ(_out.str(), "Menpai: resource \"Datas/Csv/Menpai\" not found\n");
}

}  // namespace
