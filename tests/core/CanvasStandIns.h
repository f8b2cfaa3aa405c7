#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/UIWindow.h"
#include "engine/Component.h"
#include "engine/Resources.h"

// The canvas names the screens of the higher layers, which these tests do not link: each class the
// registry does not know stands in as a plain window, so the core's own bindings load the real layout.
inline void RegisterCanvasStandIns(const nlohmann::json& node) {
    auto& registry = engine::ComponentRegistry::Instance();
    if (node.contains("prefab")) {
        if (auto prefab = engine::Resources::LoadPrefab(node["prefab"].get<std::string>()))
            RegisterCanvasStandIns(prefab->root());
        return;
    }
    if (node.contains("components"))
        for (const auto& component : node["components"]) {
            const std::string type = component.value("type", "");
            if (!type.empty() && !registry.Has(type)) registry.Register<UIWindow>(type);
        }
    if (node.contains("children"))
        for (const auto& child : node["children"]) RegisterCanvasStandIns(child);
}

// Stand-ins for everything under "Prefabs/Canvas".
inline void RegisterCanvasStandIns() { RegisterCanvasStandIns(engine::Resources::LoadPrefab("Prefabs/Canvas")->root()); }
