/*
 * Pins the contract both store implementations share: a request takes a callback, and the answer
 * arrives when Poll runs. The fake is scripted before each request and records its calls in public
 * members, which the tests read back afterwards. The desktop store answers from an account file in
 * a DataFolder, so its tests give it a fresh temp folder. Callbacks write into locals captured by
 * reference, so those locals have to outlive the Poll that fires them.
 */
#include "platform/StoreService.h"

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace platform;

TEST(FakeStoreService, ScriptedQueryOutcomes) {
    struct Case {
        FakeStoreService::Query outcome;
        StoreQueryStatus status;
    };
    for (const Case c : {Case{FakeStoreService::Query::Present, StoreQueryStatus::Present},
                         Case{FakeStoreService::Query::None, StoreQueryStatus::None},
                         Case{FakeStoreService::Query::Fails, StoreQueryStatus::Failed}}) {
        FakeStoreService store;
        // Account and message are scripted for every outcome, so the checks below show that the
        // fake passes on just the part that fits the status: the account for Present, the message
        // for Fails.
        store.ScriptQuery(c.outcome, {"open", "union", "名字"}, "网络错误");
        std::optional<StoreQueryResult> got;
        store.QueryCurrentAccount([&](const StoreQueryResult& r) { got = r; });
        EXPECT_FALSE(got) << "results arrive through Poll, not inside the call";
        store.Poll();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->account.openId, c.status == StoreQueryStatus::Present ? "open" : "");
        EXPECT_EQ(got->message, c.status == StoreQueryStatus::Failed ? "网络错误" : "");
    }
}

TEST(FakeStoreService, ScriptedLoginOutcomesAndRecordedCalls) {
    struct Case {
        FakeStoreService::LoginOutcome outcome;
        StoreLoginStatus status;
    };
    for (const Case c : {Case{FakeStoreService::LoginOutcome::Succeeds, StoreLoginStatus::Success},
                         Case{FakeStoreService::LoginOutcome::Cancelled, StoreLoginStatus::Cancelled},
                         Case{FakeStoreService::LoginOutcome::Fails, StoreLoginStatus::Failed}}) {
        FakeStoreService store;
        // The fake keeps both arguments, as initOptions and initCompliance, and the last two
        // checks of the loop read them back.
        store.Initialise({"id", "token"}, {ComplianceOptions{false, true}});
        store.ScriptLogin(c.outcome, {"o", "u", "n"}, "boom");
        std::optional<StoreLoginResult> got;
        store.Login({"public_profile"}, [&](const StoreLoginResult& r) { got = r; });
        store.Poll();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->account.unionId, c.status == StoreLoginStatus::Success ? "u" : "");
        ASSERT_EQ(store.loginScopes.size(), 1u);
        EXPECT_EQ(store.loginScopes[0], std::vector<std::string>{"public_profile"});
        EXPECT_EQ(store.initOptions->clientToken, "token");
        EXPECT_FALSE(store.initCompliance.at(0).accountSwitch);
    }
}

TEST(FakeStoreService, ComplianceAndUpdatePromptCallbacks) {
    FakeStoreService store;
    std::vector<std::string> log;
    store.SetComplianceCallback([&](int code, const std::string& msg) { log.push_back(std::to_string(code) + msg); });
    // StartCompliance only has to be recorded here; the compliance answer comes from
    // FireCompliance, with the code and text the test chooses.
    store.StartCompliance("union-1");
    store.FireCompliance(500, "ok");
    store.ShowUpdatePrompt([&] { log.push_back("cancel"); });
    store.CancelUpdatePrompt();
    store.CancelUpdatePrompt();  // already closed: nothing more
    // Poll runs after all the events, so the log pins their order and number but not whether a
    // callback fires at once or waits for Poll.
    store.Poll();
    EXPECT_EQ(store.complianceStarts, std::vector<std::string>{"union-1"});
    EXPECT_EQ(store.updatePromptCount, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"500ok", "cancel"}));
}

