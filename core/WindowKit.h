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

// The class names of the shared pop-ups registered so far, each once, in registration order.
const std::vector<std::string>& PromptLayerWindowNames();
// Records a shared pop-up's class name (RegisterWindow's part that needs no template).
void AddPromptLayerWindow(const std::string& name);

// Registers the window class T under its own class name: the component type its layout gives, and
// for a shared pop-up also its object under "PromptLayer/Window", which WindowManager::Init then
// requires and WindowManager::Window<T>() finds. The one place a window's name is written in code.
template <typename T>
void RegisterWindow(engine::ComponentRegistry& registry, WindowPlace place = WindowPlace::Nested) {
    const std::string name = HoloTypeName<T>();
    registry.Register<T>(name);
    if (place == WindowPlace::PromptLayer) AddPromptLayerWindow(name);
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
