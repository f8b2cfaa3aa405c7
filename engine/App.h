#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/Renderer.h"

namespace engine {

// Tasks run on the main thread at the start of the next frame (HTTP completions, service
// callbacks). Post may be called from any thread.
class MainThread {
public:
    static void Post(std::function<void()> task);
    // Runs the tasks queued so far; tasks they post wait for the next frame.
    static void RunPending();
    static std::size_t PendingCount();
    static void Clear();
    // Called after each Post, on the posting thread, so that a resting frame loop wakes (a window
    // pushes an event its event wait sees); null: nothing is called.
    static void SetWake(std::function<void()> wake);
};

// The time of the current frame.
class Time {
public:
    static float DeltaTime();
    // Seconds since the first frame.
    static double GetTime();
    static long FrameCount();
    static void Reset();

private:
    friend class App;
    static void Advance(float dt);
};

// The frame loop. Each frame: input → main-thread tasks → start hooks → Update(dt) → deferred
// destroys → pending scene load → layout → render. Step runs one frame with an injected dt;
// Run paces frames in real time at the target frame rate while anything has work for each frame,
// and otherwise rests: it runs no frame until input, a posted task or the next due component
// work (FrameWorkDue).
class App {
public:
    // Takes the renderer (a NullRenderer when null) and becomes the current app.
    explicit App(std::unique_ptr<Renderer> renderer = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app being run, or null.
    static App* Current();
    // Queues a main-thread task (same as MainThread::Post).
    static void Post(std::function<void()> task) { MainThread::Post(std::move(task)); }

    Renderer& GetRenderer() { return *_renderer; }
    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return _targetFrameRate; }
    // One frame of dt seconds.
    void Step(float dt);
    // Frames in real time until Quit; the pump is called at the start of each frame and returns
    // false to stop (window closed). Returns the exit code.
    int Run(const std::function<bool()>& pump = nullptr);
    void Quit(int code = 0);
    bool QuitRequested() const { return _quit; }
    // Asks the current app to quit (code 0) at the start of its next frame; safe in a signal handler.
    static void RequestQuit();
    // Replaces the real-time clock of Run (seconds).
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
    // How Run rests: waits at most that many seconds (infinity: no limit) for input or a posted
    // task, the way a window waits for its events. Without one it sleeps a frame at a time.
    void SetWait(std::function<void(double seconds)> wait) { _wait = std::move(wait); }
    // Seconds until a frame has work: 0 when input or tasks wait, a component is not started yet
    // or has work every frame, a scene is to be loaded or a layout to be redone; else the soonest
    // FrameWorkDue of the active components (Component::kNoFrameWork when none has any).
    static double FrameWorkDue();
    // Frames Step ran, and frames it drew (handed to the renderer), since the app was made.
    long StepsRun() const { return _stepsRun; }
    long FramesRendered() const { return _framesRendered; }
    // Draws every n-th frame of Step (1: each frame; 0: never, only RenderNow and screenshots).
    void SetDrawEvery(int n) { _drawEvery = n > 0 ? n : 0; }
    int DrawEvery() const { return _drawEvery; }
    // Draws the current state now (layout first).
    void RenderNow();
    // Exceptions that escaped hooks, tasks, input handlers or scene loads; each is logged as an
    // error and the frame goes on.
    static int ErrorCount();
    static const std::string& LastError();

private:
    std::unique_ptr<Renderer> _renderer;
    int _targetFrameRate = 60;
    bool _quit = false;
    int _exitCode = 0;
    int _drawEvery = 1;
    long _stepsRun = 0;
    long _framesRendered = 0;
    std::function<double()> _clock;
    std::function<void(double)> _wait;
};

// Lays out every object whose layout changed (layout groups, size fitters); the frame loop calls
// it before drawing. Widgets that must measure in the same frame call it too.
void RunLayout();
// Whether the tree changed since the last layout pass.
bool LayoutPending();

// Registers the engine's components and forgets every object, scene request, input, queued task
// and time (tests; also the start of the game).
void ResetEngine();

}  // namespace engine
