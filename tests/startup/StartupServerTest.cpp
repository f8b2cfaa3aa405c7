/*
 * Drives the client by taps and checks the outcome in the window tree, in the client's singletons
 * and in the server's own database. UseServer comes before BootToMenu in each test, because
 * start-up already sends a request, and rows the scenario depends on are put into the database
 * before the request that reads them. Replies arrive over a real socket, so tests wait with
 * RunUntil for a condition or with Settle for quiet, and use Frames where a window only has to
 * open or close.
 */
#include <filesystem>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/VersionLogManager.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "tests/startup/StartupFixture.h"

// The game from its first scene to the main screen against the real game server on loopback.
class StartupServer : public StartupTest {
protected:
    // The dialog text is streamed into the failure message, so a failed login names its cause. A
    // failed ASSERT leaves this helper only; the calling test runs on.
    void EnterAndWaitForMain() {
        driver->Tap("Canvas/Menu/EnterGame");
        ASSERT_TRUE(RunUntil([this] { return MainShown(); })) << LastMessage(WindowManager::MessageKind::Dialog);
        driver->Frames(2);
    }
    void OpenMore() {
        driver->Tap("Canvas/Menu/MoreBtn");
        driver->Frames(2);
        ASSERT_TRUE(driver->IsActive("Canvas/Menu/MoreWindow"));
    }
    // Unix time of a UTC+8 wall-clock moment.
    static std::int64_t Utc8(int y, int m, int d, int hh, int mm) {
        // timegm reads the fields as UTC, so 8 hours come off: 00:01 on 10 March becomes 16:01 UTC
        // on 9 March. tm counts years from 1900 and months from 0, which makes March 2026 the pair
        // 126 and 2.
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        tm.tm_hour = hh;
        tm.tm_min = mm;
        return static_cast<std::int64_t>(timegm(&tm)) - 8 * 3600;
    }
};

TEST_F(StartupServer, TheMenuShowsTheVersionAndTheNewestLogEntryFirst) {
    UseServer();
    BootToMenu();
    EXPECT_EQ(driver->TextOf("Canvas/Menu/Version"), "当前版本：1.1");
    EXPECT_EQ(driver->TextOf("Canvas/Menu/EnterGame"), "进入游戏");
    driver->Tap("Canvas/Menu/LogBtn");
    ASSERT_TRUE(driver->IsActive("Canvas/Menu/LogWindow"));
    const auto& rows = VersionLogManager::Instance().Datas();
    // Two rows are the least that can show an order or the blank line between entries. The table
    // runs oldest to newest, so the window must print it backwards, beginning with rows.back().
    ASSERT_GE(rows.size(), 2u);
    const std::string log = driver->TextOf("Canvas/Menu/LogWindow/Content/ScrollView/Viewport/Content/Text");
    const std::string newest = "<color=#A1C281>版本：" + std::to_string(rows.back().MajorVersion) + "." +
                               std::to_string(rows.back().MinorVersion) + "</color>\n" + rows.back().Desc;
    EXPECT_EQ(log.substr(0, newest.size()), newest);
    EXPECT_NE(log.find("\n\n"), std::string::npos);
}

TEST_F(StartupServer, EnterLogsInSetsTheFiveEntitlementsAndOpensTheNewCharacterWindow) {
    UseServer();
    server::Entitlements vip;
    // The zeros between the set values make a reply read one field off fail; v[0] to v[4] must
    // land in Vip1 to Vip5.
    vip.v[0] = 1;
    vip.v[1] = 0;
    vip.v[2] = 3;
    vip.v[3] = 0;
    vip.v[4] = 5;
    db->SetEntitlements(kOpenId, vip);
    BootToMenu();
    EnterAndWaitForMain();
    GameManager& game = GameManager::Instance();
    EXPECT_EQ((std::array<int, 5>{game.Vip1(), game.Vip2(), game.Vip3(), game.Vip4(), game.Vip5()}),
              (std::array<int, 5>{1, 0, 3, 0, 5}));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/CreatePlayerWindow"));
    for (const char* tab : {"JueseWindow", "BeibaoWindow", "WuxueWindow", "ZhenfaWindow", "DiziWindow", "JianghuWindow"})
        EXPECT_FALSE(driver->IsActive(std::string("Canvas/Main/GameLayer/") + tab)) << tab;
}

TEST_F(StartupServer, AStoppedServerGivesTheErrorDialogAndTheMenuStays) {
    UseServer();
    BootToMenu();
    gameServer->Stop();
    driver->Tap("Canvas/Menu/EnterGame");
    ASSERT_TRUE(RunUntil([this] { return !LastMessage(WindowManager::MessageKind::Dialog).empty(); }));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
    driver->Frames(5);
    EXPECT_TRUE(MenuShown());
}

TEST_F(StartupServer, OnlyANewerServerVersionOpensTheUpdatePrompt) {
    // gtest has already run SetUp for the first pass and will run TearDown after the last, so the
    // loop tears down first and sets up second.
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        TearDown();
        SetUp();
        UseServer();
        db->SetVersionCode(version);
        BootToMenu();
        // The menu shows without waiting for the version reply, so a count read before this might
        // still be 0 for either version.
        Settle();
        EXPECT_EQ(store->updatePromptCount, version > 1 ? 1 : 0);
    }
}

