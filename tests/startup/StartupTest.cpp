/*
 * Steps through start-up, menu and main scene with a client whose replies the test hands out,
 * which makes the order of events exact: what happens while a request is open, after a bad reply,
 * or when a reply comes late. A request the responder declines stays open until ReplyNext, ReplyTo
 * or FailNext settles it, and Frames then lets the game act on it. SentTo counts requests whether
 * or not they were answered, so it can prove that something was sent once or not at all. Tests
 * that compare LoadCount read it before the login reply, since that reply loads the main scene.
 */
#include <algorithm>
#include <filesystem>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/NavBtn.h"
#include "core/Param.h"
#include "startup/Boot.h"
#include "startup/StartupComponents.h"
#include "engine/Resources.h"
#include "startup/Main.h"
#include "startup/MenuWindow.h"
#include "startup/MoreWindow.h"
#include "startup/TiaoshiWindow.h"
#include "engine/App.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueData.h"
#include "tests/startup/StartupFixture.h"

// Start-up, the menu and the main scene against a scripted HTTP client and the fake services.
class StartupFake : public StartupTest {
protected:
    // The scripted client has to be in place before Boot. SetUp is virtual, so the loops that call
    // TearDown and SetUp by hand get a new one as well.
    void SetUp() override {
        StartupTest::SetUp();
        UseFakeHttp();
    }
    // Answers every version check with `version` and leaves the rest to the test.
    void AnswerVersion(const std::string& version) {
        // nullopt leaves a request open for the test to answer. The lambda copies `version`
        // because it outlives this call. With the version check answered here, a later ReplyNext
        // meets the request the test means and not the start-up one.
        fakeHttp->SetResponder([version](const platform::FakeHttpRequest& r) -> std::optional<platform::FakeHttpReply> {
            if (r.url.ends_with("/Morvane/VersionCode")) return platform::FakeHttpReply::Body(version);
            return std::nullopt;
        });
    }
    // Requests sent to a path so far.
    std::vector<platform::FakeHttpRequest> SentTo(const std::string& path) const {
        std::vector<platform::FakeHttpRequest> out;
        for (const auto& r : fakeHttp->Sent())
            if (r.url.ends_with(path)) out.push_back(r);
        return out;
    }
    MenuWindow& Menu() { return *engine::SceneManager::Instance().FindRoot("Canvas")->Find("Menu")->GetComponent<MenuWindow>(); }
};

TEST_F(StartupFake, APresentAccountGoesStraightToTheMenuWithTheServicesSetUp) {
    AnswerVersion("1");
    BootToMenu();
    ASSERT_TRUE(store->initOptions.has_value());
    EXPECT_EQ(store->initOptions->clientId, Boot::StoroClientId());
    ASSERT_EQ(store->initCompliance.size(), 1u);
    EXPECT_FALSE(store->initCompliance[0].accountSwitch);
    EXPECT_TRUE(store->initCompliance[0].ageRange);
    EXPECT_TRUE(store->complianceCallbackSet);
    // A present account means no login is asked for, and the compliance check starts with the
    // union id, not the open id.
    EXPECT_TRUE(store->loginScopes.empty());
    EXPECT_EQ(store->complianceStarts, std::vector<std::string>{kUnionId});
    EXPECT_TRUE(ads->debugLog);
    EXPECT_EQ(ads->loads.size(), 1u);
    EXPECT_EQ(GameManager::Instance().OpenId, kOpenId);
    EXPECT_EQ(GameManager::Instance().StoroName, kName);
    // The four managers of the run live on one kept object.
    engine::Object* root = engine::SceneManager::Instance().FindRoot("GameRoot");
    // GameRoot outlives scene loads, while the Boot object goes with its scene. Instance() must
    // give the components on this root; a second set would leave listeners and windows split
    // between two owners.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->KeptAcrossLoads());
    EXPECT_EQ(&WindowManager::Instance(), root->GetComponent<WindowManager>());
    EXPECT_EQ(&EventManager::Instance(), root->GetComponent<EventManager>());
    EXPECT_EQ(engine::SceneManager::Instance().FindRoot("Boot"), nullptr);
    EXPECT_EQ(store->updatePromptCount, 0);
}

