// Frame cost of the game's real screens, built from the shipped layouts and tables: the whole game
// booted offscreen to the main screen with a new hero, then brought to one screen per benchmark.
// Each frame (layout and drawing) is measured after the first one, next to a bare frame (the whole
// frame cleared and presented) of the same renderer measured in the same setup (x_bare); each
// screen is measured with the last frame kept and, as ..._WholeRedraw, drawn whole every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/support/BenchFighter.h"
#include "battle/BattleManager.h"
#include "battle/BuffManager.h"
#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/SpriteResourceManager.h"
#include "core/VersionLogManager.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/TestDriver.h"
#include "model/BattleRole.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"
#include "platform/AdService.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "platform/StoreService.h"
#include "startup/Boot.h"
#include "core/ProcessState.h"
#include "startup/StartupComponents.h"

namespace {

std::shared_ptr<BattleRole> Fighter(const std::string& name, Camp camp, int cell) {
    auto role = BenchFighter(name, camp, cell, 900000 + 1000 * cell);  // everyone lives past round 10
    role->Passives.Merge(PassiveType::增加毒系伤害, 6);  // poison on hit: buff icons on every panel
    return role;
}

// The game booted offscreen at one size to the main screen of a new hero (or, with toMenu, only
// until the menu's first frame is drawn); the login and the server clock are answered in process,
// every other request is left unanswered.
class Game {
public:
    Game(int width, int height, bool toMenu = false) {
        engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
        engine::ResetEngine();
        ProcessState::ResetAll();
        engine::Resources::SetRoot(std::string(JH_SOURCE_DIR) + "/Resources");
        RegisterGameComponents(engine::ComponentRegistry::Instance());
        RegisterStartupScenes();
        std::random_device rd;
        _data = std::filesystem::temp_directory_path() / ("jh_screens_bench_" + std::to_string(rd()));
        std::filesystem::create_directories(_data);
        Param::SetSettings(platform::Settings::FromJsonText("{\"domain\":\"http://127.0.0.1:9\",\"data_folder\":\"" +
                                                            _data.string() + "\"}"));
        SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(_data));
        auto store = std::make_shared<platform::FakeStoreService>();
        store->ScriptQuery(platform::FakeStoreService::Query::Present, {"open-bench", "union-bench", "少侠"});
        StoroService::SetService(store);
        AdvoManager::Instance().SetService(std::make_shared<platform::FakeAdService>());
        auto http = std::make_shared<platform::FakeHttpClient>();
        http->SetResponder([](const platform::FakeHttpRequest& r) -> std::optional<platform::FakeHttpReply> {
            if (r.url.find("/Morvane/Login") != std::string::npos) return platform::FakeHttpReply::Body("ok#0#0#0#0#0");
            if (r.url.find("/Common/Time") != std::string::npos) return platform::FakeHttpReply::Body("1767225600");
            return std::nullopt;
        });
        HttpUtils::SetClient(http);
        engine::SdlRenderer::Options o;
        o.offscreen = true;
        o.width = width;
        o.height = height;
        auto renderer = std::make_unique<engine::SdlRenderer>(o);
        sdl = renderer.get();
        app = std::make_unique<engine::App>(std::move(renderer));
        app->SetDrawEvery(0);
        driver = std::make_unique<engine::TestDriver>(*app);
        engine::SceneManager::Instance().LoadSceneNow(kBootScene);
        driver->WaitFor("Canvas/Menu/EnterGame", 10);
        if (toMenu) {
            app->RenderNow();
            return;
        }
        driver->Wait(2.0f);
        driver->Tap("Canvas/Menu/EnterGame");
        driver->WaitFor("Canvas/PromptLayer/Window/CreatePlayerWindow", 10);
        driver->Tap("Canvas/PromptLayer/Window/CreatePlayerWindow/Content/Submit");
        driver->Wait(0.5f);
        driver->WaitFor("Canvas/Main/GameLayer/JueseWindow", 10);
    }
    ~Game() {
        driver.reset();
        engine::ResetEngine();
        app.reset();
        engine::Resources::ClearCache();  // the templates go with the game, not with the next start
        ProcessState::ResetAll();
        StoroService::SetService(nullptr);
        Param::SetSettings(platform::Settings());
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A 9-against-9 battle on the battle screen, played (without drawing) into round 10.
    void BattleInRoundTen() {
        BeginBenchBattle(Fighter);
        for (int i = 0; i < 60 * 600 && BattleManager::Instance().Round() < 10; ++i) driver->Frames(1);
        if (BattleManager::Instance().Round() < 10) throw std::runtime_error("the battle did not reach round 10");
        driver->Wait(0.3f);  // mid-turn: floating numbers on screen
    }

    // Milliseconds of one bare frame of this renderer: the whole frame cleared and presented.
    double BareFrameMs() {
        engine::Renderer& r = app->GetRenderer();
        sdl->SetRetained(false);
        const int w = engine::Screen::Width(), h = engine::Screen::Height();
        for (int i = 0; i < 20; ++i) {
            r.BeginFrame(w, h);
            r.EndFrame();
        }
        constexpr int kFrames = 200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            r.BeginFrame(w, h);
            r.EndFrame();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
        sdl->SetRetained(true);
        return ms;
    }

    std::unique_ptr<engine::App> app;
    engine::SdlRenderer* sdl = nullptr;
    std::unique_ptr<engine::TestDriver> driver;

private:
    std::filesystem::path _data;
};

// How the game moves between the measured frames.
enum class Motion {
    Still,    // the state held still: a kept frame draws nothing again
    Playing,  // a frame of game time (not measured) before each drawn frame: the battle plays on
};

// How the renderer draws each frame.
enum class Drawing {
    Kept,   // the last frame kept, only what changed drawn again (the offscreen default)
    Whole,  // every frame cleared and drawn whole, as a window on SDL's software renderer draws
};

// One screen at one size: builds the game, brings it to the screen, then draws it frame by frame
// (a fixed count, so the game is built once per measurement). Only the drawing (layout included)
// is timed; drawn_share is the part of the frame's pixels drawn again, on average.
void MeasureScreen(benchmark::State& state, void (*bringUp)(Game&), Motion motion, Drawing drawing) {
    if (engine::SdlRenderer::FindCjkFont().empty()) {
        state.SkipWithError("no CJK font");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    try {
        Game game(width, height);
        if (bringUp) bringUp(game);
        game.app->RenderNow();  // the first frame renders every text and shape once
        const double bare = game.BareFrameMs();
        game.sdl->SetRetained(drawing == Drawing::Kept);
        game.app->RenderNow();
        double total = 0, drawn = 0;
        long long frames = 0;
        for (auto _ : state) {
            if (motion == Motion::Playing) game.driver->Frames(1);
            const auto start = std::chrono::steady_clock::now();
            game.app->RenderNow();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
            total += seconds * 1000.0;
            drawn += static_cast<double>(game.sdl->LastFrameDrawnPixels()) / (static_cast<double>(width) * height);
            ++frames;
        }
        const double ms = total / static_cast<double>(std::max(1LL, frames));
        state.counters["bare_ms"] = bare;
        state.counters["x_bare"] = bare > 0 ? ms / bare : 0;
        state.counters["drawn_share"] = drawn / static_cast<double>(std::max(1LL, frames));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BagItemDialog(Game& g) {
    // A few pills, as a player's first bag holds.
    GameManager::Instance().AddItem(10002, 3);
    GameManager::Instance().AddItem(10001, 5);
    g.driver->Tap("Canvas/Main/NavLayer/Beibao");
    g.driver->Tap("Canvas/Main/GameLayer/BeibaoWindow/Content/BeibaoItem0");
    g.driver->WaitFor("Canvas/PromptLayer/Window/ItemDialog", 5);
}

void WorldAreaWindow(Game& g) {
    g.driver->Tap("Canvas/Main/NavLayer/Jianghu");
    g.driver->Tap("Canvas/Main/GameLayer/JianghuWindow/Content/JianghuItem0");
    g.driver->WaitFor("Canvas/Main/WindowLayer/Jianghu/AreaWindow", 5);
}

void CharacterTab(Game& g) { g.driver->Frames(2); }

void BattleInRoundTen(Game& g) { g.BattleInRoundTen(); }

void ConfirmOverBattle(Game& g) {
    g.BattleInRoundTen();
    g.driver->Tap("Canvas/Main/BattleLayer/BattleWindow/Message/LeaveBtn");
    g.driver->WaitFor("Canvas/PromptLayer/Dialog/ConfirmWindow", 5);
}

// A measured screen: its name, how the game is brought to it, and how it moves between frames.
struct ScreenCase {
    const char* name;
    void (*bringUp)(Game&);
    Motion motion;
};

const ScreenCase kScreens[] = {
    {"Battle9v9Round10", BattleInRoundTen, Motion::Still},
    {"Battle9v9Round10Playing", BattleInRoundTen, Motion::Playing},
    {"BagItemDialog", BagItemDialog, Motion::Still},
    {"WorldAreaWindow", WorldAreaWindow, Motion::Still},
    {"CharacterTab", CharacterTab, Motion::Still},
    {"ConfirmOverBattle", ConfirmOverBattle, Motion::Still},
    {"ConfirmOverBattlePlaying", ConfirmOverBattle, Motion::Playing},
};

// Each screen twice at each size: BM_Screen_<name> with the kept frame, BM_Screen_<name>_WholeRedraw
// drawn whole every frame.
[[maybe_unused]] const bool kRegistered = [] {
    for (const ScreenCase& screen : kScreens) {
        for (Drawing drawing : {Drawing::Kept, Drawing::Whole}) {
            const std::string name =
                std::string("BM_Screen_") + screen.name + (drawing == Drawing::Whole ? "_WholeRedraw" : "");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [screen, drawing](benchmark::State& state) {
                                             MeasureScreen(state, screen.bringUp, screen.motion, drawing);
                                         })
                ->Args({1080, 1920})
                ->Args({540, 960})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(120)
                ->UseManualTime();
        }
    }
    return true;
}();

// From nothing to the menu's first frame on screen: the renderer and its fonts, the tables, the
// boot and menu scenes and their pictures, one frame drawn. Tearing the game down is not timed.
void BM_ColdStartToTheMenu(benchmark::State& state) {
    if (engine::SdlRenderer::FindCjkFont().empty()) {
        state.SkipWithError("no CJK font");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<Game>(width, height, true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        game.reset();
    }
}
BENCHMARK(BM_ColdStartToTheMenu)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

// A still screen left to the frame loop for 10 s of a scripted clock: the loop draws each frame it
// runs, as in a window, and rests while nothing has work. Counts the frames run (steps), the
// frames handed to the renderer and the frames that changed a pixel (frames_drawn), which must be
// 0 after the first; the time measured is the loop's own work over those 10 s.
void MeasureRest(benchmark::State& state, void (*bringUp)(Game&), bool still) {
    if (engine::SdlRenderer::FindCjkFont().empty()) {
        state.SkipWithError("no CJK font");
        return;
    }
    try {
        Game game(540, 960);
        if (bringUp) bringUp(game);
        // Requests the in-process server leaves unanswered fail, and their toasts fade out.
        auto& http = static_cast<platform::FakeHttpClient&>(HttpUtils::Client());
        while (http.Unanswered() > 0) http.FailNext("offline");
        game.driver->Wait(3.0f);
        game.app->SetDrawEvery(1);
        game.app->RenderNow();  // the first frame
        long steps = 0, rendered = 0, drawn = 0;
        for (auto _ : state) {
            double now = 0;
            game.app->SetClock([&now] { return now; });
            game.app->SetWait([&now](double seconds) { now = std::min(now + seconds, 10.0); });
            const long steps0 = game.app->StepsRun(), rendered0 = game.app->FramesRendered();
            const long drawn0 = game.sdl->ChangedFrames();
            const auto start = std::chrono::steady_clock::now();
            game.app->Run([&now] {
                if (now >= 10.0) return false;
                now += 1.0 / 60.0;
                return true;
            });
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            steps += game.app->StepsRun() - steps0;
            rendered += game.app->FramesRendered() - rendered0;
            drawn += game.sdl->ChangedFrames() - drawn0;
        }
        const double runs = static_cast<double>(std::max<long long>(1, state.iterations()));
        state.counters["steps"] = static_cast<double>(steps) / runs;
        state.counters["frames_rendered"] = static_cast<double>(rendered) / runs;
        state.counters["frames_drawn"] = static_cast<double>(drawn) / runs;
        if (still && drawn > 0) state.SkipWithError("a still screen drew a frame after the first");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BagTab(Game& g) {
    g.driver->Tap("Canvas/Main/NavLayer/Beibao");
    g.driver->WaitFor("Canvas/Main/GameLayer/BeibaoWindow", 5);
}

[[maybe_unused]] const bool kRestRegistered = [] {
    struct RestCase {
        const char* name;
        void (*bringUp)(Game&);
        bool still;  // false: one small animation runs (the character tab's pulsing 加点 icon)
    };
    const RestCase screens[] = {
        {"BagTab", BagTab, true}, {"WorldAreaWindow", WorldAreaWindow, true}, {"CharacterTabPulsing", CharacterTab, false}};
    for (const RestCase& c : screens)
        benchmark::RegisterBenchmark((std::string("BM_Rest10s_") + c.name).c_str(),
                                     [c](benchmark::State& state) { MeasureRest(state, c.bringUp, c.still); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseManualTime();
    return true;
}();

}  // namespace
