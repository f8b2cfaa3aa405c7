/*
 * Drives the engine frame by frame: Run paces the loop and works out each time step, Step carries
 * a frame through its phases in a fixed order, and FrameWorkDue tells Run how long it may rest.
 * Other threads hand work in through a mutex-guarded queue that Step drains before any component
 * hook. Clock values, error count and current app are file-level state shared by all App objects.
 * Exceptions derived from std::exception thrown by tasks, hooks or scene loads are recorded and
 * the frame continues.
 */
#include "engine/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Internal.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace engine {

// ---------------------------------------------------------------- MainThread

namespace {
// The mutex guards both the tasks and the wake hook, since either may be touched from different
// threads.
struct TaskQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::function<void()> wake;
};
TaskQueue& Tasks() {
    static TaskQueue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> task) {
    if (!task) return;
    TaskQueue& q = Tasks();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
    // The hook runs with the queue's lock held, so it must not call back into MainThread: those
    // functions take the same non-recursive mutex and would deadlock.
    if (q.wake) q.wake();
}

void MainThread::SetWake(std::function<void()> wake) {
    TaskQueue& q = Tasks();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.wake = std::move(wake);
}

void MainThread::RunPending() {
    std::deque<std::function<void()>> now;
    {
        TaskQueue& q = Tasks();
        std::lock_guard<std::mutex> lock(q.mutex);
        // Swapping the queue out keeps the lock short and lets the tasks run unlocked, so a task
        // may call Post itself without deadlocking.
        now.swap(q.tasks);
    }
    for (auto& t : now) {
        try {
            t();
        } catch (const std::exception& e) {
            ReportFrameError("main-thread task", e);
        }
    }
}

std::size_t MainThread::PendingCount() {
    TaskQueue& q = Tasks();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.tasks.size();
}

void MainThread::Clear() {
    TaskQueue& q = Tasks();
    std::lock_guard<std::mutex> lock(q.mutex);
    // Only the tasks are dropped; an installed wake hook stays in place.
    q.tasks.clear();
}

// ---------------------------------------------------------------- Time