TEST_F(StartupFake, WithoutAnAccountTheLoginAsksForThePublicProfileAndACancelQuits) {
    store->ScriptQuery(platform::FakeStoreService::Query::None);
    store->ScriptLogin(platform::FakeStoreService::LoginOutcome::Cancelled);
    Boot();
    // Boot is used here, not BootToMenu, because the menu never comes up; a cancelled login asks
    // the app to quit.
    ASSERT_TRUE(RunUntil([this] { return app->QuitRequested(); }, 2.0));
    ASSERT_EQ(store->loginScopes.size(), 1u);
    EXPECT_EQ(store->loginScopes[0], std::vector<std::string>{"public_profile"});
    EXPECT_NE(ActiveScene(), "Scenes/Menu");
}

TEST_F(StartupFake, WithoutAnAccountASuccessfulLoginReachesTheMenu) {
    store->ScriptQuery(platform::FakeStoreService::Query::None);
    store->ScriptLogin(platform::FakeStoreService::LoginOutcome::Succeeds, {"o2", "u2", "新号"});
    BootToMenu();
    EXPECT_EQ(GameManager::Instance().UnionId, "u2");
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(StartupFake, AFailedAccountQueryShowsTheDialogAndGoesNoFurther) {
    store->ScriptQuery(platform::FakeStoreService::Query::Fails, {}, "网络断开");
    Boot();
    driver->Frames(5);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Dialog), "获取用户信息失败 网络断开");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
    EXPECT_EQ(ActiveScene(), kBootScene);
    // No request yet: the version check waits until the account is known.
    EXPECT_TRUE(fakeHttp->Sent().empty());
}

TEST_F(StartupFake, TheVersionReplyIsHandledAfterBootIsGone) {
    // The menu loads without waiting; the late reply still opens the prompt for a newer version.
    BootToMenu();
    ASSERT_EQ(SentTo("/Morvane/VersionCode").size(), 1u);
    // The request is still open although the Boot object is gone, so handling its reply must not
    // reach back into that object.
    ASSERT_EQ(engine::SceneManager::Instance().FindRoot("Boot"), nullptr);
    fakeHttp->ReplyNext("2");
    driver->Frames(2);
    EXPECT_EQ(store->updatePromptCount, 1);
}

TEST_F(StartupFake, AVersionReplyThatIsNoNumberOpensNothing) {
    // "2x" is the telling case: reading only its leading digits would give 2, which is newer than
    // 1 and would open the prompt. The whole reply must be a number.
    for (const char* reply : {"abc", "2x", ""}) {
        SCOPED_TRACE(reply);
        TearDown();
        SetUp();
        AnswerVersion(reply);
        BootToMenu();
        driver->Frames(2);
        EXPECT_EQ(store->updatePromptCount, 0);
    }
}

TEST_F(StartupFake, ATableFaultStopsStartUpWithTheMessageInADialog) {
    HoloUtils::SetTextLoader([](const std::string& path) -> std::optional<std::string> {
        if (path == "Datas/Csv/Zhenfa") return std::string("header\n1,broken,row\n");
        return engine::Resources::LoadText(path);
    });
    Boot();
    driver->Frames(3);
    // The loader belongs to HoloUtils and not to the fixture, so it is put back before the checks,
    // and a later test does not read the broken table.
    HoloUtils::SetTextLoader(nullptr);
    const std::string dialog = LastMessage(WindowManager::MessageKind::Dialog);
    EXPECT_NE(dialog.find("Zhenfa line 2"), std::string::npos) << dialog;
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
    EXPECT_FALSE(Boot::Started());
    // The tables are read before the store is asked for an account, so a fault in them leaves
    // queryCount at 0.
    EXPECT_EQ(store->queryCount, 0);
    EXPECT_EQ(ActiveScene(), kBootScene);
}