TEST(DesktopStoreService, FirstLoginCreatesAccountThatLaterQueriesFind) {
    // Locals are destroyed in reverse order, so the stores and the DataFolder are gone before
    // TempDir deletes the directory.
    TempDir tmp;
    DataFolder folder(tmp.Path());
    // Declared outside the block so that the account survives the first store and can be compared
    // with what the second one finds.
    std::optional<StoreAccount> created;
    {
        DesktopStoreService store(folder, false);
        store.Initialise({"id", "token"}, {ComplianceOptions{}});
        std::optional<StoreQueryResult> query;
        store.QueryCurrentAccount([&](const StoreQueryResult& r) { query = r; });
        store.Poll();
        EXPECT_EQ(query->status, StoreQueryStatus::None);
        store.Login({"public_profile"}, [&](const StoreLoginResult& r) {
            // A failing ASSERT inside a lambda leaves only the lambda, not the test. The
            // ASSERT_TRUE on created after Poll is what stops the test before an empty optional is
            // read.
            ASSERT_EQ(r.status, StoreLoginStatus::Success);
            created = r.account;
        });
        store.Poll();
        ASSERT_TRUE(created);
        EXPECT_EQ(created->openId.size(), 32u);
        EXPECT_NE(created->openId, created->unionId);
        EXPECT_FALSE(created->displayName.empty());
    }
    // This store shares nothing with the first but the folder, so equal ids and names show that
    // the account was kept there.
    DesktopStoreService again(folder, false);  // a later run of the game
    again.Initialise({}, {});
    std::optional<StoreQueryResult> query;
    again.QueryCurrentAccount([&](const StoreQueryResult& r) { query = r; });
    again.Poll();
    ASSERT_EQ(query->status, StoreQueryStatus::Present);
    EXPECT_EQ(query->account.openId, created->openId);
    EXPECT_EQ(query->account.displayName, created->displayName);
}

TEST(DesktopStoreService, PromptModeWaitsForThePlayer) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    DesktopStoreService store(folder, true);
    store.Initialise({}, {});
    std::vector<StoreLoginResult> results;
    auto record = [&](const StoreLoginResult& r) { results.push_back(r); };

    store.Login({"public_profile"}, record);
    // With prompt mode on, Poll alone must not settle the login: the prompt stays open and no
    // result is delivered until the player cancels or submits.
    store.Poll();
    EXPECT_TRUE(store.LoginPromptOpen());
    EXPECT_TRUE(results.empty());
    store.CancelLoginPrompt();
    store.Poll();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, StoreLoginStatus::Cancelled);
    // A cancelled login must leave no account behind, otherwise the next query would find one the
    // player never confirmed.
    EXPECT_FALSE(folder.Exists("storo_account.json"));

    store.Login({"public_profile"}, record);
    store.SubmitLoginPrompt("独孤");
    store.Poll();
    // The vector still holds the cancelled result at index 0, so a size of 2 also shows that the
    // first callback did not fire again.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].status, StoreLoginStatus::Success);
    EXPECT_EQ(results[1].account.displayName, "独孤");
}

TEST(DesktopStoreService, DamagedAccountFileFailsTheQueryWithAMessage) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    // An absent file means None, as the first-login test shows, while an unreadable one must give
    // Failed. Treating damage as None would invite a new login that replaces the player's account.
    folder.WriteAtomic("storo_account.json", "{broken");
    DesktopStoreService store(folder, false);
    store.Initialise({}, {});
    std::optional<StoreQueryResult> query;
    store.QueryCurrentAccount([&](const StoreQueryResult& r) { query = r; });
    store.Poll();
    EXPECT_EQ(query->status, StoreQueryStatus::Failed);
    EXPECT_NE(query->message.find("damaged"), std::string::npos);
    EXPECT_EQ(folder.Read("storo_account.json"), "{broken");  // nothing overwritten
}

}  // namespace
