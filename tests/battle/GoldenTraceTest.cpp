/*
 * Replays complete simulated battles under fixed seeds and compares the resulting text with stored
 * traces, so that a change in rules, draw order or log wording shows up as a difference. Each case
 * loads its tables, generates a party, seeds the random source, runs the simulation against a
 * headless view and joins the trace with the summary. A separate test covers where the simulator
 * stops.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleTestSupport.h"
#include "battle/BattleSimulation.h"
#include "core/ProcessState.h"

namespace {
using namespace battle_test;

// Whole battles under fixed seeds, compared call by call with the expected traces checked in under
// tests/battle/golden. JH_UPDATE_GOLDEN=1 rewrites them (review the difference before committing).
struct GoldenCase {
    // Serves as both the trace's file name and the test's name, so it must be unique and keep to
    // letters, digits and underscores. The cases are filled in by position, and swapping two of
    // the numbers below would still compile.
    const char* name;
    bool gameData;  // the game's own tables rather than this group's fixtures
    int areaId;
    int seed;
    int party;
    int level;
    int steps;
};

std::string GoldenPath(const std::string& name) { return std::string(JH_SOURCE_DIR) + "/tests/battle/golden/" + name + ".txt"; }

// Reads in binary so that line endings reach the comparison unchanged. A file that can't be opened
// gives an empty string, which the caller treats as a missing trace.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reports the first line that differs, or an empty string if no line does. Texts that differ just
// in a final newline also give an empty string, so the caller decides equality on the whole
// strings.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string la;
    std::string lb;
    for (int line = 1;; ++line) {
        bool ha = static_cast<bool>(std::getline(a, la));
        bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "";
        // The flags are needed beside the text: for "a\n" against "a\n\n" the second line is empty
        // on both sides, and only the flags show that one text has already ended.
        if (la != lb || ha != hb)
            return "line " + std::to_string(line) + "\n  expected: " + (ha ? la : "<end>") + "\n  actual:   " + (hb ? lb : "<end>");
    }
}

class GoldenTraceTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_P(GoldenTraceTest, MatchesTheCheckedInTrace) {
    const GoldenCase& c = GetParam();
    if (c.gameData)
        LoadTables(std::string(JH_RESOURCES_DIR) + "/Datas/Csv");
    else
        LoadFixtureTables();
    GameManager::Instance().save = battle_sim::GenerateParty(c.party, c.level);
    battle_save::SetSaveHook([] {});
    // Seeding comes after the party is generated, so the seeded sequence starts with the battle.
    // Moving it could shift the draws and change the traces.
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(c.seed)));
    auto view = std::make_shared<HeadlessBattleView>();
    BattleManager::Instance().BindView(view);
    battle_sim::Options options;
    options.areaId = c.areaId;
    options.steps = c.steps;
    battle_sim::Result result = battle_sim::Run(options, *view);
    const std::string actual = battle_sim::TraceText(*view) + "\n" + battle_sim::Summary(options, result);
    EXPECT_FALSE(result.roundCapHit);

    const std::string path = GoldenPath(c.name);
    if (std::getenv("JH_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::string expected = ReadFile(path);
    ASSERT_FALSE(expected.empty()) << "no expected trace at " << path << " (run with JH_UPDATE_GOLDEN=1)";
    // Comparing with EXPECT_TRUE keeps a failure short: it prints the first differing line instead
    // of two whole traces.
    EXPECT_TRUE(expected == actual) << c.name << ": " << FirstDifference(expected, actual);
}

using SimulatorTest = BattleWorld;

TEST_F(SimulatorTest, StopsAfterTheAskedStepsOrAtItsRoundCap) {
    battle_sim::Options options;
    options.areaId = 201;
    options.steps = 2;
    battle_sim::Result result = battle_sim::Run(options, *view);
    EXPECT_EQ(result.stepsWon, 2);
    EXPECT_FALSE(result.lost);
    EXPECT_EQ(Battle().NextStepKind(), BattleStep::无);
    EXPECT_EQ(result.jinqian, CurrentSave().jinqian);
    EXPECT_EQ(result.actions, view->ActionCount());

    // With a cap of 0 the run stops before a step is won, and the summary must name the cap as the
    // reason.
    options.roundCap = 0;
    result = battle_sim::Run(options, *view);
    EXPECT_TRUE(result.roundCapHit);
    EXPECT_EQ(result.stepsWon, 0);
    EXPECT_NE(battle_sim::Summary(options, result).find("stopped: round cap of 0 reached"), std::string::npos);
}

// A new row fails until its trace has been written by a run with JH_UPDATE_GOLDEN=1.
const GoldenCase kCases[] = {
    {"fixture_dungeon_201_seed11", false, 201, 11, 2, 5, 0},
    {"fixture_challenge_203_seed5", false, 203, 5, 1, 5, 0},
    {"data_dungeon_110_seed1", true, 110, 1, 3, 5, 0},
    {"data_challenge_230_seed2", true, 230, 2, 3, 20, 0},
    {"data_dungeon_610_seed3", true, 610, 3, 9, 70, 2},
};

INSTANTIATE_TEST_SUITE_P(Traces, GoldenTraceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });
}  // namespace
