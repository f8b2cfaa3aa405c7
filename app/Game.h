#pragma once
#include <functional>
#include <string>

namespace platform {
class Settings;
}

// What the game adds to the engine before the first frame.
struct GameSetup {
    // The scene loaded at start.
    std::string firstScene = "Scenes/Demo";
    // The engine's demo screen, loaded instead of the game with --demo.
    std::string demoScene = "Scenes/Demo";
    // Runs once the settings file is read, before the first scene loads: installs the settings and
    // the platform services of the run.
    std::function<void(const platform::Settings&)> configure;
    // Runs in windowed runs only, with the desktop's way of opening a link in the browser.
    std::function<void(std::function<bool(const std::string&)>)> useBrowser;
    // Runs once when the session ends: the window closed, SIGINT or SIGTERM, or a script's quit.
    std::function<void()> onQuit;
};

// The version the menu and its version log show, "1.1".
std::string GameVersion();

// Registers the game's component classes and scenes and names the first scene. The layers of the
// game register here, one call per library.
void RegisterGame(GameSetup& setup);
