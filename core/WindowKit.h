#pragma once
#include <string>
#include <vector>

#include "core/HoloSingleton.h"
#include "engine/Component.h"

// Where the window manager finds a window when the main scene starts.
enum class WindowPlace {
    Nested,       // under the window that opens it, which binds it
    PromptLayer,  // a shared pop-up: the object named as its class under "PromptLayer/Window"
};

// What a window does for the layers below the screens, which open it without knowing its class.
enum class WindowRole {
    None,
    PlayerNameInput,  // the new-character window that WindowManager::PlayerNameInput opens
    MenpaiNameInput,  // the sect-name window that WindowManager::MenpaiNameInput opens
};

// The class name registered for a role; "" while none is.
const std::string& WindowOfRole(WindowRole role);
// Records the class that plays a role (RegisterWindow's part that needs no template).
void SetWindowOfRole(WindowRole role, const std::string& name);

// The class names of the shared pop-ups registered so far, each once, in registration order.
const std::vector<std::string>& PromptLayerWindowNames();
// Records a shared pop-up's class name (RegisterWindow's part that needs no template).
void AddPromptLayerWindow(const std::string& name);

// Registers the window class T under its own class name: the component type its layout gives, for
// a shared pop-up also its object under "PromptLayer/Window", which WindowManager::Init then
// requires and WindowManager::Window<T>() finds, and the role it plays for the lower layers. The
// one place a window's name is written in code.
template <typename T>
void RegisterWindow(engine::ComponentRegistry& registry, WindowPlace place = WindowPlace::Nested,
                    WindowRole role = WindowRole::None) {
    const std::string name = HoloTypeName<T>();
    registry.Register<T>(name);
    if (place == WindowPlace::PromptLayer) AddPromptLayerWindow(name);
    if (role != WindowRole::None) SetWindowOfRole(role, name);
}

// Registers each window class Ts at place, in the order given (RegisterWindow).
template <typename... Ts>
void RegisterWindows(engine::ComponentRegistry& registry, WindowPlace place = WindowPlace::Nested) {
    (RegisterWindow<Ts>(registry, place), ...);
}

// Registers each component class Ts that is not a window (rows, cells, managers) under its own
// class name, the component type its layout gives.
template <typename... Ts>
void RegisterComponents(engine::ComponentRegistry& registry) {
    (registry.Register<Ts>(HoloTypeName<Ts>()), ...);
}
