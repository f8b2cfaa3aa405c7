#pragma once
#include "engine/Component.h"

// Registers the start-up layer's components under their class names.
void RegisterStartupComponents(engine::ComponentRegistry& registry);

// Registers every component class the game's layouts name: the core's, the screens' and the start-up
// layer's; and installs the screens' hooks (InstallGameHooks), so start-up does both in one call.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// Registers the scenes "Scenes/Boot" (one Boot), "Scenes/Menu" (one Menu) and "Scenes/Main" (one Main).
void RegisterStartupScenes();

// The first scene of the game.
inline constexpr const char* kBootScene = "Scenes/Boot";
