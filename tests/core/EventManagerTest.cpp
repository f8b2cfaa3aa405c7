/*
 * Tests the rules of the event bus: who is called, in what order, and what happens when listeners
 * come and go in the middle of an emit. Most tests subscribe recording listeners, emit, and
 * compare the list of names they leave behind. Two ways of subscribing are covered: plain
 * listeners, removed by an equal owner and method, and handles, which remove their own listener
 * when they are reset or destroyed. A last test checks the event name constants and needs no bus.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/ProcessState.h"
#include "core/EventManager.h"
#include "core/EventText.h"

namespace {

class EventBus : public ::testing::Test {
protected:
    // The bus is shared by the whole process, so each test starts it with Init and TearDown resets
    // it.
    void SetUp() override { EventManager::Instance().Init(); }
    void TearDown() override { ProcessState::ResetAll(); }
    // Bound to the instance that exists when the fixture is built, so it must not be used after
    // ResetInstance.
    EventManager& bus = EventManager::Instance();
    std::vector<std::string> calls;
    // Builds a listener that appends its method name to calls. Owner and method form its identity:
    // two calls with the same pair give equal listeners although each has its own lambda, which
    // lets a test remove a listener with a freshly built one.
    EventManager::EventAction Recorder(const void* owner, const std::string& method) {
        return EventManager::Action(owner, method, [this, method](const std::string&, const std::any&) {
            calls.push_back(method);
        });
    }
};

TEST_F(EventBus, SameListenerTwiceRunsTwiceAndRemovalTakesOneAtATime) {
    int owner = 0;
    bus.AddListener(EventText::BeibaoRefresh, Recorder(&owner, "H"));
    bus.AddListener(EventText::BeibaoRefresh, Recorder(&owner, "H"));
    bus.Emit(EventText::BeibaoRefresh);
    EXPECT_EQ(calls.size(), 2u);
    // Two equal listeners are subscribed; one removal takes one of them and leaves the other.
    bus.RemoveListener(EventText::BeibaoRefresh, Recorder(&owner, "H"));
    calls.clear();
    bus.Emit(EventText::BeibaoRefresh);
    EXPECT_EQ(calls.size(), 1u);
    bus.RemoveListener(EventText::BeibaoRefresh, Recorder(&owner, "H"));
    // Removing the last listener drops the event's entry too, not just its contents.
    EXPECT_FALSE(bus.HasEntry(EventText::BeibaoRefresh));
    bus.Emit(EventText::BeibaoRefresh);  // no entry: silent
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBus, RemovalTakesTheLastEqualListenerAndKeepsOrder) {
    int a = 0, b = 0;
    bus.AddListener("E", Recorder(&a, "H"));
    bus.AddListener("E", Recorder(&b, "G"));
    // Same identity as the first listener but a different body, so the recorded name tells which
    // of the two was removed.
    bus.AddListener("E", EventManager::Action(&a, "H", [this](const std::string&, const std::any&) {
        calls.push_back("H-last");
    }));
    bus.RemoveListener("E", Recorder(&a, "H"));
    bus.RemoveListener("E", Recorder(&b, "other"));  // not subscribed: unchanged
    bus.Emit("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"H", "G"}));
}

// The first emit still runs H2, which H1 has just removed, and does not run H3, which H1 has just
// added. The second emit shows both changes.
TEST_F(EventBus, ChangesDuringAnEmitCountFromTheNextEmit) {
    int a = 0, b = 0, c = 0;
    bus.AddListener("E", EventManager::Action(&a, "H1", [&](const std::string&, const std::any&) {
        calls.push_back("H1");
        bus.RemoveListener("E", Recorder(&b, "H2"));
        bus.AddListener("E", Recorder(&c, "H3"));
    }));
    bus.AddListener("E", Recorder(&b, "H2"));
    bus.Emit("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"H1", "H2"}));
    calls.clear();
    bus.Emit("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"H1", "H3"}));
}

// Covers the arguments a listener receives and what an exception does to the rest of the emit.
TEST_F(EventBus, PayloadAndNameReachTheListenerAndErrorsStopTheEmit) {
    int a = 0, b = 0;
    int seen = -1;
    std::string seenName;
    bus.AddListener(EventText::AreaItemClick,
                    EventManager::Action(&a, "Area", [&](const std::string& name, const std::any& udata) {
                        seenName = name;
                        seen = std::any_cast<int>(udata);
                    }));
    // The payload is an int, and the listener must cast it back to exactly that type.
    bus.Emit(EventText::AreaItemClick, 1203);
    EXPECT_EQ(seen, 1203);
    EXPECT_EQ(seenName, "AreaItemClick");

    bus.AddListener("Boom", EventManager::Action(&a, "Throw", [](const std::string&, const std::any&) {
        throw std::runtime_error("listener failed");
    }));
    bus.AddListener("Boom", Recorder(&b, "After"));
    // The exception leaves Emit unchanged in type, and "After", subscribed behind the thrower, is
    // not reached, so calls stays empty.
    EXPECT_THROW(bus.Emit("Boom"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, ResubscribingKeepsOneSubscription) {
    // The main scene removes its handler before adding it again on every start.
    int owner = 0;
    // The first pass removes a listener that is not there, which has to be harmless. Without the
    // removal the second pass would leave two subscriptions and the handler would run twice.
    for (int start = 0; start < 2; ++start) {
        bus.RemoveListener(EventText::GameStart, Recorder(&owner, "OnGameStart"));
        bus.AddListener(EventText::GameStart, Recorder(&owner, "OnGameStart"));
    }
    bus.Emit(EventText::GameStart);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBus, AHandleOwnsItsListenerUntilItGoes) {
    int owner = 0;
    {
        // Declared in an inner block so that its end destroys the handles while the bus lives on.
        EventManager::Subscriptions held;
        held.Add("E", Recorder(&owner, "H"));
        EventManager::Subscription moved = bus.Subscribe("E", Recorder(&owner, "M"));
        EventManager::Subscription target = std::move(moved);  // the listener moves with the handle
        // The moved-from handle must be inactive, or the listener would have two owners and be
        // removed twice.
        EXPECT_FALSE(moved.Active());
        bus.Emit("E");
        EXPECT_EQ(calls, (std::vector<std::string>{"H", "M"}));
        target.Reset();
        // Resetting target took "M" away; the "H" owned by held is the one left.
        EXPECT_EQ(bus.ListenerCount("E"), 1u);
        // A plain listener of the same identity is not the handle's and stays when the handle goes.
        bus.AddListener("E", Recorder(&owner, "H"));
    }
    calls.clear();
    bus.Emit("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"H"}));
    EXPECT_EQ(bus.ListenerCount("E"), 1u);
}

// A handle differs here from RemoveListener: a listener removed by name during an emit still gets
// its call in that emit, while one whose handle has gone is skipped at once, since what it would
// use may be gone as well.
TEST_F(EventBus, AListenerWhoseOwnerGoesDuringAnEmitIsNotCalled) {
    int a = 0;
    // Held by pointer so that the first listener can destroy the whole set from inside the emit.
    auto later = std::make_unique<EventManager::Subscriptions>();
    bus.AddListener("E", EventManager::Action(&a, "closer", [&](const std::string&, const std::any&) {
        calls.push_back("closer");
        later.reset();  // the window holding the next listener is destroyed
    }));
    later->Add("E", Recorder(&a, "gone"));
    bus.Emit("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"closer"}));
    // Just the "closer" listener remains.
    EXPECT_EQ(bus.ListenerCount("E"), 1u);
}

// The bus is reset first, so the handle must notice that and not reach into an instance that no
// longer exists.
TEST_F(EventBus, AHandleThatOutlivesTheBusLetsGoQuietly) {
    EventManager::Subscription handle = bus.Subscribe("E", Recorder(nullptr, "H"));
    EventManager::ResetInstance();
    handle.Reset();
    EXPECT_FALSE(handle.Active());
}

// The table is written by hand, so a new constant is covered once it is added here. Two events
// with the same text would share their listeners, which is why the values must differ.
TEST(EventNames, EveryValueEqualsItsNameAndNoTwoAreAlike) {
    const std::pair<const char*, const char*> names[] = {
        {EventText::GameStart, "GameStart"},
        {EventText::RefreshShoAdIcon, "RefreshShoAdIcon"},
        {EventText::RefreshJueseWindow, "RefreshJueseWindow"},
        {EventText::SwitchTalent, "SwitchTalent"},
        {EventText::BeibaoItemClick, "BeibaoItemClick"},
        {EventText::BeibaoSellAll, "BeibaoSellAll"},
        {EventText::BeibaoZhengli, "BeibaoZhengli"},
        {EventText::BeibaoRefresh, "BeibaoRefresh"},
        {EventText::DiziRefresh, "DiziRefresh"},
        {EventText::DiziStatusRefresh, "DiziStatusRefresh"},
        {EventText::DiziItemClick, "DiziItemClick"},
        {EventText::DiziWuxueItemClick, "DiziWuxueItemClick"},
        {EventText::DiziChuanshouWuxue, "DiziChuanshouWuxue"},
        {EventText::DiziXiaohaoChoose, "DiziXiaohaoChoose"},
        {EventText::ZhaoshiItemClick, "ZhaoshiItemClick"},
        {EventText::ZhaoshiItemPress, "ZhaoshiItemPress"},
        {EventText::RecoverZhaoshiItemClick, "RecoverZhaoshiItemClick"},
        {EventText::RecoverZhaoshiItemPress, "RecoverZhaoshiItemPress"},
        {EventText::WuxueItemClick, "WuxueItemClick"},
        {EventText::WuxueInfoRefresh, "WuxueInfoRefresh"},
        {EventText::RefreshZhenfaWindow, "RefreshZhenfaWindow"},
        {EventText::JianghuItemClick, "JianghuItemClick"},
        {EventText::AreaItemClick, "AreaItemClick"},
        {EventText::DuanzaoItemClick, "DuanzaoItemClick"},
        {EventText::XilianClick, "XilianClick"},
        {EventText::XiangqianClick, "XiangqianClick"},
        {EventText::RefreshDuanzaoList, "RefreshDuanzaoList"},
        {EventText::CreateMenpai, "CreateMenpai"},
        {EventText::QianghuaWuxueItemClick, "QianghuaWuxueItemClick"},
        {EventText::CreateWuxueInfoRefresh, "CreateWuxueInfoRefresh"},
        {EventText::CreateXinfaInfoRefresh, "CreateXinfaInfoRefresh"},
        {EventText::CreateWuxueItemClick, "CreateWuxueItemClick"},
        {EventText::CreateXinfaItemClick, "CreateXinfaItemClick"},
        {EventText::CreateCustomWuxue, "CreateCustomWuxue"},
        {EventText::CreateWuxueSuccess, "CreateWuxueSuccess"},
        {EventText::LevelUpCustomWuxue, "LevelUpCustomWuxue"},
        {EventText::TalentJuexingItemClick, "TalentJuexingItemClick"},
        {EventText::JuexingRefresh, "JuexingRefresh"},
        {EventText::PromptHide, "PromptHide"},
        {EventText::ListItemClick, "ListItemClick"},
        {EventText::SwitchRoleItemClick, "SwitchRoleItemClick"},
        {EventText::TextHide, "TextHide"},
        {EventText::BattleExit, "BattleExit"},
        {EventText::BattleUsePillClick, "BattleUsePillClick"},
        {EventText::PillToRoleItemClick, "PillToRoleItemClick"},
        {EventText::JiaohuoWindowClose, "JiaohuoWindowClose"},
        {EventText::RemoveJiaohuo, "RemoveJiaohuo"},
    };
    std::set<std::string> seen;
    for (const auto& [value, name] : names) {
        EXPECT_STREQ(value, name);
        // insert reports false in second when the value is already in the set; the message then
        // names the repeated entry.
        EXPECT_TRUE(seen.insert(value).second) << name;
    }
}

}  // namespace
