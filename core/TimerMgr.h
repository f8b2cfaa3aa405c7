#pragma once
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "core/HoloSingleton.h"

// A frame-driven timer table of one-shot and repeating callbacks.
class TimerMgr : public HoloSingleton<TimerMgr> {
public:
    // A timer callback, handed the timer's param.
    using TimerHandler = std::function<void(const std::any& param)>;

    // One scheduled timer.
    struct TimerNode {
        int timerID = 0;
        TimerHandler OnTimer;
        std::any param;
        int repeat = 1;               // firings left; -1 without end
        float nextTriggerTime = 0.0f;  // seconds to wait before the next firing
        float curTime = 0.0f;          // seconds waited so far
        float interval = 0.0f;         // seconds between firings after the first
        bool isCancel = false;
    };

    // Empties the table and the removal queue; the next ID is 1.
    void Init();
    // Schedules onTimer; repeat <= 0 repeats without end. The new ID, or 0 when onTimer is empty
    // or interval or delay is negative.
    int Schedule(TimerHandler onTimer, std::any param, int repeat, float interval, float delay);
    // Schedule without a param.
    int Schedule(TimerHandler onTimer, int repeat, float interval, float delay);
    // One firing after delay.
    int ScheduleOnce(TimerHandler onTimer, std::any param, float delay);
    // One firing after delay, without a param.
    int ScheduleOnce(TimerHandler onTimer, float delay);
    // Cancels the timer (dropped at the end of the frame's walk); unknown IDs are ignored.
    void UnShedule(int timerID);

    // Advances every timer by the frame's duration and fires the due ones.
    void Update(float dt) override;
    // The time until the soonest timer fires; none without timers.
    double FrameWorkDue() const override;

    // Timers in the table, cancelled ones included until the end of their frame.
    std::size_t Count() const { return timerNodes.size(); }
    // True when the ID is in the table and not cancelled.
    bool IsScheduled(int timerID) const;
    // Sets the next ID to hand out (tests of the counter's wrap).
    void SetNextTimerID(int id) { autoTimerID = id; }

private:
    // The ID after id: int's range, then from its minimum up to -1, then 1 again; 0 is never used.
    static int NextID(int id);

    std::map<int, TimerNode> timerNodes;
    int autoTimerID = 1;
    std::vector<int> removeTimerQueue;
};