TEST_F(StartupFake, ASecondEnterPressWhileTheLoginIsPendingIsIgnored) {
    AnswerVersion("1");
    BootToMenu();
    driver->Tap("Canvas/Menu/EnterGame");
    driver->Tap("Canvas/Menu/EnterGame");
    ASSERT_EQ(SentTo("/Morvane/Login").size(), 1u);
    const auto login = SentTo("/Morvane/Login")[0].form;
    EXPECT_EQ(login, (platform::FormFields{{"open_id", kOpenId}, {"union_id", kUnionId}, {"storo_name", kName}}));
    const int loads = engine::SceneManager::Instance().LoadCount();
    // Status first, then the five entitlements in order: 1, 0, 2, 0, 3 become Vip1 to Vip5.
    fakeHttp->ReplyNext("200#1#0#2#0#3");
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    // Extra frames give a second load, had one been queued, time to happen before the count is
    // compared.
    driver->Frames(3);
    EXPECT_EQ(engine::SceneManager::Instance().LoadCount(), loads + 1);
    // The objects of the run came through the scene change once each.
    for (const char* name : {"Camera", "Canvas", "GameRoot"}) {
        const auto roots = engine::SceneManager::Instance().Roots();
        // Roots kept across loads would appear twice if the new scene brought its own beside them.
        EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [&](engine::Object* o) { return o->Name() == name; }), 1)
            << name;
    }
    EXPECT_EQ(GameManager::Instance().Vip1(), 1);
    EXPECT_EQ(GameManager::Instance().Vip3(), 2);
    EXPECT_EQ(GameManager::Instance().Vip5(), 3);
}

TEST_F(StartupFake, AMalformedLoginReplyChangesNoEntitlementAndStaysInTheMenu) {
    AnswerVersion("1");
    BootToMenu();
    // Vip2 holds a value that no reply below contains, so a partial write shows.
    GameManager::Instance().SetVip(2, 7);
    // Four values instead of five, a letter as the second value, text without fields, and nothing.
    // In the second reply the first value is valid, yet Vip1 must stay 0: the whole reply has to
    // be accepted before anything is stored.
    for (const char* reply : {"200#1#1#1#1", "200#1#x#1#1#1", "oops", ""}) {
        SCOPED_TRACE(reply);
        WindowManager::Instance().TakeMessages();
        driver->Tap("Canvas/Menu/EnterGame");
        fakeHttp->ReplyNext(reply);
        driver->Frames(3);
        EXPECT_EQ(GameManager::Instance().Vip1(), 0);
        EXPECT_EQ(GameManager::Instance().Vip2(), 7);
        EXPECT_TRUE(MenuShown());
        // The player is told, as when the connection fails.
        EXPECT_EQ(LastMessage(WindowManager::MessageKind::Dialog), "登录失败：服务器回复无法识别");
        EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
        driver->Tap("Canvas/PromptLayer/Dialog/DialogWindow/Content/CloseBtn");
    }
    // The menu takes the next press again.
    driver->Tap("Canvas/Menu/EnterGame");
    // Four malformed replies and one last press make 5 logins, so each failure also ended the
    // pending state that swallows further presses.
    EXPECT_EQ(SentTo("/Morvane/Login").size(), 5u);
}

