// The frame loop rests while nothing has work: no frame runs until input, a posted task or the
// work a component has due; a window fits its 9:16 screen with bars.
#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// A component that moves something every frame (a tween).
class Tween : public Component {
public:
    void Update(float dt) override { elapsed += dt; }
    float elapsed = 0;
};

// A component with one piece of work due after `delay` seconds of frame time.
class Alarm : public Component {
public:
    void Update(float dt) override {
        left -= dt;
        if (left <= 0 && firedAt < 0) firedAt = Time::GetTime();
    }
    double FrameWorkDue() const override { return firedAt >= 0 ? kNoFrameWork : std::max(0.0f, left); }
    float left = 2.0f;
    double firedAt = -1;
};

// A renderer whose window is minimised.
class HiddenRenderer : public NullRenderer {
public:
    bool Shown() const override { return false; }
};

// Runs `app` for `seconds` of a fake clock: each pump moves it one frame on, each rest by as long
// as the loop asks for (to the end for an unlimited rest), or by a frame when `onRest` wakes it
// (answers true).
struct FakeRun {
    double now = 0;
    std::vector<double> rests;
    std::function<bool()> onRest;
    void Run(App& app, double seconds) {
        app.SetClock([this] { return now; });
        app.SetWait([this, seconds](double s) {
            rests.push_back(s);
            now = std::min(now + (onRest && onRest() ? 1.0 / 60.0 : s), seconds);
        });
        app.Run([this, seconds] {
            if (now >= seconds) return false;
            now += 1.0 / 60.0;
            return true;
        });
    }
};

class FrameLoopRestTest : public EngineTest {
protected:
    // A still screen: a canvas with a picture and a text.
    void StillScreen() {
        Object* canvas = MakeCanvas();
        MakeBox(canvas, "Panel", {0, 0}, {400, 300})->AddComponent<Image>();
        MakeBox(canvas, "Label", {0, 200}, {400, 80})->AddComponent<Text>()->SetText("江湖");
    }
};

TEST_F(FrameLoopRestTest, AStillScreenRunsNoFrameAfterItSettles) {
    StillScreen();
    FakeRun run;
    run.Run(*app, 10.0);
    EXPECT_LE(app->StepsRun(), 3);
    EXPECT_LE(app->FramesRendered(), 3);
    ASSERT_FALSE(run.rests.empty());
    EXPECT_EQ(run.rests.front(), Component::kNoFrameWork);
}

TEST_F(FrameLoopRestTest, WorkEachFrameRunsEveryFrameAndAMinimisedWindowDrawsNone) {
    struct Case {
        bool hidden;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.hidden ? "minimised" : "shown");
        engine::ResetEngine();
        App run(c.hidden ? std::unique_ptr<Renderer>(std::make_unique<HiddenRenderer>()) : nullptr);
        StillScreen();
        Tween* tween = SceneManager::Instance().Roots().front()->AddComponent<Tween>();
        FakeRun fake;
        fake.Run(run, 2.0);
        EXPECT_GE(run.StepsRun(), 115);  // 120 frames of 1/60 s, give or take the ends
        EXPECT_NEAR(tween->elapsed, 2.0f, 0.05f);
        EXPECT_TRUE(fake.rests.empty());
        if (c.hidden) EXPECT_EQ(run.FramesRendered(), 0);
        else EXPECT_EQ(run.FramesRendered(), run.StepsRun());
    }
}

TEST_F(FrameLoopRestTest, WorkDueLaterRunsOnTimeInCountedSteps) {
    StillScreen();
    Alarm* alarm = SceneManager::Instance().Roots().front()->AddComponent<Alarm>();
    FakeRun run;
    run.Run(*app, 10.0);
    ASSERT_GE(alarm->firedAt, 0.0);
    EXPECT_NEAR(alarm->firedAt, 2.0, 1.0 / 30.0);
    EXPECT_NEAR(Time::GetTime(), 2.0, 0.3);  // frame time stops once nothing is due
    // Rests of at most a quarter second until then, a few frames, then one rest to the end.
    EXPECT_LE(app->StepsRun(), 20);
    EXPECT_EQ(run.rests.back(), Component::kNoFrameWork);
}

TEST_F(FrameLoopRestTest, InputOrAPostedTaskEndsARest) {
    Object* canvas = MakeCanvas();
    Button* button = MakeBox(canvas, "Btn", {0, 0}, {400, 200})->AddComponent<Button>();
    button->GameObject()->AddComponent<Image>();
    int clicks = 0, tasks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    FakeRun run;
    int rests = 0;
    run.onRest = [&] {
        // The first rest ends with a click in the middle, the second with a task.
        ++rests;
        const Vector2 middle = Screen::CanvasToScreen({540, static_cast<float>(Screen::DesignHeight()) / 2});
        if (rests == 1) {
            Pointer(InputEvent::Kind::PointerDown, 1, middle);
            Pointer(InputEvent::Kind::PointerUp, 1, middle);
            return true;
        }
        if (rests == 2) {
            std::thread([&] { MainThread::Post([&] { ++tasks; }); }).join();
            return true;
        }
        return false;
    };
    run.Run(*app, 10.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(rests, 3);
}

TEST_F(FrameLoopRestTest, APostFromAnyThreadWakesTheWaiter) {
    std::atomic<int> wakes{0};
    MainThread::SetWake([&] { ++wakes; });
    std::thread([] { MainThread::Post([] {}); }).join();
    MainThread::Post([] {});
    MainThread::SetWake(nullptr);
    MainThread::Post([] {});
    EXPECT_EQ(wakes.load(), 2);
}

TEST(ScreenFitCanvas, TheLargest916ScreenCentredWithBars) {
    struct Case {
        int w, h;
        CanvasPlacement want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // exactly 9:16
        {1080, 1920, {0, 0, 1080, 1920}},
        {1366, 768, {467, 0, 432, 768}},     // landscape: bars at the sides
        {1920, 1080, {658, 4, 603, 1072}},   // the height in whole 16-pixel units, centred
        {540, 1400, {0, 220, 540, 960}},     // taller than 9:16: bars at the top and bottom
        {387, 688, {0, 0, 387, 688}},
        {400, 700, {6, 6, 387, 688}},
        {5, 5, {0, 0, 9, 16}},               // never smaller than one unit
        {0, 0, {0, 0, 9, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const CanvasPlacement p = Screen::FitCanvas(c.w, c.h);
        EXPECT_EQ(p, c.want) << p.x << "," << p.y << " " << p.width << "x" << p.height;
        EXPECT_EQ(p.width * 16, p.height * 9);
        ResetEngine();
        Screen::SetSize(p.width, p.height);
        EXPECT_EQ(Screen::DesignHeight(), 1920);
    }
}

}  // namespace
