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
        RoleManager::ResetInstance();
        WuxueManager::ResetInstance();
        TalentManager::ResetInstance();
        TableRegistry::Instance().Clear();
        folder_ = fs::temp_directory_path() / ("datacheck_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Datas" / "Csv");
        for (const auto& entry : fs::directory_iterator(FixtureDir()))
            fs::copy_file(entry.path(), folder_ / "Datas" / "Csv" / entry.path().filename());
        // The tables of this fixture world; the game registers the rest as well.
        auto& registry = TableRegistry::Instance();
        TalentManager::Register(registry);
        ItemManager::Register(registry);
        WuxueManager::Register(registry);
        RoleManager::Register(registry);
        JianghuManager::Register(registry);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        TableRegistry::Instance().Clear();
        RoleManager::ResetInstance();
        WuxueManager::ResetInstance();
        TalentManager::ResetInstance();
        TablesTest::TearDown();
    }

    // Replaces `from` by `to` in one copied table.
    void Break(const std::string& table, const std::string& from, const std::string& to) {
        const fs::path path = folder_ / "Datas" / "Csv" / (table + ".csv");
        std::string text = *ReadFile(path.string());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << text;
    }

    int Run() {
        out_.str("");
        return RunDatacheck(folder_.string(), TableRegistry::Instance(), out_);
    }

    fs::path folder_;
    std::ostringstream out_;
};

TEST_F(Datacheck, SoundTablesGiveOkAndCounts) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(out_.str(),
              "OK\nTalent: 0\nItem: 33\nWuxue: 1\nRole: 3\nJianghu: 2\nArea: 5\nMenpai: 2\nChuanwen: 2\n");
}

TEST_F(Datacheck, MalformedCellIsReportedWithItsPlace) {
    Break("Area", "#100#0#11", "#100#0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(out_.str(), "Area line 3, column 5: expected 9 '#'-fields in a dungeon cell, found 8\n");
}

TEST_F(Datacheck, DanglingReferencesAndMissingFixedItems) {
    Break("Item", "20017,初阶挑战令,,1,2,0,0,\n", "");
    Break("Area", "10001@0@500@0", "99999@0@500@0");
    Break("Jianghu", "101#201", "101#777#201");
    EXPECT_EQ(Run(), 1);
    const std::string text = out_.str();
    EXPECT_NE(text.find("Jianghu line 2, column 3: region area 777 is not in table \"Area\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Area line 4, column 5: shop item 99999 is not in table \"Item\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Area line 5, column 5: reward item 20017 is not in table \"Item\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Item: item 20017 that the game uses is missing\n"), std::string::npos) << text;
}

TEST_F(Datacheck, AFailedTableLeavesOutTheTablesThatNeedIt) {
    Break("Item", "20010,回春丹,疗伤解毒。,3,1,0,0,0#0$100@107$0", "20010,回春丹,疗伤解毒。,3,1,0,0,0#0$100@107");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(out_.str(),
              "Item line 25, column 7: expected 2 '$'-fields in a pill effect, found 1\n"
              "Role: not loaded: it needs table Item, which did not load\n"
              "Jianghu: not loaded: it needs table Item, which did not load\n");
}

TEST_F(Datacheck, EquipmentThatCouldBeIdentifiedWithNothingToDrawIsRejected) {
    // A random count of 0-0 still leaves a new piece identifiable, and identification draws one.
    Break("Item", "1#0#8$3$5#8$1$2#0@0#0@0#0#0", "1#0#8$3$5##0@0#0@0#0#0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(out_.str(), "Item line 3, column 7: equipment 10002 has an empty random passive list, so an "
                          "identifiable piece would have nothing to draw\n");
}

TEST_F(Datacheck, MissingTableIsReported) {
    fs::remove(folder_ / "Datas" / "Csv" / "Menpai.csv");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(out_.str(), "Menpai: resource \"Datas/Csv/Menpai\" not found\n");
}

}  // namespace