TEST_F(StartupFake, TheGameStartListenerIsSubscribedOnceWhateverTheMainScenesLoaded) {
    AnswerVersion("1");
    BootToMenu();
    for (int i = 0; i < 2; ++i) {
        // The main scene is loaded directly, without a login and without a save. Two loads must
        // leave one listener, or one GameStart would make the new game twice.
        engine::SceneManager::Instance().LoadScene("Scenes/Main");
        driver->Frames(3);
    }
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventText::GameStart), 1u);
    EXPECT_TRUE(MainShown());
    // The time is asked for when a saved game is continued, not when there is none; the last check
    // repeats this for a newly made game.
    EXPECT_TRUE(SentTo("/Common/Time").empty());
    CreatePlayerData data;
    data.playerName = "林远";
    data.gender = Gender::女;
    data.talentId = Param::DefaultTalentId;
    // The event stands in for the new-character form. Its listener runs inside Emit, so the save,
    // the file and the open tab are checked without a frame.
    EventManager::Instance().Emit(EventText::GameStart, data);
    ASSERT_TRUE(GameManager::Instance().save);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/JueseWindow"));
    EXPECT_TRUE(WindowManager::Instance().TabButton(GameLayerType::角色)->IsSelected());
    EXPECT_TRUE(SentTo("/Common/Time").empty());
}

TEST_F(StartupFake, ASaveContinuesOnTheCharacterTabAndAFailedTimeRequestShowsADialog) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    // Dropping the state in memory leaves the file as the one source the main scene can continue
    // from.
    GameManager::Instance().save.reset();
    engine::SceneManager::Instance().LoadScene("Scenes/Main");
    driver->Frames(3);
    ASSERT_TRUE(GameManager::Instance().save);
    EXPECT_EQ(GameManager::Instance().save->player->RoleName, "柳无尘");
    EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/JueseWindow"));
    ASSERT_EQ(SentTo("/Common/Time").size(), 1u);
    int icons = 0;
    EventManager::Instance().AddListener(EventText::RefreshShoAdIcon,
                                         EventManager::Action(this, "count", [&](auto&, auto&) { ++icons; }));
    fakeHttp->FailNext("连接超时");
    driver->Frames(2);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Dialog), "连接超时");
    // A failed request must not count as a server date: the icon event, which follows a good
    // reply, stays away.
    EXPECT_EQ(icons, 0);
}

TEST_F(StartupFake, ASaveTheGameCannotStartWithGivesWayToItsBackup) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    // The next file names a player-made art by a table art's number: the catalogue cannot take it.
    auto art = std::make_shared<ReleaseWuxueData>();
    art->wuxueId = 1001;
    art->wuxueName = "自创剑法";
    art->WuxueType = WuxueType::剑术;
    art->ReleaseWuxueStages = {ReleaseWuxueStage{}};
    GameManager::Instance().save->customReleaseDatas.emplace(1001, art);
    GameManager::Instance().save->player->RoleName = "换了名字";
    // Save does not write it; a file of another build might hold it all the same.
    ASSERT_FALSE(SaveManager::Instance().Save());
    // Written past Save, which has just refused it. The earlier good file becomes the backup, and
    // the changed RoleName shows which of the two was loaded.
    folder->WriteAtomic(SaveManager::Instance().SaveFilePath().filename().string(),
                        SaveManager::SerializeSave(*GameManager::Instance().save));
    GameManager::Instance().save.reset();
    engine::SceneManager::Instance().LoadScene("Scenes/Main");
    driver->Frames(3);
    ASSERT_TRUE(GameManager::Instance().save);
    EXPECT_EQ(GameManager::Instance().save->player->RoleName, "柳无尘");
    EXPECT_TRUE(GameManager::Instance().save->customReleaseDatas.empty());
    EXPECT_TRUE(MainShown());
}

