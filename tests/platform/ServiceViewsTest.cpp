/*
 * Runs the service views inside the engine, with a test driver that advances frames, taps buttons
 * and reads texts by object path. Each test puts a view and a ServicePump on one layer and binds
 * both to the same service. The pump keeps the service moving as frames pass, so the tests never
 * poll it themselves. Results are checked on the screen and through the service's callbacks.
 */
#include "platform/views/ServiceViews.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/TestDriver.h"
#include "platform/DataFolder.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace platform;

// A full-screen root with one stretched child per view.
engine::Object* Layer(const std::string& name) {
    // Looks for an existing root first, so several layers share one Canvas and the driver's paths
    // stay valid.
    engine::Object* root = engine::Object::FindRoot("Canvas");
    if (!root) {
        root = engine::Object::Create("Canvas");
        // Anchors at opposite corners with no size difference make the object follow its parent's
        // full size.
        root->GetRectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        root->GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    }
    engine::Object* layer = engine::Object::Create(name, root);
    layer->GetRectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer->GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    return layer;
}

class ServiceViews : public ::testing::Test {
protected:
    // Engine state outlives a single test, so it is cleared on both sides; objects left over could
    // be found by the next FindRoot.
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }
    engine::App app;
    // Built from app, so it has to be declared after it.
    engine::TestDriver driver{app};
};

TEST_F(ServiceViews, AdOverlayCountsDownAndItsCloseButtonEndsTheVideoWithoutReward) {
    DesktopAdService ads(false, 0.0, 5.0);
    std::vector<std::string> log;
    AdEvents events;
    events.videoStarted = [&](const AdInfo&) { log.push_back("started"); };
    events.reward = [&](const AdInfo&) { log.push_back("reward"); };
    events.closed = [&](const AdInfo&) { log.push_back("closed"); };
    // The other handlers stay empty, so the load below must complete without anyone listening for
    // it.
    ads.Subscribe(events);
    engine::Object* layer = Layer("AdOverlay");
    layer->AddComponent<AdOverlayView>()->Bind(&ads);
    layer->AddComponent<ServicePump>()->Bind(nullptr, nullptr, &ads);

    ads.Load("p1", {});
    driver.Frames(2);
    // A loaded video alone shows nothing; the panel waits for Show.
    EXPECT_FALSE(driver.IsActive("Canvas/AdOverlay/Panel"));
    ads.Show("p1", {});
    driver.Frames(2);
    EXPECT_TRUE(driver.IsActive("Canvas/AdOverlay/Panel"));
    EXPECT_EQ(driver.TextOf("Canvas/AdOverlay/Panel/Title"), "广告");
    EXPECT_EQ(driver.TextOf("Canvas/AdOverlay/Panel/Countdown"), "5");
    driver.Wait(1.5f);
    // Just under 3.5 of the 5 seconds are left, and the view shows 4.
    EXPECT_EQ(driver.TextOf("Canvas/AdOverlay/Panel/Countdown"), "4");
    driver.Tap("Canvas/AdOverlay/Panel/CloseBtn");
    driver.Frames(2);
    EXPECT_FALSE(driver.IsActive("Canvas/AdOverlay/Panel"));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "closed"}));
}

TEST_F(ServiceViews, LoginPromptCreatesTheNamedAccount) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    DesktopStoreService store(folder, true);
    store.Initialise({}, {});
    engine::Object* layer = Layer("StoroLogin");
    layer->AddComponent<StoreLoginPromptView>()->Bind(&store);
    layer->AddComponent<ServicePump>()->Bind(nullptr, &store, nullptr);

    // Stays empty until the prompt is answered, which separates a login still waiting from one
    // that has ended.
    std::optional<StoreLoginResult> result;
    store.Login({"public_profile"}, [&](const StoreLoginResult& r) { result = r; });
    driver.Frames(2);
    // Stops the test here if no panel opened, since typing and tapping would have no target.
    ASSERT_TRUE(driver.IsActive("Canvas/StoroLogin/Panel"));
    driver.Type("Canvas/StoroLogin/Panel/Name", "独孤");
    driver.Tap("Canvas/StoroLogin/Panel/OkBtn");
    driver.Frames(2);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, StoreLoginStatus::Success);
    EXPECT_EQ(result->account.displayName, "独孤");
    EXPECT_FALSE(driver.IsActive("Canvas/StoroLogin/Panel"));
}

}  // namespace
