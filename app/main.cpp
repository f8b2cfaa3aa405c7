// The game executable: a window, or with --headless an offscreen surface; --script FILE runs
// driver steps and exits non-zero with the failing line. Headless, a frame is drawn only for a
// picture (shot) unless --draw-every N asks for every N-th frame; game time is the same either way.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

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
    std::string server;
    bool demo = false;
    bool verbose = false;
};

constexpr const char* kUsage =
    "usage: jianghu [--headless] [--script FILE] [--size WxH] [--frames N] [--draw-every N] [--font FILE]\n"
    "               [--settings FILE] [--server URL] [--demo] [--verbose] [--help] [--version]\n"
    "  --headless       run without a window, on an offscreen surface\n"
    "  --script FILE    run driver steps from FILE and exit (non-zero with the failing line)\n"
    "  --size WxH       the window (or offscreen surface) in pixels\n"
    "  --frames N       headless without a script: run N frames and exit\n"
    "  --draw-every N   draw every N-th frame (0: only pictures)\n"
    "  --font FILE      TrueType font for the Chinese texts\n"
    "  --settings FILE  the settings file to read\n"
    "  --server URL     the game server, in place of the settings' \"domain\"\n"
    "  --demo           the engine's demo screen instead of the game\n"
    "  --verbose        log detail for developers\n"
    "  --help           print this and exit\n"
    "  --version        print the game's version and exit\n";

// A window needs a display server; without one SDL's own error says little.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// SIGINT and SIGTERM end the session through the normal quit path: the handler asks the app to
// quit and, through a pipe, wakes a thread that calls `wake` to end a wait for window events.
// Installed over SDL's own handler (which would wait for the next event) and over an inherited
// "ignore" (a game started in the background by its launcher, which passes signals on to it).
int g_signalPipe[2] = {-1, -1};

void QuitOnSignals(std::function<void()> wake) {
    if (wake && ::pipe2(g_signalPipe, O_CLOEXEC) == 0) {
        std::thread([wake = std::move(wake)] {
            char byte = 0;
            while (::read(g_signalPipe[0], &byte, 1) < 0 && errno == EINTR) {
            }
            wake();
        }).detach();
    }
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction quit {};
        quit.sa_handler = [](int) {
            engine::App::RequestQuit();
            const int saved = errno;
            const char byte = 1;
            if (g_signalPipe[1] >= 0 && ::write(g_signalPipe[1], &byte, 1) < 0) {
            }
            errno = saved;
        };
        sigemptyset(&quit.sa_mask);
        sigaction(sig, &quit, nullptr);
    }
}

// Resources/ of an installed game (PREFIX/share/jianghu/Resources beside PREFIX/bin), when there is
// one and $JH_RESOURCES does not name another; else the build tree's stays in use.
void UseInstalledResources(const std::filesystem::path& exeDir) {
    if (const char* env = std::getenv("JH_RESOURCES"); env && *env) return;
    std::error_code ec;
    const std::filesystem::path installed = exeDir.parent_path() / "share/jianghu/Resources";
    if (!exeDir.empty() && std::filesystem::is_directory(installed, ec)) engine::Resources::SetRoot(installed.string());
}

// What the command line asks for beyond a run.
enum class Request { Run, Help, Version };