TEST_F(StartupFake, AnInvalidCloudReplyLeavesStateAndFileAloneAndSaysSo) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    const auto before = folder->Read(SaveManager::Instance().SaveFilePath().filename().string());
    // Holding the pointer lets the loop ask for the same object, not just equal contents: a
    // rejected reply must not even swap the state.
    const auto state = GameManager::Instance().save;
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    ASSERT_EQ(SentTo("/Morvane/LoadCloud").size(), 1u);
    EXPECT_EQ(SentTo("/Morvane/LoadCloud")[0].form, (platform::FormFields{{"open_id", kOpenId}}));
    // Valid JSON that is no save, text that is no JSON, and JSON cut short.
    for (const char* reply : {"{\"not\":\"a save\"}", "<html>", "{\"jinqian\":"}) {
        SCOPED_TRACE(reply);
        WindowManager::Instance().TakeMessages();
        // The first pass uses the request sent above; later passes have none open and must ask
        // again.
        if (fakeHttp->Unanswered() == 0) {
            driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
            ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
        }
        fakeHttp->ReplyNext(reply);
        driver->Frames(2);
        EXPECT_FALSE(LastMessage(WindowManager::MessageKind::Error).empty());
        EXPECT_EQ(GameManager::Instance().save, state);
        EXPECT_EQ(folder->Read(SaveManager::Instance().SaveFilePath().filename().string()), before);
        EXPECT_TRUE(SentTo("/Morvane/Login").empty());
        EXPECT_TRUE(MenuShown());
    }
}

TEST_F(StartupFake, DecliningTheCloudLoadPostsNothingAndNoAccountGivesTheDialog) {
    AnswerVersion("1");
    BootToMenu();
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Confirm),
              "加载云存档每日仅限一次机会。加载云存档，本地存档将丢失，是否加载云存档？");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(false));
    EXPECT_TRUE(SentTo("/Morvane/LoadCloud").empty());
    // The account is looked at only after the confirmation, so the question still has to be
    // answered before the dialog comes.
    GameManager::Instance().OpenId.clear();
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Dialog), "账号信息获取失败");
    EXPECT_TRUE(SentTo("/Morvane/LoadCloud").empty());
}

TEST_F(StartupFake, RestartRemovesTheFileBeforeTheLoginIsSent) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    // Starts as true, so the test also fails if the login is never sent.
    bool fileAtLogin = true;
    fakeHttp->SetResponder([&](const platform::FakeHttpRequest& r) -> std::optional<platform::FakeHttpReply> {
        if (r.url.ends_with("/Morvane/Login")) {
            // Sampled at the moment of sending. The order matters: a file still there when the
            // main scene loads would be continued instead of giving way to a new character.
            fileAtLogin = SaveManager::Instance().HasSave();
            return platform::FakeHttpReply::Body("200#0#0#0#0#0");
        }
        return std::nullopt;
    });
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    driver->Tap("Canvas/Menu/MoreWindow/Content/ReStartBtn");
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Confirm), "重新开始游戏后,原存档将丢失。是否重新开始游戏?");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    EXPECT_FALSE(fileAtLogin);
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    driver->Frames(2);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/CreatePlayerWindow"));
}

TEST_F(StartupFake, TheSupportCodeIsSentTrimmedAndARefusalShowsTheServersMessage) {
    AnswerVersion("1");
    BootToMenu();
    driver->Hold("Canvas/Menu/MoreBtn", 1.2f);
    driver->Frames(2);
    ASSERT_TRUE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    // Submitted with no save: refused on the spot, before any request.
    driver->Tap("Canvas/Menu/TiaoshiWindow/Content/Submit");
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "当前数据无法调试");
    EXPECT_TRUE(SentTo("/Morvane/ErrorSave").empty());
    MakeLocalSave();
    // Blanks trim to an empty code, which is still sent; judging codes is left to the server.
    driver->Type("Canvas/Menu/TiaoshiWindow/Content/Input", "   ");
    driver->Tap("Canvas/Menu/TiaoshiWindow/Content/Submit");
    ASSERT_EQ(SentTo("/Morvane/ErrorSave").size(), 1u);
    EXPECT_EQ(SentTo("/Morvane/ErrorSave")[0].form, (platform::FormFields{{"open_id", kOpenId}, {"code", ""}}));
    // Text after the # is what the player sees, and the window stays open for another try.
    fakeHttp->ReplyNext("404#调试码无效");
    driver->Frames(2);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "调试码无效");
    EXPECT_TRUE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    EXPECT_TRUE(SentTo("/Morvane/ErrorSaveUpload").empty());
}

