#pragma once
#include <string>

// What the game adds to the engine before the first frame.
struct GameSetup {
    // The scene loaded at start.
    std::string firstScene = "Scenes/Demo";
};

// Registers the game's component classes and scenes and names the first scene. The layers of the
// game register here, one call per library.
void RegisterGame(GameSetup& setup);