namespace {
float g_dt = 0.0f;
double g_time = 0.0;
long g_frames = 0;
App* g_current = nullptr;
// Set by RequestQuit, possibly from a signal handler, so it must stay lock-free.
std::atomic<bool> g_quitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

namespace {
int g_errors = 0;
std::string& LastErrorSlot() {
    static std::string last;
    return last;
}
}  // namespace

void ReportFrameError(const std::string& where, const std::exception& e) {
    ++g_errors;
    LastErrorSlot() = where + ": " + e.what();
    Debug::LogError(LastErrorSlot());
}

int App::ErrorCount() { return g_errors; }
const std::string& App::LastError() { return LastErrorSlot(); }

float Time::DeltaTime() { return g_dt; }
double Time::GetTime() { return g_time; }
long Time::FrameCount() { return g_frames; }
void Time::Reset() {
    g_dt = 0;
    g_time = 0;
    g_frames = 0;
}
void Time::Advance(float dt) {
    g_dt = dt;
    g_time += dt;
    ++g_frames;
}

// ---------------------------------------------------------------- App

App::App(std::unique_ptr<Renderer> renderer) : _renderer(std::move(renderer)) {
    if (!_renderer) _renderer = std::make_unique<NullRenderer>();
    SetFontMetrics(&_renderer->Metrics());
    g_current = this;
}

App::~App() {
    // A newer App may have become current since, and its registration must survive this one's
    // destruction.
    if (g_current == this) g_current = nullptr;
    SetFontMetrics(nullptr);
}

App* App::Current() { return g_current; }

// Zero or negative rates fall back to 60, which keeps the frame length 1.0 / _targetFrameRate in
// Run finite and positive.
void App::SetTargetFrameRate(int fps) { _targetFrameRate = fps > 0 ? fps : 60; }

void App::RequestQuit() { g_quitAsked.store(true); }

void App::Step(float dt) {
    // The exchange consumes the request, so it is honoured once. Quit only sets flags, and the
    // rest of this frame still runs.
    if (g_quitAsked.exchange(false)) Quit(0);
    ++_stepsRun;
    Time::Advance(dt);
    Input::ProcessEvents();
    MainThread::RunPending();
    // The shared pointers keep every collected component alive while hooks run. Components added
    // by a hook are not in this snapshot and get their Start in a later frame.
    std::vector<std::shared_ptr<Component>> active;
    ObjectAccess::CollectActive(active);
    auto where = [](const Component& c, const char* hook) {
        const Object* o = c.GameObject();
        return (o ? o->Path() : std::string("?")) + " " + ComponentRegistry::Instance().NameOf(c) + "." + hook;
    };
    for (const auto& c : active)
        if (!ObjectAccess::Started(*c) && c->IsActiveAndEnabled()) {
            // Marked before the call, so a Start that throws is not repeated every frame; the
            // component still receives Update.
            ObjectAccess::MarkStarted(*c);
            try {
                c->Start();
            } catch (const std::exception& e) {
                ReportFrameError(where(*c, "Start"), e);
            }
        }
    // A separate pass, so all Start calls of the frame precede the first Update. The active state
    // is tested again because an earlier hook may have disabled the component.
    for (const auto& c : active)
        if (ObjectAccess::Started(*c) && c->IsActiveAndEnabled()) {
            try {
                c->Update(dt);
            } catch (const std::exception& e) {
                ReportFrameError(where(*c, "Update"), e);
            }
        }
    SceneManager& scenes = SceneManager::Instance();
    scenes.FlushDestroyed();
    try {
        scenes.ProcessPendingLoad();
    } catch (const std::exception& e) {
        ReportFrameError("LoadScene", e);
    }
    RunLayout();
    // A minimised or hidden window shows nothing: the frame's work is done, its drawing is not.
    if (_drawEvery > 0 && Time::FrameCount() % _drawEvery == 0 && _renderer->Shown()) {
        // Time::Advance has already counted this frame, so after a reset a _drawEvery of 3 draws
        // frames 3, 6 and 9. Testing for > 0 first also avoids a modulo by zero.
        ++_framesRendered;
        RenderScene(*_renderer);
    }
}

void App::RenderNow() {
    RunLayout();
    ++_framesRendered;
    RenderScene(*_renderer);
}

double App::FrameWorkDue() {
    if (Input::HasWork() || MainThread::PendingCount() > 0 || SceneManager::Instance().HasPendingLoad() ||
        LayoutPending())
        return 0.0;
    std::vector<std::shared_ptr<Component>> active;
    ObjectAccess::CollectActive(active);
    double due = Component::kNoFrameWork;
    for (const auto& c : active) {
        if (!c->IsActiveAndEnabled()) continue;
        // A component still waiting for Start needs a frame at once, whatever work it would
        // report.
        if (!ObjectAccess::Started(*c)) return 0.0;
        due = std::min(due, c->FrameWorkDue());
        if (due <= 0.0) return 0.0;
    }
    return due;
}

int App::Run(const std::function<bool()>& pump) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto now = [&]() -> double {
        if (_clock) return _clock();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // A long stall (debugger, window drag) is not replayed as one huge step.
    constexpr double kLongestStep = 0.25;
    double last = now();
    bool restedIdle = false;  // the last rest was for nothing: no component had work due
    // A frame with work may change what a component that ran before the change shows: the loop
    // rests only after a frame that began with nothing to do.
    bool settled = false;
    while (!_quit) {
        if (g_quitAsked.exchange(false)) Quit(0);
        if (_quit || (pump && !pump())) break;
        const double t = now();
        // After a rest with nothing due, no component counts time: the frame is one frame long.
        const double frame = 1.0 / _targetFrameRate;
        // At 60 fps, 10 s of idle rest yields a dt of about 0.017, while a 10 s stall in a busy
        // loop yields 0.25.
        const float dt = static_cast<float>(restedIdle ? std::min(t - last, frame) : std::min(t - last, kLongestStep));
        last = t;
        Step(dt);
        if (_quit) break;
        const double due = FrameWorkDue();
        const double spent = now() - t;
        // Dues of 0, 0.5 and 0.5 s after three successive frames make the first two busy; only the
        // third rests, because settled still holds the previous frame's result here.
        const bool busy = due <= 0.0 || !settled;
        settled = due > 0.0;
        restedIdle = !busy && due == Component::kNoFrameWork;
        if (busy) {
            // Work every frame: paced at the target rate.
            if (!_clock && spent < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - spent));
            continue;
        }
        // Rest until input, a task or the work due; work due later is met in steps of at most
        // kLongestStep, each counted in full.
        const double rest = restedIdle ? Component::kNoFrameWork : std::min(std::max(due, frame), kLongestStep) - spent;
        if (_wait) {
            // A frame that took longer than its planned rest would make the value negative, hence
            // the clamp to zero.
            _wait(std::max(rest, 0.0));
        } else if (!_clock) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(frame - spent, 0.0)));
        }
    }
    return _exitCode;
}

// Takes effect when Run next tests _quit; the last code given before that is the one Run returns.
void App::Quit(int code) {
    _quit = true;
    _exitCode = code;
}

void ResetEngine() {
    g_errors = 0;
    LastErrorSlot().clear();
    ComponentRegistry::Instance();
    SceneManager::Instance().Clear();
    Input::Reset();
    MainThread::Clear();
    Time::Reset();
    Screen::SetSize(1080, 1920);
}

}  // namespace engine