TEST_F(StartupFake, SupportRepliesOfAnotherShapeShowNothingAndChangeNothing) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    driver->Hold("Canvas/Menu/MoreBtn", 1.2f);
    driver->Frames(2);
    ASSERT_TRUE(driver->IsActive("Canvas/Menu/TiaoshiWindow"));
    const std::string window = "Canvas/Menu/TiaoshiWindow";
    // For each step: a reply without a status number, or without the message field.
    for (const char* reply : {"<<fault: not a game reply>>", "200", "", "x#调试码有效"}) {
        SCOPED_TRACE(reply);
        WindowManager::Instance().TakeMessages();
        driver->Type(window + "/Content/Input", "K1");
        driver->Tap(window + "/Content/Submit");
        fakeHttp->ReplyNext(reply);
        driver->Frames(2);
        EXPECT_TRUE(WindowManager::Instance().TakeMessages().empty());
        const std::size_t uploads = SentTo("/Morvane/ErrorSaveUpload").size();

        driver->Tap(window + "/Content/Submit");
        fakeHttp->ReplyNext("200#调试码有效");
        driver->Frames(2);
        ASSERT_EQ(SentTo("/Morvane/ErrorSaveUpload").size(), uploads + 1);
        fakeHttp->ReplyNext(reply);
        driver->Frames(2);
        EXPECT_TRUE(WindowManager::Instance().TakeMessages().empty());
        EXPECT_TRUE(driver->IsActive(window));
    }
    // One upload for each of the four replies; a bad upload answer brings no retry.
    EXPECT_EQ(SentTo("/Morvane/ErrorSaveUpload").size(), 4u);
}

TEST_F(StartupFake, AuthorisationStoresTheNewIdentityOrShowsTheError) {
    AnswerVersion("1");
    BootToMenu();
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    // A failed authorisation from the menu keeps the old identity and does not quit, unlike a
    // cancelled login at start-up.
    store->ScriptLogin(platform::FakeStoreService::LoginOutcome::Fails, {}, "授权失败");
    driver->Tap("Canvas/Menu/MoreWindow/Content/ShouquanBtn");
    driver->Frames(2);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "授权失败");
    EXPECT_EQ(GameManager::Instance().OpenId, kOpenId);
    store->ScriptLogin(platform::FakeStoreService::LoginOutcome::Succeeds, {"o9", "u9", "云游客"});
    driver->Tap("Canvas/Menu/MoreWindow/Content/ShouquanBtn");
    driver->Frames(2);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Prompt), "云游客账号授权成功");
    EXPECT_EQ(GameManager::Instance().OpenId, "o9");
    EXPECT_EQ(store->complianceStarts.back(), "u9");
    EXPECT_TRUE(driver->IsActive("Canvas/Menu/MoreWindow"));
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(StartupFake, ASaveThatNoLongerReadsIsNotUploadedForSupport) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    driver->Hold("Canvas/Menu/MoreBtn", 1.2f);
    driver->Type("Canvas/Menu/TiaoshiWindow/Content/Input", "HELP42");
    driver->Tap("Canvas/Menu/TiaoshiWindow/Content/Submit");
    ASSERT_EQ(SentTo("/Morvane/ErrorSave").size(), 1u);
    const std::string file = SaveManager::Instance().SaveFilePath().filename().string();
    // The backup is spoilt too, since a readable one could be used in place of the file. This
    // happens after the code was sent, so the save has to be read again when the reply comes.
    folder->WriteAtomic(file, "not a save");
    folder->WriteAtomic(file + ".bak", "not a save either");
    fakeHttp->ReplyNext("200#ok");
    driver->Frames(2);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "当前数据无法调试");
    EXPECT_TRUE(SentTo("/Morvane/ErrorSaveUpload").empty());
}

