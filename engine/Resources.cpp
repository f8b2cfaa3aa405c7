#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/Component.h"
#include "engine/EngineError.h"
#include "engine/Internal.h"
#include "engine/Object.h"

namespace engine {

namespace {

std::string& RootOverride() {
    static std::string root;
    return root;
}

std::map<std::string, std::shared_ptr<const Prefab>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Prefab>> cache;
    return cache;
}

}  // namespace

std::string Prefab::name() const {
    if (_root.is_object() && _root.contains("name") && _root["name"].is_string()) return _root["name"];
    const auto slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::string Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    const char* env = std::getenv("JH_RESOURCES");
    if (env && *env) return env;
    return JH_RESOURCES_DIR;
}

void Resources::SetRoot(const std::string& folder) {
    RootOverride() = folder;
    ClearCache();
}

std::optional<std::string> Resources::FilePath(const std::string& path) {
    const std::string base = Root() + "/" + path;
    for (const char* ext : {".json", ".csv", ".txt", ""}) {
        std::error_code ec;
        const std::string file = base + ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const auto file = FilePath(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = LoadText(path);
    if (!text) return nullptr;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw LayoutError(FilePath(path).value_or(path) + ": not valid JSON: " + e.what());
    }
    auto prefab = std::make_shared<const Prefab>(path, std::move(root));
    cache[path] = prefab;
    return prefab;
}

void Resources::ClearCache() { Cache().clear(); }

// ---------------------------------------------------------------- layouts

namespace {

Vector2 ReadVec2(const nlohmann::json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw LayoutError(where + ": expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

void ReadRect(RectTransform& rt, const nlohmann::json& r, const std::string& where) {
    if (!r.is_object()) throw LayoutError(where + ": \"rect\" must be an object");
    for (const auto& [key, value] : r.items()) {
        const std::string w = where + ": rect." + key;
        if (key == "anchorMin") rt.SetAnchorMin(ReadVec2(value, w));
        else if (key == "anchorMax") rt.SetAnchorMax(ReadVec2(value, w));
        else if (key == "anchor") {
            const Vector2 a = ReadVec2(value, w);
            rt.SetAnchors(a, a);
        } else if (key == "pivot") rt.SetPivot(ReadVec2(value, w));
        else if (key == "pos") rt.SetAnchoredPosition(ReadVec2(value, w));
        else if (key == "size") rt.SetSizeDelta(ReadVec2(value, w));
        else if (key == "scale") {
            const Vector2 s = ReadVec2(value, w);
            rt.SetLocalScale({s.x, s.y, 1});
        } else throw LayoutError(w + ": unknown rectangle key");
    }
}

struct Builder {
    std::string source;
    std::vector<std::string> templates;  // references being expanded, for cycle detection
    Object** top;                        // the first object made, dropped when the build fails

    Object* Build(const nlohmann::json& node, Object* parent, const std::string& parentPath) {
        if (!node.is_object()) throw LayoutError(source + ": " + parentPath + ": an object entry must be a JSON object");
        const nlohmann::json* body = &node;
        std::shared_ptr<const Prefab> ref;
        if (node.contains("prefab")) {
            if (!node["prefab"].is_string()) throw LayoutError(source + ": " + parentPath + ": \"prefab\" must be a path");
            const std::string path = node["prefab"];
            for (const auto& t : templates)
                if (t == path) throw LayoutError(source + ": " + parentPath + ": template \"" + path + "\" refers to itself");
            ref = Resources::LoadPrefab(path);
            if (!ref) throw LayoutError(source + ": " + parentPath + ": missing template \"" + path + "\"");
            body = &ref->root();
        }
        std::string name;
        if (node.contains("name")) {
            if (!node["name"].is_string()) throw LayoutError(source + ": " + parentPath + ": \"name\" must be a text");
            name = node["name"];
        } else if (body->is_object() && body->contains("name") && (*body)["name"].is_string()) {
            name = (*body)["name"];
        } else {
            throw LayoutError(source + ": " + parentPath + ": an object needs a \"name\"");
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        Object* o = nullptr;
        if (ref) {
            Builder inner{Resources::FilePath(ref->path()).value_or(ref->path()), templates, top};
            inner.templates.push_back(ref->path());
            o = inner.Build(ref->root(), parent, parentPath);
            o->SetName(name);
        } else {
            o = Object::Create(name, parent);
            if (!*top) *top = o;
        }
        const std::string where = source + ": " + path;
        for (const auto& [key, value] : node.items()) {
            const bool known = key == "name" || key == "prefab" || key == "active" || key == "rect" ||
                               (!ref && (key == "components" || key == "children"));
            if (!known) throw LayoutError(where + ": unknown key \"" + key + "\"");
        }
        // Fixed order: the object's own state, its components, then its children (tree order).
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) throw LayoutError(where + ": \"active\" must be true or false");
            o->SetActive(node["active"].get<bool>());
        }
        if (node.contains("rect")) ReadRect(o->rectTransform(), node["rect"], where);
        if (!ref && node.contains("components")) {
            if (!node["components"].is_array()) throw LayoutError(where + ": \"components\" must be a list");
            for (const auto& c : node["components"]) AddComponent(o, c, where);
        }
        if (!ref && node.contains("children")) {
            if (!node["children"].is_array()) throw LayoutError(where + ": \"children\" must be a list");
            for (const auto& c : node["children"]) Build(c, o, path);
        }
        return o;
    }

    void AddComponent(Object* o, const nlohmann::json& c, const std::string& where) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw LayoutError(where + ": a component needs a \"type\"");
        const std::string type = c["type"];
        std::shared_ptr<Component> comp = ComponentRegistry::Instance().Create(type);
        if (!comp) throw LayoutError(where + ": unknown component \"" + type + "\"");
        nlohmann::json props = c;
        props.erase("type");
        Component* raw = comp.get();
        ObjectAccess::Attach(o, std::move(comp));
        try {
            raw->LoadProperties(props);
        } catch (const std::exception& e) {
            throw LayoutError(where + ": component " + type + ": " + e.what());
        }
    }
};

}  // namespace

Object* BuildLayout(const nlohmann::json& layout, Object* parent, const std::string& source) {
    ObjectAccess::BeginBuild();
    Object* root = nullptr;
    try {
        Builder b{source, {}, &root};
        b.Build(layout, parent, parent ? parent->Path() : std::string());
    } catch (...) {
        ObjectAccess::AbortBuild();
        // The partial copy is dropped; what it built below parent goes with it.
        if (root) Object::DestroyImmediate(root);
        throw;
    }
    ObjectAccess::EndBuild(root);
    return root;
}

Object* Instantiate(const std::shared_ptr<const Prefab>& prefab, Object* parent) {
    if (!prefab) throw EngineError("Instantiate: no template");
    return BuildLayout(prefab->root(), parent, Resources::FilePath(prefab->path()).value_or(prefab->path()));
}

Object* Instantiate(const std::string& prefabPath, Object* parent) {
    auto prefab = Resources::LoadPrefab(prefabPath);
    if (!prefab) throw EngineError("Instantiate: missing template \"" + prefabPath + "\"");
    return Instantiate(prefab, parent);
}

nlohmann::json ToLayout(const Object& object) {
    nlohmann::json j;
    j["name"] = object.name();
    j["active"] = object.activeSelf();
    const RectTransform& r = object.rectTransform();
    j["rect"] = {{"anchorMin", {r.anchorMin().x, r.anchorMin().y}},
                 {"anchorMax", {r.anchorMax().x, r.anchorMax().y}},
                 {"pivot", {r.pivot().x, r.pivot().y}},
                 {"pos", {r.anchoredPosition().x, r.anchoredPosition().y}},
                 {"size", {r.sizeDelta().x, r.sizeDelta().y}},
                 {"scale", {r.localScale().x, r.localScale().y}}};
    nlohmann::json comps = nlohmann::json::array();
    for (const Component* c : object.components()) {
        const std::string type = ComponentRegistry::Instance().NameOf(*c);
        if (type.empty())
            throw EngineError("Instantiate: " + object.Path() + " holds a component of an unregistered class (" +
                              typeid(*c).name() + ")");
        nlohmann::json props = nlohmann::json::object();
        c->SaveProperties(props);
        props["type"] = type;
        comps.push_back(std::move(props));
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < object.childCount(); ++i)
        if (!object.GetChild(i)->IsDestroyed()) children.push_back(ToLayout(*object.GetChild(i)));
    j["children"] = std::move(children);
    return j;
}

Object* Instantiate(const Object& original, Object* parent) {
    return BuildLayout(ToLayout(original), parent, "copy of " + original.Path());
}

}  // namespace engine