// Reads the options into `a`; a bad command line sets `error` to what is wrong.
Request Parse(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        static const std::set<std::string> kTakesValue = {"--script", "--size",   "--frames", "--draw-every",
                                                          "--settings", "--server", "--font"};
        const char* v = nullptr;
        if (kTakesValue.count(arg)) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return Request::Run;
            }
            v = argv[++i];
        }
        auto bad = [&](const char* what) {
            error = arg + " needs " + what + ", not \"" + v + "\"";
            return Request::Run;
        };
        // Reads a count of zero or more into `out`; false for anything else.
        auto count = [&](int& out) {
            char rest = 0;
            return std::sscanf(v, "%d%c", &out, &rest) == 1 && out >= 0;
        };
        if (arg == "--help" || arg == "-h") {
            return Request::Help;
        } else if (arg == "--version") {
            return Request::Version;
        } else if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--demo") {
            a.demo = true;
        } else if (arg == "--script") {
            a.script = v;
        } else if (arg == "--size") {
            char rest = 0;
            if (std::sscanf(v, "%dx%d%c", &a.width, &a.height, &rest) != 2 || a.width <= 0 || a.height <= 0)
                return bad("WIDTHxHEIGHT in pixels");
        } else if (arg == "--frames") {
            if (!count(a.frames)) return bad("a count");
        } else if (arg == "--draw-every") {
            if (!count(a.drawEvery)) return bad("a count");
        } else if (arg == "--settings") {
            a.settings = v;
        } else if (arg == "--server") {
            a.server = v;
            if (a.server.rfind("http://", 0) != 0 && a.server.rfind("https://", 0) != 0)
                return bad("an http:// or https:// address");
        } else if (arg == "--font") {
            a.font = v;
        } else {
            error = "unknown option " + arg;
            return Request::Run;
        }
    }
    return Request::Run;
}

}  // namespace

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    Args args;
    std::string error;
    switch (Parse(argc, argv, args, error)) {
        case Request::Help: std::fputs(kUsage, stdout); return 0;
        case Request::Version: std::printf("jianghu %s\n", GameVersion().c_str()); return 0;
        case Request::Run: break;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "jianghu: %s\n%s", error.c_str(), "Run jianghu --help for the options.\n");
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
        platform::Settings settings = platform::Settings::Load(
            args.settings.empty() ? std::nullopt : std::optional<std::filesystem::path>(args.settings), exeDir);
        if (!args.server.empty()) settings.SetDomain(args.server);
        for (const std::string& warning : settings.Warnings()) engine::Debug::LogWarning(warning);
        if (setup.configure) setup.configure(settings);
        if (args.demo) setup.firstScene = setup.demoScene;
        options.fontPath = args.font;
        if (options.fontPath.empty() && !settings.Font().empty()) {
            if (std::filesystem::is_regular_file(settings.Font(), ec))
                options.fontPath = settings.Font();
            else
                engine::Debug::LogWarning("Settings: the font file \"" + settings.Font() +
                                          "\" does not exist; using another Chinese font of the system");
        }
        // A font of the player's own choice is used for every text, the brush-face titles too.
        if (!args.font.empty() || settings.Font() != platform::Settings().Font()) options.brushFontPath = options.fontPath;
        auto renderer = std::make_unique<engine::SdlRenderer>(options);
        engine::SdlRenderer* sdl = renderer.get();
        if (!args.headless && setup.useBrowser) setup.useBrowser(&engine::SdlRenderer::OpenUrl);
        engine::App app(std::move(renderer));
        app.SetDrawEvery(args.drawEvery >= 0 ? args.drawEvery : (args.headless ? 0 : 1));
        QuitOnSignals(args.headless ? std::function<void()>() : [] { engine::SdlRenderer::WakeUp(); });
        engine::SceneManager::Instance().LoadSceneNow(setup.firstScene);
        // Every way a session ends (the window closed, SIGINT or SIGTERM, a script's quit) comes
        // here once, so the game's own end-of-session work (its save) is done on each.
        auto endSession = [&](int code) {
            if (setup.onQuit) setup.onQuit();
            return code;
        };

        if (!args.script.empty()) {
            std::ifstream in(args.script);
            if (!in) {
                engine::Debug::LogError("cannot read the script " + args.script);
                return 2;
            }
            engine::TestDriver driver(app);
            app.Step(driver.Dt());
            std::string error;
            const int failed = driver.RunScript(in, error);
            if (failed != 0) {
                engine::Debug::LogError(args.script + ": " + error);
                return 1;
            }
            return app.QuitRequested() ? endSession(0) : 0;
        }
        if (args.headless) {
            for (int i = 0; i < std::max(1, args.frames) && !app.QuitRequested(); ++i) app.Step(1.0f / 60.0f);
            return app.QuitRequested() ? endSession(0) : 0;
        }
        app.SetWait([sdl](double seconds) { sdl->WaitEvents(seconds); });
        const int code = app.Run([sdl] { return sdl->PumpEvents(); });
        if (placeFile) placeFile->Write(sdl->GetWindowPlace());
        return endSession(code);
    } catch (const engine::NoDisplayError& e) {
        const char* display = std::getenv("DISPLAY");
        engine::Debug::LogError(std::string("jianghu: cannot open a window: ") + e.what() +
                                (display && *display ? std::string(" (DISPLAY=") + display + ")" : std::string()) +
                                ". Start the game from a desktop session, or run it with --headless.");
        return 2;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("jianghu: ") + e.what());
        return 1;
    }
}
