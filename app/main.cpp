// The game executable: a window, or with --headless an offscreen surface; --script FILE runs
// driver steps and exits non-zero with the failing line. Headless, a frame is drawn only for a
// picture (shot) unless --draw-every N asks for every N-th frame; game time is the same either way.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/App.h"
#include "engine/EngineError.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SdlRenderer.h"
#include "engine/TestDriver.h"
#include "platform/Memory.h"
#include "platform/Settings.h"
#include "platform/WindowPlaceFile.h"

namespace {

struct Args {
    bool headless = false;
    std::string script;
    int width = 0;
    int height = 0;
    int frames = 1;
    int drawEvery = -1;  // -1: the default (headless 0, a window 1)
    std::string font;
    std::string settings;
    bool demo = false;
    bool verbose = false;
};

void Usage() {
    engine::Debug::LogError(
        "usage: jianghu [--headless] [--script FILE] [--size WxH] [--frames N] [--draw-every N] [--font FILE] [--settings FILE] [--demo] "
        "[--verbose]");
}

// A window needs a display server; without one SDL's own error says little.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Resources/ of an installed game (PREFIX/share/jianghu/Resources beside PREFIX/bin), when there is
// one and $JH_RESOURCES does not name another; else the build tree's stays in use.
void UseInstalledResources(const std::filesystem::path& exeDir) {
    if (const char* env = std::getenv("JH_RESOURCES"); env && *env) return;
    std::error_code ec;
    const std::filesystem::path installed = exeDir.parent_path() / "share/jianghu/Resources";
    if (!exeDir.empty() && std::filesystem::is_directory(installed, ec)) engine::Resources::SetRoot(installed.string());
}

bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--demo") {
            a.demo = true;
        } else if (arg == "--script") {
            const char* v = value();
            if (!v) return false;
            a.script = v;
        } else if (arg == "--size") {
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &a.width, &a.height) != 2 || a.width <= 0 || a.height <= 0) return false;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v) return false;
            a.frames = std::atoi(v);
        } else if (arg == "--draw-every") {
            const char* v = value();
            if (!v || std::sscanf(v, "%d", &a.drawEvery) != 1 || a.drawEvery < 0) return false;
        } else if (arg == "--settings") {
            const char* v = value();
            if (!v) return false;
            a.settings = v;
        } else if (arg == "--font") {
            const char* v = value();
            if (!v) return false;
            a.font = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    Args args;
    if (!Parse(argc, argv, args)) {
        Usage();
        return 2;
    }
    if (args.verbose) engine::Debug::SetLevel(engine::LogLevel::Debug);
    if (!args.headless && !HasDisplay()) {
        engine::Debug::LogError(
            "jianghu: no display (DISPLAY and WAYLAND_DISPLAY are unset). Start the game from a desktop session, "
            "or run it with --headless.");
        return 2;
    }
    try {
        engine::ResetEngine();
        GameSetup setup;
        RegisterGame(setup);

        engine::SdlRenderer::Options options;
        options.offscreen = args.headless;
        // A window without --size fits the display, or comes back where it was last time.
        options.width = args.width > 0 ? args.width : (args.headless ? 1080 : 0);
        options.height = args.height > 0 ? args.height : (args.headless ? 1920 : 0);
        const std::optional<platform::WindowPlaceFile> placeFile =
            args.headless ? std::nullopt : platform::WindowPlaceFile::InUserFolder();
        if (placeFile) options.place = placeFile->Read();
        // The font: the command line, else the settings file, else the first CJK font on the system.
        std::error_code ec;
        const auto exeDir = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
        UseInstalledResources(exeDir);
        engine::Debug::LogDebug("resources: " + engine::Resources::Root());
        const platform::Settings settings = platform::Settings::Load(
            args.settings.empty() ? std::nullopt : std::optional<std::filesystem::path>(args.settings), exeDir);
        if (setup.configure) setup.configure(settings);
        if (args.demo) setup.firstScene = setup.demoScene;
        options.fontPath = args.font;
        if (options.fontPath.empty() && std::filesystem::is_regular_file(settings.Font(), ec))
            options.fontPath = settings.Font();
        // A font of the player's own choice is used for every text, the brush-face titles too.
        if (!args.font.empty() || settings.Font() != platform::Settings().Font()) options.brushFontPath = options.fontPath;
        auto renderer = std::make_unique<engine::SdlRenderer>(options);
        engine::SdlRenderer* sdl = renderer.get();
        if (!args.headless && setup.useBrowser) setup.useBrowser(&engine::SdlRenderer::OpenUrl);
        engine::App app(std::move(renderer));
        app.SetDrawEvery(args.drawEvery >= 0 ? args.drawEvery : (args.headless ? 0 : 1));
        engine::SceneManager::Instance().LoadSceneNow(setup.firstScene);

        if (!args.script.empty()) {
            std::ifstream in(args.script);
            if (!in) {
                engine::Debug::LogError("cannot read the script " + args.script);
                return 2;
            }
            engine::TestDriver driver(app);
            driver.Frames(1);
            std::string error;
            const int failed = driver.RunScript(in, error);
            if (failed != 0) {
                engine::Debug::LogError(args.script + ": " + error);
                return 1;
            }
            return 0;
        }
        if (args.headless) {
            for (int i = 0; i < std::max(1, args.frames); ++i) app.Step(1.0f / 60.0f);
            return 0;
        }
        app.SetWait([sdl](double seconds) { sdl->WaitEvents(seconds); });
        const int code = app.Run([sdl] { return sdl->PumpEvents(); });
        if (placeFile) placeFile->Write(sdl->windowPlace());
        return code;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("jianghu: ") + e.what());
        return 1;
    }
}
