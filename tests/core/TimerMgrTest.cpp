/*
 * Tests TimerMgr by feeding it frame times by hand, so no real clock is involved. The fixture adds
 * up the time it passes to Update, and the recording handler stores that sum with the timer's tag
 * at each firing. The cases cover one-shot and repeating timers, refused requests, changes made
 * from inside callbacks, the numbering of timers and the forecast of the next due time. Each test
 * initialises the shared manager first and drops it through ProcessState::ResetAll.
 */
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <vector>

#include "core/ProcessState.h"
#include "core/TimerMgr.h"
#include "engine/App.h"

namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override { timers.Init(); }
    void TearDown() override { ProcessState::ResetAll(); }
    // Runs frames of dt and records the accumulated time of each firing of the timer tagged by its param.
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before Update, so a handler running inside it records the time of
            // the current frame.
            now += dt;
            timers.Update(dt);
        }
    }
    TimerMgr::TimerHandler Record() {
        // A timer scheduled without a parameter is recorded with tag 0.
        return [this](const std::any& p) { fired.push_back({p.has_value() ? std::any_cast<int>(p) : 0, now}); };
    }
    TimerMgr& timers = TimerMgr::Instance();
    struct Firing { int tag; float at; };
    std::vector<Firing> fired;
    float now = 0.0f;
};

TEST_F(Timers, OnceFiresOnTheFirstFrameThatReachesItsDelayThenIsGone) {
    // A delay of zero does not fire inside the call; it waits for the next Update.
    const int zero = timers.ScheduleOnce(Record(), std::any(1), 0.0f);
    const int half = timers.ScheduleOnce(Record(), std::any(2), 0.5f);
    Run(1, 0.25f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].tag, 1);
    EXPECT_FALSE(timers.IsScheduled(zero));
    Run(1, 0.25f);  // 0.5 reached exactly
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].tag, 2);
    EXPECT_FALSE(timers.IsScheduled(half));
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(Timers, RepeatingTimerFiresAtDelayThenEachIntervalAndEnds) {
    timers.Schedule(Record(), 3, 1.0f, 0.25f);
    // Sixteen frames make 4 seconds, well past the third firing at 2.25, so a surplus fourth would
    // show. Quarters are exact in binary, so no rounding shifts a firing to another frame.
    Run(16, 0.25f);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_FLOAT_EQ(fired[0].at, 0.25f);
    EXPECT_FLOAT_EQ(fired[1].at, 1.25f);
    EXPECT_FLOAT_EQ(fired[2].at, 2.25f);
    EXPECT_EQ(timers.Count(), 0u);

    fired.clear();
    const int endless = timers.Schedule(Record(), 0, 0.5f, 0.0f);  // repeat <= 0: without end
    Run(20, 0.25f);
    // The first firing is at 0.25 and the interval counts from there: 0.25, 0.75 and so on up to
    // 4.75 are ten firings in 5 seconds.
    EXPECT_EQ(fired.size(), 10u);
    EXPECT_TRUE(timers.IsScheduled(endless));
}

TEST_F(Timers, RefusedRequestsGiveZero) {
    // A null handler or a negative delay is refused with 0, an ID that the numbering skips.
    EXPECT_EQ(timers.Schedule(nullptr, 1, 0.0f, 0.0f), 0);
    EXPECT_EQ(timers.Schedule(Record(), 1, -0.1f, 0.0f), 0);
    EXPECT_EQ(timers.ScheduleOnce(Record(), -1.0f), 0);
    EXPECT_EQ(timers.Count(), 0u);
    timers.UnShedule(12345);  // unknown: ignored
}

TEST_F(Timers, CallbacksMayCancelAndScheduleDuringTheWalk) {
    int victim = 0;
    int added = 0;
    // Captured by reference, since the victim's ID is only known after this timer has been
    // scheduled; the callback reads it later, during Run.
    timers.ScheduleOnce([&](const std::any&) {
        timers.UnShedule(victim);
        added = timers.ScheduleOnce(Record(), std::any(3), 0.0f);
    }, 0.0f);
    victim = timers.ScheduleOnce(Record(), std::any(2), 0.0f);
    Run(1, 0.1f);
    EXPECT_TRUE(fired.empty());  // cancelled earlier in the same walk; the new one waits for the next frame
    Run(1, 0.1f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].tag, 3);
    EXPECT_FALSE(timers.IsScheduled(added));

    // A repeating timer that cancels itself fires no more.
    int self = 0;
    int runs = 0;
    self = timers.Schedule([&](const std::any&) {
        ++runs;
        timers.UnShedule(self);
    }, 0, 0.1f, 0.0f);
    Run(5, 0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(Timers, IdsWrapPastTheMaximumSkippingZeroAndLiveIds) {
    timers.SetNextTimerID(INT_MAX);
    EXPECT_EQ(timers.Schedule(Record(), 0, 1.0f, 1.0f), INT_MAX);
    // The numbering continues at the smallest int, so negative IDs are valid and a caller may test
    // only for 0.
    EXPECT_EQ(timers.Schedule(Record(), 0, 1.0f, 1.0f), INT_MIN);
    timers.SetNextTimerID(-1);
    EXPECT_EQ(timers.Schedule(Record(), 0, 1.0f, 1.0f), -1);
    // After -1 comes 0, which is skipped because it marks a refusal.
    const int one = timers.Schedule(Record(), 0, 1.0f, 1.0f);
    EXPECT_EQ(one, 1);
    timers.SetNextTimerID(1);  // 1 is still live: the next free ID is handed out
    EXPECT_EQ(timers.Schedule(Record(), 0, 1.0f, 1.0f), 2);
}

}  // namespace

TEST_F(Timers, WorkIsDueWhenTheSoonestTimerFires) {
    EXPECT_EQ(timers.FrameWorkDue(), engine::Component::kNoFrameWork);
    timers.ScheduleOnce(Record(), std::any(1), 2.0f);
    const int soon = timers.Schedule(Record(), 0, 1.0f, 0.75f);
    // The soonest timer decides: 0.75 comes before 2.0. After half a second 0.25 is left, and once
    // that timer is cancelled the other has 2.0 - 0.5 = 1.5 to go.
    EXPECT_DOUBLE_EQ(timers.FrameWorkDue(), 0.75);
    Run(1, 0.5f);
    EXPECT_DOUBLE_EQ(timers.FrameWorkDue(), 0.25);
    timers.UnShedule(soon);
    EXPECT_DOUBLE_EQ(timers.FrameWorkDue(), 1.5);
    Run(1, 1.5f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(timers.FrameWorkDue(), engine::Component::kNoFrameWork);
}