TEST_F(StartupFake, ARestartWhileTheLoginIsPendingSendsNoSecondLogin) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave();
    driver->Tap("Canvas/Menu/EnterGame");
    driver->Tap("Canvas/Menu/MoreBtn");
    driver->Frames(2);
    driver->Tap("Canvas/Menu/MoreWindow/Content/ReStartBtn");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    // The file goes at once although the login is already on its way. The restart then relies on
    // that login, and its reply leads to the new-character window because no save is left.
    EXPECT_FALSE(SaveManager::Instance().HasSave());
    ASSERT_EQ(SentTo("/Morvane/Login").size(), 1u);
    const int loads = engine::SceneManager::Instance().LoadCount();
    fakeHttp->ReplyNext("200#0#0#0#0#0");
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    driver->Frames(2);
    EXPECT_EQ(engine::SceneManager::Instance().LoadCount(), loads + 1);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/CreatePlayerWindow"));
}

// Held replies: what the menu was still waiting for when the game began.
class MenuAfterTheGameBegan : public StartupFake {
protected:
    static constexpr const char* kLogin = "200#0#0#0#0#0";

    // The menu up with a local save of 柳无尘.
    void MenuWithASave() {
        AnswerVersion("1");
        BootToMenu();
        MakeLocalSave();
        // Memory is cleared so that the game can only go on from the file.
        GameManager::Instance().save.reset();
    }
    void OpenMore() {
        driver->Tap("Canvas/Menu/MoreBtn");
        driver->Frames(2);
    }
    std::optional<std::string> SaveFile() const {
        return folder->Read(SaveManager::Instance().SaveFilePath().filename().string());
    }
    // The game goes on with the local save on the tab the player is on, after one login and one
    // load of the main scene.
    void ExpectTheGameGoesOn(const std::string& tab, int loads) {
        ASSERT_TRUE(GameManager::Instance().save);
        EXPECT_EQ(GameManager::Instance().save->player->RoleName, "柳无尘");
        EXPECT_TRUE(SaveManager::Instance().HasSave());
        EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/" + tab));
        // `loads` must be read before the login reply. One login and loads + 1 together say that
        // the menu did not enter the game a second time.
        EXPECT_EQ(SentTo("/Morvane/Login").size(), 1u);
        EXPECT_EQ(engine::SceneManager::Instance().LoadCount(), loads + 1);
        EXPECT_FALSE(WindowManager::Instance().HasPendingConfirm());
    }
};

TEST_F(MenuAfterTheGameBegan, ACloudSaveThatLandsInTheGameIsDroppedAndTheMenuLogsInNoMore) {
    AnswerVersion("1");
    BootToMenu();
    MakeLocalSave("云中客");
    // A real serialised save, so nothing but its lateness can have it dropped.
    const std::optional<std::string> cloud = SaveManager::Instance().GetJsonSave();
    ASSERT_TRUE(cloud);
    MakeLocalSave();
    GameManager::Instance().save.reset();
    OpenMore();
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloudBtn");
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    driver->Tap("Canvas/Menu/MoreWindow/Content/CloseBtn");
    driver->Tap("Canvas/Menu/EnterGame");
    const int loads = engine::SceneManager::Instance().LoadCount();
    // Two requests are open. Answering by path brings the login back first, ahead of the cloud
    // request that was sent earlier.
    fakeHttp->ReplyTo("/Morvane/Login", kLogin);
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    // A continued game opens on the character tab, so a player moved to another tab would be
    // thrown back if the menu entered again.
    driver->Tap("Canvas/Main/NavLayer/Beibao");
    const auto state = GameManager::Instance().save;
    const auto file = SaveFile();
    WindowManager::Instance().TakeMessages();
    fakeHttp->ReplyTo("/Morvane/LoadCloud", *cloud);
    driver->Frames(5);
    EXPECT_EQ(GameManager::Instance().save, state);
    EXPECT_EQ(SaveFile(), file);
    EXPECT_EQ(LastMessage(WindowManager::MessageKind::Error), "云存档回复过迟，未载入");
    ExpectTheGameGoesOn("BeibaoWindow", loads);
    EXPECT_FALSE(driver->IsActive("Canvas/Main/GameLayer/JueseWindow"));
    // Whatever still calls on the menu: no second login, no second main scene.
    engine::SceneManager::Instance().FindRoot("Canvas")->Find("Menu")->GetComponent<MenuWindow>()->EnterGame();
    driver->Frames(3);
    ExpectTheGameGoesOn("BeibaoWindow", loads);
}

