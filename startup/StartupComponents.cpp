/*
 * Connects the game's classes to the engine by two routes: component classes go into the registry
 * the caller passes in, while scenes go to the SceneManager singleton as lambdas that each build
 * one root object. The marker macros set beside the optional includes decide at compile time which
 * screen calls exist, so a build without JH_HAS_SCREENS registers just the core and start-up
 * classes.
 */
#include "startup/StartupComponents.h"

#include "core/CoreComponents.h"
#include "core/WindowKit.h"
#include "startup/Boot.h"
#include "startup/Main.h"
#include "startup/MenuWindow.h"
#include "startup/MoreWindow.h"
#include "startup/TiaoshiWindow.h"
#include "engine/Object.h"
#include "engine/Scene.h"

// The screen folders register their own classes; each is built once its folder has sources.
#if defined(JH_HAS_SCREENS) && __has_include("screens/roles/RoleScreens.h")
#include "screens/roles/RoleScreens.h"
// Set only along with its include, so the guarded call below cannot name an undeclared function.
#define JH_ROLE_SCREENS 1
#endif
#if defined(JH_HAS_SCREENS) && __has_include("screens/world/WorldScreens.h")
#include "screens/world/WorldScreens.h"
#define JH_WORLD_SCREENS 1
#endif
#if defined(JH_HAS_SCREENS) && __has_include("screens/GameHooks.h")
#include "screens/GameHooks.h"
#define JH_GAME_HOOKS 1
#endif
#if defined(JH_HAS_SCREENS) && __has_include("screens/world/smithy/SmithyScreens.h")
#include "screens/world/smithy/SmithyScreens.h"
#define JH_SMITHY_SCREENS 1
#endif

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
    RegisterComponents<Boot, Main, Menu>(registry);
    RegisterWindows<MenuWindow, MoreWindow, TiaoshiWindow>(registry);
}

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
#ifdef JH_ROLE_SCREENS
    RegisterRoleScreens(registry);
#endif
#ifdef JH_WORLD_SCREENS
    RegisterWorldScreens(registry);
#endif
#ifdef JH_SMITHY_SCREENS
    RegisterSmithyScreens(registry);
#endif
    RegisterStartupComponents(registry);
#ifdef JH_GAME_HOOKS
    InstallGameHooks();
#endif
}

void RegisterStartupScenes() {
    auto& scenes = engine::SceneManager::Instance();
    scenes.RegisterScene(kBootScene, [] { engine::Object::Create("Boot")->AddComponent<Boot>(); });
    scenes.RegisterScene("Scenes/Menu", [] { engine::Object::Create("Menu")->AddComponent<Menu>(); });
    // MenuWindow::EnterGame loads this scene by name after a successful login, so both strings
    // must change together.
    scenes.RegisterScene("Scenes/Main", [] { engine::Object::Create("Main")->AddComponent<Main>(); });
}
