#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/UIWindow.h"
#include "engine/Component.h"
#include "engine/Resources.h"

// The canvas names the windows of every screen library, and a test links only some of them: each
// component class the registry does not know, in a layout or in the templates it pulls in, stands
// in as a plain window, so the canvas builds and binds as in the game.
inline void RegisterCanvasStandIns(const nlohmann::json& node) {
    if (node.is_object()) {
        if (node.contains("prefab") && node["prefab"].is_string())
            if (auto prefab = engine::Resources::LoadPrefab(node["prefab"].get<std::string>()))
                RegisterCanvasStandIns(prefab->Root());
        if (node.contains("type") && node["type"].is_string()) {
            const std::string type = node["type"];
            if (!engine::ComponentRegistry::Instance().Has(type))
                engine::ComponentRegistry::Instance().Register<UIWindow>(type);
        }
        for (const auto& [key, value] : node.items())
            if (key != "prefab") RegisterCanvasStandIns(value);
    } else if (node.is_array()) {
        for (const auto& value : node) RegisterCanvasStandIns(value);
    }
}

// Stand-ins for everything under "Prefabs/Canvas".
inline void RegisterCanvasStandIns() { RegisterCanvasStandIns(engine::Resources::LoadPrefab("Prefabs/Canvas")->Root()); }
