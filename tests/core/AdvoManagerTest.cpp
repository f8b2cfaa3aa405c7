/*
 * Checks when a rewarded video pays out, using the AdvoManager singleton with a fake ad service.
 * Each test asks for a video with a callback that counts rewards, plays the service's part by
 * hand, and then compares the reward count with the loads and shows the fake has recorded. Service
 * events are followed by Poll before their effect is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ProcessState.h"
#include "core/AdvoManager.h"
#include "core/WindowManager.h"
#include "platform/AdService.h"

namespace {

class RewardedAds : public ::testing::Test {
protected:
    // The fake must be in place before LoadRewardAD so that the request reaches it. That request
    // is the first entry in loads, which is why the tests count from one.
    void SetUp() override {
        service = std::make_shared<platform::FakeAdService>();
        Ads().SetService(service);
        Ads().LoadRewardAD();
    }
    // The manager outlives a test, so its service and ad-free check are cleared here.
    void TearDown() override { ProcessState::ResetAll(); }
    static AdvoManager& Ads() { return AdvoManager::Instance(); }
    void MakeReady() {
        service->FinishLoad(true);
        service->Poll(0.0);
    }
    std::shared_ptr<platform::FakeAdService> service;
    int rewards = 0;
};

TEST_F(RewardedAds, AdFreePlayerGetsTheRewardWithoutTheService) {
    Ads().SetAdFreeCheck([] { return true; });
    Ads().ShowRewardAD([this] { ++rewards; });
    Ads().ShowRewardAD([this] { ++rewards; });
    EXPECT_EQ(rewards, 2);
    EXPECT_TRUE(service->shows.empty());
    EXPECT_EQ(service->loads.size(), 1u);  // only the first load of LoadRewardAD
    EXPECT_FALSE(Ads().HasPendingReward());
}

TEST_F(RewardedAds, NoReadyVideoToastsRequestsAnotherAndGrantsNothing) {
    Ads().ShowRewardAD([this] { ++rewards; });
    const auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Error);
    EXPECT_EQ(messages[0].text, "广告加载失败,请稍后再试");
    // One load from SetUp and one from the failed attempt.
    EXPECT_EQ(service->loads.size(), 2u);
    EXPECT_TRUE(service->shows.empty());
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedAds, WatchedVideoRewardsOnceAndCloseLoadsTheNext) {
    MakeReady();
    Ads().ShowRewardAD([this] { ++rewards; });
    ASSERT_EQ(service->shows.size(), 1u);
    service->WatchToEnd();
    service->Poll(0.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(service->loads.size(), 2u);  // the close requested the next video
}

TEST_F(RewardedAds, RepeatedRewardEventGrantsOnce) {
    MakeReady();
    Ads().ShowRewardAD([this] { ++rewards; });
    service->WatchToEnd();
    service->Poll(0.0);
    // The service reports the same video again: nothing is pending any more.
    MakeReady();
    // Shown on the service directly, without ShowRewardAD, so no new callback is registered and a
    // second reward could come just from the old one.
    service->Show(AdvoManager::VIDEO_ADID(), {});
    service->WatchToEnd();
    service->Poll(0.0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAds, ClosingEarlyGrantsNothing) {
    MakeReady();
    Ads().ShowRewardAD([this] { ++rewards; });
    service->CloseEarly();
    service->Poll(0.0);
    EXPECT_EQ(rewards, 0);
    // Closing early still requests the next video, though it pays nothing.
    EXPECT_EQ(service->loads.size(), 2u);
}

}  // namespace
