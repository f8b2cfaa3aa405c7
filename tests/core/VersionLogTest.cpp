/*
 * Checks how the version history is loaded, rendered and shown. A test installs a text loader that
 * stands in for the game's data, calls Init on the shared VersionLogManager, then compares the
 * rendered text or the error. The last test goes on through the canvas to the log window. The
 * loader must be installed before Init, since Init is the step that reads the table.
 */
#include <gtest/gtest.h>

#include "tests/support/CanvasStandIns.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/ProcessState.h"
#include "core/CoreComponents.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/VersionLogManager.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/TestDriver.h"

namespace {

// Serves "Datas/Csv/VersionLog" from a fixture file of this folder.
void UseVersionLogFixture(const std::string& file) {
    HoloUtils::SetTextLoader([file](const std::string& path) -> std::optional<std::string> {
        if (path != "Datas/Csv/VersionLog") return std::nullopt;
        // Binary mode keeps the fixture's line endings as stored. A fixture that cannot be opened
        // yields an empty string, not nullopt.
        std::ifstream in(std::string(JH_SOURCE_DIR) + "/tests/core/fixtures/" + file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    });
}

class VersionLog : public ::testing::Test {
protected:
    // The manager and loader are shared by the whole process, so state is reset after each test.
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(VersionLog, NewestEntryFirstWithABlankLineBetween) {
    UseVersionLogFixture("VersionLog.csv");
    VersionLogManager::Instance().Init();
    EXPECT_EQ(VersionLogManager::Instance().ShowVersionLog(),
              "<color=#A1C281>版本：1.1</color>\nB\n\n<color=#A1C281>版本：1.0</color>\nA");
}

TEST_F(VersionLog, EmptyTableGivesEmptyTextAndABadRowNamesItsLine) {
    // Serves a header line with no rows, whatever path is asked for.
    HoloUtils::SetTextLoader([](const std::string&) -> std::optional<std::string> { return "h\n"; });
    VersionLogManager::Instance().Init();
    EXPECT_EQ(VersionLogManager::Instance().ShowVersionLog(), "");

    // Loads the good table first, so that the failed reload below has a two-entry list to leave
    // untouched.
    UseVersionLogFixture("VersionLog.csv");
    VersionLogManager::Instance().Init();
    UseVersionLogFixture("VersionLogBad.csv");
    try {
        VersionLogManager::Instance().Init();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "VersionLog line 4, column 1 (MajorVersion): expected an integer, found \"x\"");
    }
    EXPECT_EQ(VersionLogManager::Instance().Datas().size(), 2u);  // the previous list stays
}

TEST_F(VersionLog, TheMenuLogButtonShowsTheHistory) {
    UseVersionLogFixture("VersionLog.csv");
    VersionLogManager::Instance().Init();
    engine::ResetEngine();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    RegisterCanvasStandIns();
    engine::App app;
    engine::TestDriver driver(app, 0.125f);
    engine::Instantiate("Prefabs/Canvas");
    WindowManager::Instance().Init();
    WindowManager::Instance().ShowMenu();
    auto* log = engine::Object::FindRoot("Canvas")->Find("Menu/LogWindow")->GetComponent<UIWindow>();
    ASSERT_NE(log, nullptr);
    log->Init();
    EXPECT_FALSE(driver.IsActive("Canvas/Menu/LogWindow"));
    // Opened by a direct call; only the closing goes through a tap.
    log->Show();
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("Canvas/Menu/LogWindow/Content/ScrollView/Viewport/Content/Text"),
              VersionLogManager::Instance().ShowVersionLog());
    driver.Tap("Canvas/Menu/LogWindow/Content/CloseBtn");
    EXPECT_FALSE(driver.IsActive("Canvas/Menu/LogWindow"));
    engine::ResetEngine();
}

}  // namespace