TEST_F(StartupServer, TheServerDateCrossingMidnightResetsTheDailyAds) {
    struct Case {
        std::int64_t stored;
        std::int64_t server;
        bool reset;
    };
    // The day is the UTC+8 calendar day, not 24 elapsed hours. The first pair is two minutes apart
    // but crosses midnight; the second is 23 h 57 min apart within one day. A UTC day would get
    // both wrong: the first pair lies at 15:59 and 16:01 UTC on 9 March. A stored 0 counts as an
    // earlier day.
    const Case cases[] = {
        {Utc8(2026, 3, 9, 23, 59), Utc8(2026, 3, 10, 0, 1), true},
        {Utc8(2026, 3, 10, 0, 1), Utc8(2026, 3, 10, 23, 58), false},
        {0, Utc8(2026, 3, 10, 12, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        TearDown();
        SetUp();
        UseServer(c.server);
        BootToMenu();
        MakeLocalSave();
        AdSaveData& ad = GameManager::Instance().save->adSaveData;
        ad.RefreshTime = static_cast<int>(c.stored);
        // A partly used day: a reset turns Ad1 true again and AdTime2 back to Param::AdTime.
        ad.Ad1 = ad.Ad3 = false;
        ad.AdTime2 = 1;
        ASSERT_TRUE(SaveManager::Instance().Save());
        int icons = 0;
        EventManager::Instance().AddListener(EventText::RefreshShoAdIcon,
                                             EventManager::Action(this, "count", [&](auto&, auto&) { ++icons; }));
        EnterAndWaitForMain();
        // The event comes without a reset too, so it marks the moment the server's date has been
        // handled.
        ASSERT_TRUE(RunUntil([&] { return icons > 0; }));
        const AdSaveData& now = GameManager::Instance().save->adSaveData;
        EXPECT_EQ(icons, 1);
        EXPECT_EQ(now.Ad1, c.reset);
        EXPECT_EQ(now.AdTime2, c.reset ? Param::AdTime : 1);
        EXPECT_EQ(now.RefreshTime, c.reset ? static_cast<int>(c.server) : static_cast<int>(c.stored));
        // The reset is written: the file holds it.
        EXPECT_EQ(SaveManager::Instance().Load()->adSaveData.Ad1, c.reset);
        EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/JueseWindow"));
    }
}

TEST_F(StartupServer, RestartDeletesTheSaveAndTheNewCharacterWindowOpens) {
    UseServer();
    BootToMenu();
    MakeLocalSave();
    OpenMore();
    driver->Tap("Canvas/Menu/MoreWindow/Content/ReStartBtn");
    ASSERT_TRUE(driver->IsActive("Canvas/PromptLayer/Dialog/ConfirmWindow"));
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    // Checked before another frame runs: the file goes inside the confirmed answer. Restart then
    // logs in by itself, with no tap on EnterGame.
    EXPECT_FALSE(SaveManager::Instance().HasSave());
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }));
    driver->Frames(2);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/CreatePlayerWindow"));
}

TEST_F(StartupServer, CloudLoadAnswersNullThenLoadsTheCloudCopy) {
    UseServer();
    BootToMenu();
    OpenMore();
    auto cloudLoad = [this] {
        WindowManager::Instance().TakeMessages();
        driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
        ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
        Settle();
    };
    // No copy exists yet. This empty answer does not use up the daily load, or the second call
    // below would be refused.
    cloudLoad();
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "暂无云存档数据");
    EXPECT_TRUE(MenuShown());

    // A cloud copy of another state: the load replaces the local one and enters the game.
    MakeLocalSave("云中客");
    SaveManager::Instance().CloudSave();
    Settle();
    MakeLocalSave("本地人");
    cloudLoad();
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }));
    EXPECT_EQ(GameManager::Instance().save->player->RoleName, "云中客");
    EXPECT_EQ(SaveManager::Instance().Load()->player->RoleName, "云中客");
}

TEST_F(StartupServer, ASecondCloudLoadOfTheDayIsRefusedAndTheMenuStays) {
    UseServer();
    BootToMenu();
    MakeLocalSave("云中客");
    SaveManager::Instance().CloudSave();
    Settle();
    // Today's load is taken elsewhere (another device of the same account).
    HttpUtils::Post(Param::domain() + "/Morvane/LoadCloud", {{"open_id", kOpenId}}, [](const std::string&, const std::string&) {});
    Settle();
    MakeLocalSave("本地人");
    OpenMore();
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    Settle();
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "今日已加载过一次云存档，无法再次加载。");
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(driver->IsActive("Canvas/Menu/MoreWindow"));
    EXPECT_EQ(SaveManager::Instance().Load()->player->RoleName, "本地人");
}

TEST_F(StartupServer, ALongPressOnMoreOpensTheSupportWindowWhichUploadsTheSave) {
    UseServer();
    db->AddSupportCode("HELP42");
    BootToMenu();
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    EXPECT_FALSE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloseBtn");
    driver->Hold("Canvas/Menu/MoreBtn", 1.2f);
    driver->Frames(2);
    ASSERT_TRUE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    MakeLocalSave();
    driver->Type("Canvas/Menu/TiaoshiWindow/Content/Input", " HELP42 ");
    driver->Tap("Canvas/Menu/TiaoshiWindow/Content/Submit");
    // The stored row and the client's prompt come about on different sides, so either alone could
    // end the wait too early.
    ASSERT_TRUE(RunUntil([this] { return !db->ListUploads().empty() && !LastMessage(WindowManager::MessageKind::Prompt).empty(); }));
    const auto uploads = db->ListUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].openId, kOpenId);
    EXPECT_EQ(uploads[0].code, "HELP42");
    EXPECT_EQ(uploads[0].size, SaveManager::Instance().GetJsonSave()->size());
    driver->Frames(2);
    EXPECT_FALSE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/Menu/TiaoshiWindow/Content/Input"), "");
}
