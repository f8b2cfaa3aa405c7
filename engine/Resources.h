#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Object;

// A layout template loaded from "Resources/<path>.json": one object with its name, active flag,
// rectangle, components with properties, children and references to other templates.
class Prefab {
public:
    Prefab(std::string path, nlohmann::json root) : _path(std::move(path)), _root(std::move(root)) {}
    const std::string& Path() const { return _path; }
    const nlohmann::json& Root() const { return _root; }
    // The name of the template's root object.
    std::string Name() const;

private:
    std::string _path;
    nlohmann::json _root;
};

// The resource folder. Paths are given without extension: "Datas/Csv/Item" is
// "<root>/Datas/Csv/Item.csv", "Prefabs/Canvas" is "<root>/Prefabs/Canvas.json".
class Resources {
public:
    // The folder in use: set by SetRoot, else $JH_RESOURCES, else the source tree's Resources.
    static std::string Root();
    // Points at another folder (tests); "" restores the default. Clears the template cache.
    static void SetRoot(const std::string& folder);
    // The text of a resource, or nullopt when none of .json, .csv, .txt or no extension exists.
    static std::optional<std::string> LoadText(const std::string& path);
    // The same below `folder` instead of the root (tools reading another copy of the resources).
    static std::optional<std::string> LoadTextBelow(const std::string& folder, const std::string& path);
    // The file that LoadText would read, or nullopt.
    static std::optional<std::string> FilePath(const std::string& path);
    // A template (cached). Null when missing; throws LayoutError when the file is not valid JSON.
    static std::shared_ptr<const Prefab> LoadPrefab(const std::string& path);
    static void ClearCache();
};

// The whole content of a file, byte for byte; nullopt when it cannot be opened.
std::optional<std::string> ReadFileText(const std::string& file);

// Builds a copy of a template under parent (null: a root of the current scene), runs the creation
// hooks once the whole copy exists and returns its root. Throws LayoutError naming the file and the
// object path for a malformed entry or an unknown component, and EngineError for a null template.
Object* Instantiate(const std::shared_ptr<const Prefab>& prefab, Object* parent = nullptr);
// Loads the template at path and instantiates it; throws EngineError when it is missing.
Object* Instantiate(const std::string& prefabPath, Object* parent = nullptr);
// A deep copy of a live object with its components and their property values.
Object* Instantiate(const Object& original, Object* parent = nullptr);
// The layout description of a live object (what Instantiate(original) copies).
nlohmann::json ToLayout(const Object& object);
// Builds an object tree from a layout description; source names the file in error messages.
Object* BuildLayout(const nlohmann::json& layout, Object* parent, const std::string& source);

}  // namespace engine
