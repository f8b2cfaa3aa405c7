/*
 * Keeps timers in a map ordered by ID and counts each one's waiting time up as frames pass.
 * Schedule adds a node, Update advances the nodes and runs the due callbacks, and UnShedule only
 * marks a node, which Update erases after its walk. Callbacks may therefore schedule, cancel or
 * reset timers while the walk is still going on.
 */
#include "core/TimerMgr.h"

#include <algorithm>
#include <climits>

void TimerMgr::Init() {
    timerNodes.clear();
    removeTimerQueue.clear();
    autoTimerID = 1;
}

int TimerMgr::NextID(int id) {
    // Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour, so the wrap
    // is spelled out.
    if (id == INT_MAX) return INT_MIN;
    if (id == -1) return 1;
    return id + 1;
}

int TimerMgr::Schedule(TimerHandler onTimer, std::any param, int repeat, float interval, float delay) {
    // The refusal value 0 can't be mistaken for a timer, because no timer gets ID 0.
    if (!onTimer || interval < 0.0f || delay < 0.0f) return 0;
    // After a wrap an ID may still belong to a timer without end: skip those.
    int id = autoTimerID == 0 ? 1 : autoTimerID;
    while (timerNodes.count(id) != 0) id = NextID(id);
    autoTimerID = NextID(id);
    TimerNode node;
    node.timerID = id;
    node.OnTimer = std::move(onTimer);
    node.param = std::move(param);
    node.interval = interval;
    node.curTime = 0.0f;
    node.repeat = repeat >= 1 ? repeat : -1;
    // The first wait is the delay; Update replaces it with the interval after the first firing.
    node.nextTriggerTime = delay;
    node.isCancel = false;
    timerNodes[id] = std::move(node);
    return id;
}

int TimerMgr::Schedule(TimerHandler onTimer, int repeat, float interval, float delay) {
    return Schedule(std::move(onTimer), std::any(), repeat, interval, delay);
}

int TimerMgr::ScheduleOnce(TimerHandler onTimer, std::any param, float delay) {
    return Schedule(std::move(onTimer), std::move(param), 1, 0.0f, delay);
}

int TimerMgr::ScheduleOnce(TimerHandler onTimer, float delay) {
    return Schedule(std::move(onTimer), std::any(), 1, 0.0f, delay);
}

void TimerMgr::UnShedule(int timerID) {
    auto it = timerNodes.find(timerID);
    if (it == timerNodes.end()) return;
    it->second.isCancel = true;
    // The node stays in the table, so its ID can't be handed out again before the erase. Queuing
    // an ID twice does no harm, as the second erase finds nothing.
    removeTimerQueue.push_back(timerID);
}

bool TimerMgr::IsScheduled(int timerID) const {
    auto it = timerNodes.find(timerID);
    return it != timerNodes.end() && !it->second.isCancel;
}

double TimerMgr::FrameWorkDue() const {
    double due = kNoFrameWork;
    for (const auto& [id, node] : timerNodes)
        if (!node.isCancel) due = std::min(due, std::max(0.0, static_cast<double>(node.nextTriggerTime - node.curTime)));
    return due;
}

void TimerMgr::Update(float dt) {
    // Walk the IDs present when the frame began; timers scheduled by a callback start next frame,
    // and each node is looked up again because a callback may cancel or re-initialise anything.
    std::vector<int> ids;
    ids.reserve(timerNodes.size());
    for (const auto& [id, node] : timerNodes) ids.push_back(id);
    for (int id : ids) {
        auto it = timerNodes.find(id);
        if (it == timerNodes.end() || it->second.isCancel) continue;
        TimerNode& node = it->second;
        node.curTime += dt;
        if (node.curTime < node.nextTriggerTime) continue;
        // Handler and param are copied because the callback may call Init, which destroys the node
        // while its function is still running.
        const TimerHandler handler = node.OnTimer;
        const std::any param = node.param;
        handler(param);
        it = timerNodes.find(id);
        if (it == timerNodes.end()) continue;
        TimerNode& after = it->second;
        after.nextTriggerTime = after.interval;
        // Time beyond the due moment is dropped, and a timer fires at most once per Update. With
        // interval 1 and frames of 0.4, firings come 1.2 apart.
        after.curTime = 0.0f;
        if (after.repeat != -1) {
            --after.repeat;
            // A timer with repeat 3 counts 2, 1, 0 and is cancelled after its third firing.
            if (after.repeat <= 0) UnShedule(id);
        }
    }
    for (int id : removeTimerQueue) timerNodes.erase(id);
    removeTimerQueue.clear();
}
