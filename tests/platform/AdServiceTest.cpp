/*
 * Drives the desktop and fake ad services through load, show and close, and checks the order of
 * the events they send. Time in the desktop service is whatever the tests pass to Poll, so no test
 * has to wait. The fake one is told each outcome by a call such as FinishLoad. Recorder turns the
 * events into a list of names that is compared as a whole, so an extra or missing event fails the
 * test too.
 */
#include "platform/AdService.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Subscribes all eight events, each appending its name to `log`.
AdEvents Recorder(std::vector<std::string>& log) {
    // Each handler keeps a reference to log, so no event may be sent once log is gone.
    AdEvents e;
    e.loaded = [&log](const std::string&) { log.push_back("loaded"); };
    e.loadFailed = [&log](const std::string&, const AdError&) { log.push_back("loadFailed"); };
    e.videoStarted = [&log](const AdInfo&) { log.push_back("started"); };
    e.videoEnded = [&log](const AdInfo&) { log.push_back("ended"); };
    e.playFailed = [&log](const std::string&, const AdError&) { log.push_back("playFailed"); };
    e.clicked = [&log](const std::string&) { log.push_back("clicked"); };
    e.reward = [&log](const AdInfo&) { log.push_back("reward"); };
    e.closed = [&log](const AdInfo&) { log.push_back("closed"); };
    return e;
}

TEST(DesktopAdService, WatchedVideoFiresStartedEndedRewardClosed) {
    // The video takes 1.0 second to load and runs for 5.0: after 0.5 it is not ready, after 0.5 +
    // 0.6 = 1.1 it is.
    DesktopAdService ads(false, 1.0, 5.0);
    std::vector<std::string> log;
    ads.Subscribe(Recorder(log));
    ads.Load("p1", {});
    ads.Poll(0.5);
    EXPECT_FALSE(ads.IsReady("p1"));
    ads.Poll(0.6);
    EXPECT_TRUE(ads.IsReady("p1"));
    EXPECT_FALSE(ads.IsReady("other"));

    ads.Show("p1", {});
    // A poll of zero seconds lets the show take effect without using up any of the five seconds.
    ads.Poll(0.0);
    const AdOverlay overlay = ads.Overlay();
    EXPECT_TRUE(overlay.visible);
    EXPECT_EQ(overlay.title, "广告");
    EXPECT_EQ(overlay.secondsLeft, 5);
    ads.Poll(2.5);
    // 2.5 seconds remain, and the overlay reports 3 rather than cutting down to 2.
    EXPECT_EQ(ads.Overlay().secondsLeft, 3);
    ads.Poll(2.5);
    EXPECT_FALSE(ads.Overlay().visible);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "started", "ended", "reward", "closed"}));
    EXPECT_FALSE(ads.IsReady("p1"));  // a shown video is used up
}

TEST(DesktopAdService, CloseBeforeTheEndGivesNoReward) {
    DesktopAdService ads(false, 0.0, 5.0);
    std::vector<std::string> log;
    ads.Subscribe(Recorder(log));
    ads.Load("p1", {});
    ads.Poll(0.0);
    ads.Show("p1", {});
    ads.Poll(1.0);
    ads.PressClose();
    // Runs far past the five-second length to prove that a closed video cannot still end or pay
    // out later.
    ads.Poll(10.0);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "started", "closed"}));
    EXPECT_FALSE(ads.Overlay().visible);
}

TEST(DesktopAdService, NoFillAndShowWithoutAVideo) {
    DesktopAdService ads(true, 0.5, 5.0);
    std::vector<std::string> log;
    ads.Subscribe(Recorder(log));
    ads.Load("p1", {});
    ads.Poll(1.0);
    EXPECT_FALSE(ads.IsReady("p1"));
    // The failed load left nothing to play, so this show must report playFailed and never started.
    ads.Show("p1", {});
    ads.Poll(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed", "playFailed"}));
}

TEST(FakeAdService, ScriptedEventsInOrder) {
    FakeAdService ads;
    std::vector<std::string> log;
    ads.Initialise("app", "key");
    ads.SetDebugLog(true);
    ads.Subscribe(Recorder(log));
    ads.Load("p1", {});
    ads.FinishLoad(false);
    ads.Poll(0);
    EXPECT_FALSE(ads.IsReady("p1"));
    ads.Load("p1", {});
    ads.FinishLoad(true);
    ads.Poll(0);
    EXPECT_TRUE(ads.IsReady("p1"));
    ads.Show("p1", {});
    // A click is logged on its own, ahead of started, because the fake adds the whole started to
    // closed run in WatchToEnd.
    ads.Click();
    ads.WatchToEnd();
    ads.Poll(0);
    // Gives started and closed without a second Show, which is why shows still holds one entry
    // below.
    ads.CloseEarly();
    ads.Poll(0);
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed", "loaded", "clicked", "started", "ended", "reward",
                                             "closed", "started", "closed"}));
    EXPECT_EQ(ads.loads.size(), 2u);
    EXPECT_EQ(ads.shows, std::vector<std::string>{"p1"});
    EXPECT_TRUE(ads.debugLog);
    EXPECT_EQ(ads.appKey, "key");
}

TEST(AdInfo, DetailsAsJson) {
    EXPECT_EQ((AdInfo{"p1", "desktop"}.ToJson()), R"({"network":"desktop","placementId":"p1"})");
    EXPECT_EQ((AdError{204, "no fill"}.ToJson()), R"({"code":204,"message":"no fill"})");
}

}  // namespace