TEST_F(MenuAfterTheGameBegan, ARestartConfirmationLeftOpenClosesWhenTheGameShows) {
    MenuWithASave();
    driver->Tap("Canvas/Menu/EnterGame");
    OpenMore();
    driver->Tap("Canvas/Menu/MoreWindow/Content/ReStartBtn");
    ASSERT_TRUE(WindowManager::Instance().HasPendingConfirm());
    const int loads = engine::SceneManager::Instance().LoadCount();
    fakeHttp->ReplyTo("/Morvane/Login", kLogin);
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Dialog/ConfirmWindow"));
    // AnswerConfirm returns false when no confirmation is open, so a late yes has nothing to run.
    EXPECT_FALSE(WindowManager::Instance().AnswerConfirm(true));
    driver->Frames(3);
    ExpectTheGameGoesOn("JueseWindow", loads);
}

TEST_F(MenuAfterTheGameBegan, AYesBetweenTheLoginReplyAndTheGameDoesNothing) {
    // The reply asks for the main scene at the end of its frame; a tap at the start of the next
    // frame still finds the confirmation open.
    for (const char* button : {"ReStartBtn", "CloudBtn"}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        MenuWithASave();
        driver->Tap("Canvas/Menu/EnterGame");
        OpenMore();
        driver->Tap(std::string("Canvas/Menu/MoreWindow/Content/") + button);
        const int loads = engine::SceneManager::Instance().LoadCount();
        fakeHttp->ReplyTo("/Morvane/Login", kLogin);
        // Exactly one frame: the main scene is active but its screen is not up yet. The two
        // ASSERTs below hold the test to that gap, without which the yes would prove nothing.
        driver->Frames(1);
        ASSERT_EQ(ActiveScene(), "Scenes/Main");
        ASSERT_FALSE(MainShown());
        // The confirmation is still there and takes the yes, but neither the restart nor the cloud
        // load behind it may act: the save must survive and no LoadCloud may go out.
        ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
        EXPECT_TRUE(SentTo("/Morvane/LoadCloud").empty());
        ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
        driver->Frames(3);
        ExpectTheGameGoesOn("JueseWindow", loads);
    }
}

TEST_F(MenuAfterTheGameBegan, ASupportCodeReplyThatLandsInTheGameUploadsNothing) {
    MenuWithASave();
    driver->Tap("Canvas/Menu/EnterGame");
    driver->Hold("Canvas/Menu/MoreBtn", 1.2f);
    driver->Type("Canvas/Menu/TiaoshiWindow/Content/Input", "HELP42");
    driver->Tap("Canvas/Menu/TiaoshiWindow/Content/Submit");
    ASSERT_EQ(SentTo("/Morvane/ErrorSave").size(), 1u);
    const int loads = engine::SceneManager::Instance().LoadCount();
    fakeHttp->ReplyTo("/Morvane/Login", kLogin);
    ASSERT_TRUE(RunUntil([this] { return MainShown(); }, 2.0));
    WindowManager::Instance().TakeMessages();
    // A good answer, which in the menu would start the upload. Here it must bring neither an
    // upload nor a message.
    fakeHttp->ReplyTo("/Morvane/ErrorSave", "200#ok");
    driver->Frames(3);
    EXPECT_TRUE(SentTo("/Morvane/ErrorSaveUpload").empty());
    EXPECT_TRUE(WindowManager::Instance().Messages().empty());
    ExpectTheGameGoesOn("JueseWindow", loads);
}
