/*
 * Finds resource files, caches parsed templates and builds object trees from their JSON. A path
 * passes through FileBelow to a file, LoadPrefab parses and keeps it, and BuildLayout hands the
 * JSON to a Builder that creates an object, its rectangle, components and children in that order,
 * expanding template references and "repeat" entries on the way. A build either completes or is
 * undone: the first object made is remembered so that a failure can destroy the partial tree.
 * Copying a live object takes the same route, since ToLayout first writes it back as layout JSON.
 */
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
#include "engine/Widgets.h"

namespace engine {

namespace {

// A static inside the function is constructed on first use, so a call made during the start-up of
// other globals still finds it ready. Empty means that no override is set.
std::string& RootOverride() {
    static std::string root;
    return root;
}

// Keyed by the path exactly as the caller wrote it, without root or extension, so two spellings of
// one file give two entries.
std::map<std::string, std::shared_ptr<const Prefab>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Prefab>> cache;
    return cache;
}

}  // namespace

// A string "name" in the template's root wins; otherwise the last part of the path serves, so
// "menus/Shop" gives "Shop" and a path without a slash is returned whole.
std::string Prefab::Name() const {
    if (_root.is_object() && _root.contains("name") && _root["name"].is_string()) return _root["name"];
    const auto slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::string Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    const char* env = std::getenv("JH_RESOURCES");
    // A variable that is set but empty counts as unset and falls through to the built-in folder.
    if (env && *env) return env;
    return JH_RESOURCES_DIR;
}

void Resources::SetRoot(const std::string& folder) {
    RootOverride() = folder;
    // Cached templates are keyed without their root, so they would otherwise keep answering for
    // the old folder. Templates still held elsewhere through a shared_ptr stay alive.
    ClearCache();
}

namespace {

// The first of <folder>/<path> with .json, .csv, .txt or no extension that is a regular file.
std::optional<std::string> FileBelow(const std::string& folder, const std::string& path) {
    const std::string base = folder + "/" + path;
    // The order decides when several files share a name: "a.json" hides "a.csv". The bare path
    // comes last, so a path that already carries its extension is found as well.
    for (const char* ext : {".json", ".csv", ".txt", ""}) {
        std::error_code ec;
        const std::string file = base + ext;
        // With the error_code overload a missing or unreachable file yields false instead of an
        // exception, and the next extension is tried.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

std::optional<std::string> Resources::FilePath(const std::string& path) { return FileBelow(Root(), path); }

std::optional<std::string> Resources::LoadText(const std::string& path) { return LoadTextBelow(Root(), path); }

std::optional<std::string> Resources::LoadTextBelow(const std::string& folder, const std::string& path) {
    const auto file = FileBelow(folder, path);
    return file ? ReadFileText(*file) : std::nullopt;
}

// A missing file gives null and is not cached, so a later call looks for it again. Text that is
// not valid JSON throws LayoutError, which also leaves the cache as it was.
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
    // The JSON library walks an object's keys in sorted order, not in file order. "anchor"
    // therefore comes before "anchorMax" and "anchorMin", and either of these overrides its half
    // when both forms are given.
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
            // Layouts are flat: only x and y are read, and z is fixed at 1.
            rt.SetLocalScale({s.x, s.y, 1});
        } else throw LayoutError(w + ": unknown rectangle key");
    }
}

// The most copies one "repeat" entry may stand for; more is a fault in the file.
constexpr long long kMaxCopies = 1000;

// A whole number in [low, kMaxCopies] from key of a "repeat" object.
int ReadCopyNumber(const nlohmann::json& spec, const char* key, long long low, const std::string& where) {
    const nlohmann::json& v = spec[key];
    // The range is tested on the wide type, so a number too large for int is refused here rather
    // than narrowed into something that looks valid.
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > kMaxCopies)
        throw LayoutError(where + ": repeat." + key + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(kMaxCopies));
    return static_cast<int>(v.get<long long>());
}

// The entries a "repeat" entry stands for, in order, and the texts each copy sets.
struct Repeat {
    std::vector<nlohmann::json> copies;                                   // each named and placed, without "repeat"
    std::vector<std::pair<std::string, std::vector<std::string>>> texts;  // a child's path, the text of each copy
};

// Reads an entry's "repeat": "count" copies numbered from "from" (default 0) after the entry's
// name, or one copy for each of "names"; "step" [x, y] moves each copy along its line by x and each
// line of "columns" copies (default: one line) by y; "texts" gives, by a child's path, the text of
// its Text in each copy.
Repeat ReadRepeat(const nlohmann::json& node, const std::string& where) {
    const nlohmann::json& spec = node["repeat"];
    if (!spec.is_object()) throw LayoutError(where + ": \"repeat\" must be an object");
    for (const auto& [key, value] : spec.items())
        if (key != "count" && key != "names" && key != "from" && key != "columns" && key != "step" && key != "texts")
            throw LayoutError(where + ": unknown repeat key \"" + key + "\"");
    std::vector<std::string> names;
    if (spec.contains("names")) {
        if (spec.contains("count") || spec.contains("from") || node.contains("name"))
            throw LayoutError(where + ": repeat.names names the copies: it stands instead of \"count\", \"from\" and \"name\"");
        const nlohmann::json& list = spec["names"];
        if (!list.is_array() || list.empty() || list.size() > static_cast<std::size_t>(kMaxCopies))
            throw LayoutError(where + ": repeat.names must be a list of 1 to " + std::to_string(kMaxCopies) + " names");
        for (const auto& n : list) {
            if (!n.is_string() || n.get<std::string>().empty())
                throw LayoutError(where + ": repeat.names must hold names");
            names.push_back(n.get<std::string>());
        }
    } else {
        if (!spec.contains("count")) throw LayoutError(where + ": \"repeat\" needs a \"count\" or \"names\"");
        if (!node.contains("name") || !node["name"].is_string())
            throw LayoutError(where + ": a repeated entry needs the \"name\" its copies are numbered after");
        const int count = ReadCopyNumber(spec, "count", 1, where);
        const int from = spec.contains("from") ? ReadCopyNumber(spec, "from", 0, where) : 0;
        // With name "Slot", count 3 and from 5 the copies are called Slot5, Slot6 and Slot7.
        for (int i = 0; i < count; ++i) names.push_back(node["name"].get<std::string>() + std::to_string(from + i));
    }
    const int count = static_cast<int>(names.size());
    // Without "columns" a line is as long as the whole list, so the line number stays 0 and the y
    // step has no effect.
    const int columns = spec.contains("columns") ? ReadCopyNumber(spec, "columns", 1, where) : count;
    const bool stepped = spec.contains("step");
    const Vector2 step = stepped ? ReadVec2(spec["step"], where + ": repeat.step") : Vector2{0, 0};
    // The entry's own position is where copy 0 stands. It is only needed with a step; without one,
    // each copy keeps the entry's rectangle as written.
    Vector2 origin{0, 0};
    if (stepped && node.contains("rect") && node["rect"].is_object() && node["rect"].contains("pos"))
        origin = ReadVec2(node["rect"]["pos"], where + ": rect.pos");

    Repeat repeat;
    if (spec.contains("texts")) {
        if (!spec["texts"].is_object()) throw LayoutError(where + ": repeat.texts must be an object of child paths");
        for (const auto& [path, list] : spec["texts"].items()) {
            // Requiring exactly one text per copy up front is what lets BuildCopies index the list
            // by copy number without a check.
            if (!list.is_array() || list.size() != names.size())
                throw LayoutError(where + ": repeat.texts \"" + path + "\" must list one text for each of the " +
                                  std::to_string(count) + " copies");
            std::vector<std::string> texts;
            for (const auto& t : list) {
                if (!t.is_string()) throw LayoutError(where + ": repeat.texts \"" + path + "\" must hold texts");
                texts.push_back(t.get<std::string>());
            }
            repeat.texts.emplace_back(path, std::move(texts));
        }
    }
    nlohmann::json base = node;
    // Build refuses an entry that still holds "repeat", so the key has to go before the copies are
    // handed to it.
    base.erase("repeat");
    for (int i = 0; i < count; ++i) {
        nlohmann::json copy = base;
        copy["name"] = names[static_cast<std::size_t>(i)];
        if (stepped) {
            if (!copy.contains("rect")) copy["rect"] = nlohmann::json::object();
            if (copy["rect"].is_object())
                copy["rect"]["pos"] = {origin.x + static_cast<float>(i % columns) * step.x,
                                       origin.y + static_cast<float>(i / columns) * step.y};
        }
        repeat.copies.push_back(std::move(copy));
    }
    return repeat;
}

// Builds the entries of one source file. Each template reference gets a Builder of its own, with
// that file's name for error messages and a longer reference list, while top points at the same
// variable through all levels.
struct Builder {
    std::string source;
    std::vector<std::string> templates;  // references being expanded, for cycle detection
    Object** top;                        // the first object made, dropped when the build fails

    // Creates the object for one entry together with everything below it. For a template reference
    // the whole template is built first, and the entry's name, "active" and "rect" are then laid
    // over the result.
    Object* Build(const nlohmann::json& node, Object* parent, const std::string& parentPath) {
        if (!node.is_object()) throw LayoutError(source + ": " + parentPath + ": an object entry must be a JSON object");
        const nlohmann::json* body = &node;
        std::shared_ptr<const Prefab> ref;
        if (node.contains("prefab")) {
            if (!node["prefab"].is_string()) throw LayoutError(source + ": " + parentPath + ": \"prefab\" must be a path");
            const std::string path = node["prefab"];
            // The outermost template is not in the list, since BuildLayout starts with an empty
            // one. A template that names itself is therefore expanded once more and stopped at the
            // second reference, still before the recursion can run away.
            for (const auto& t : templates)
                if (t == path) throw LayoutError(source + ": " + parentPath + ": template \"" + path + "\" refers to itself");
            ref = Resources::LoadPrefab(path);
            if (!ref) throw LayoutError(source + ": " + parentPath + ": missing template \"" + path + "\"");
            body = &ref->Root();
        }
        // The entry's own name wins over that of the template it refers to. The template's root
        // still needs a name that resolves by itself, because it is built on its own first.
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
            // The reference list is passed by copy, so it describes only the chain down to this
            // point. Two siblings may use the same template without being taken for a cycle.
            Builder inner{Resources::FilePath(ref->Path()).value_or(ref->Path()), templates, top};
            inner.templates.push_back(ref->Path());
            o = inner.Build(ref->Root(), parent, parentPath);
            o->SetName(name);
        } else {
            o = Object::Create(name, parent);
            // Only the first object created is recorded. Later ones are made below it, so
            // destroying that one removes the whole partial tree.
            if (!*top) *top = o;
        }
        const std::string where = source + ": " + path;
        for (const auto& [key, value] : node.items()) {
            if (key == "repeat") throw LayoutError(where + ": \"repeat\" only stands in a list of children");
            // A reference may adjust the template's name, state and rectangle but not add
            // components or children. Unknown keys are errors, so a misspelt key cannot pass
            // unnoticed.
            const bool known = key == "name" || key == "prefab" || key == "active" || key == "rect" ||
                               (!ref && (key == "components" || key == "children"));
            if (!known) throw LayoutError(where + ": unknown key \"" + key + "\"");
        }
        // Fixed order: the object's own state, its components, then its children (tree order).
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) throw LayoutError(where + ": \"active\" must be true or false");
            o->SetActive(node["active"].get<bool>());
        }
        if (node.contains("rect")) ReadRect(o->GetRectTransform(), node["rect"], where);
        if (!ref && node.contains("components")) {
            if (!node["components"].is_array()) throw LayoutError(where + ": \"components\" must be a list");
            for (const auto& c : node["components"]) AddComponent(o, c, where);
        }
        if (!ref && node.contains("children")) {
            if (!node["children"].is_array()) throw LayoutError(where + ": \"children\" must be a list");
            for (const auto& c : node["children"]) {
                if (c.is_object() && c.contains("repeat"))
                    BuildCopies(c, o, path);
                else
                    Build(c, o, path);
            }
        }
        return o;
    }

    // Builds each copy of a "repeat" entry under parent, then sets the texts it gives each copy.
    void BuildCopies(const nlohmann::json& node, Object* parent, const std::string& parentPath) {
        // The name is used only for the error location here. A missing one stays empty, and
        // ReadRepeat decides whether that is allowed.
        const std::string stem = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
        const Repeat repeat = ReadRepeat(node, source + ": " + parentPath + "/" + stem);
        for (std::size_t i = 0; i < repeat.copies.size(); ++i) {
            Object* copy = Build(repeat.copies[i], parent, parentPath);
            for (const auto& [path, texts] : repeat.texts) {
                // The texts are set once the copy is complete, because the path may lead to any
                // depth inside it. An empty path means the copy itself.
                Object* target = path.empty() ? copy : copy->Find(path);
                Text* text = target ? target->GetComponent<Text>() : nullptr;
                if (!text)
                    throw LayoutError(source + ": " + copy->Path() + ": repeat.texts: no Text at \"" + path + "\"");
                // This comes after the component's properties were loaded, so it replaces a text
                // given in the layout.
                text->SetText(texts[i]);
            }
        }
    }

    void AddComponent(Object* o, const nlohmann::json& c, const std::string& where) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw LayoutError(where + ": a component needs a \"type\"");
        const std::string type = c["type"];
        std::shared_ptr<Component> comp = ComponentRegistry::Instance().Create(type);
        if (!comp) throw LayoutError(where + ": unknown component \"" + type + "\"");
        nlohmann::json props = c;
        // "type" selects the class and is no property of it, so it is taken out of a copy of the
        // entry before loading.
        props.erase("type");
        Component* raw = comp.get();
        // Attaching comes before loading, so the component already belongs to its object when
        // LoadProperties runs. raw is taken first because comp is empty after the move.
        ObjectAccess::Attach(o, std::move(comp));
        try {
            raw->LoadProperties(props);
        } catch (const std::exception& e) {
            // The readers of single properties know only the key. Rethrowing here adds the file,
            // the object's path and the component type to their message.
            throw LayoutError(where + ": component " + type + ": " + e.what());
        }
    }
};

}  // namespace

// Runs one build between BeginBuild and either EndBuild or AbortBuild. The caller gets a complete
// tree or the exception, never a partial tree.
Object* BuildLayout(const nlohmann::json& layout, Object* parent, const std::string& source) {
    ObjectAccess::BeginBuild();
    Object* root = nullptr;
    try {
        Builder b{source, {}, &root};
        b.Build(layout, parent, parent ? parent->Path() : std::string());
    } catch (...) {
        // The build is closed before the partial tree is destroyed.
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
    // The file's full path is used for error messages; if the file can no longer be found, the
    // template's short path stands in.
    return BuildLayout(prefab->Root(), parent, Resources::FilePath(prefab->Path()).value_or(prefab->Path()));
}

Object* Instantiate(const std::string& prefabPath, Object* parent) {
    auto prefab = Resources::LoadPrefab(prefabPath);
    if (!prefab) throw EngineError("Instantiate: missing template \"" + prefabPath + "\"");
    return Instantiate(prefab, parent);
}

// Writes the object and its subtree in the form Build reads, with the keys that ReadRect and
// AddComponent expect. The result holds no "prefab" or "repeat": what those once expanded to is
// written out in full, with its present state.
nlohmann::json ToLayout(const Object& object) {
    nlohmann::json j;
    j["name"] = object.Name();
    j["active"] = object.ActiveSelf();
    const RectTransform& r = object.GetRectTransform();
    j["rect"] = {{"anchorMin", {r.AnchorMin().x, r.AnchorMin().y}},
                 {"anchorMax", {r.AnchorMax().x, r.AnchorMax().y}},
                 {"pivot", {r.Pivot().x, r.Pivot().y}},
                 {"pos", {r.AnchoredPosition().x, r.AnchoredPosition().y}},
                 {"size", {r.SizeDelta().x, r.SizeDelta().y}},
                 {"scale", {r.LocalScale().x, r.LocalScale().y}}};
    nlohmann::json comps = nlohmann::json::array();
    for (const Component* c : object.Components()) {
        const std::string type = ComponentRegistry::Instance().NameOf(*c);
        // Build can only recreate a component through its registered name, so one without a name
        // stops the copy instead of being dropped silently.
        if (type.empty())
            throw EngineError("Instantiate: " + object.Path() + " holds a component of an unregistered class (" +
                              typeid(*c).name() + ")");
        nlohmann::json props = nlohmann::json::object();
        c->SaveProperties(props);
        // Set after SaveProperties, so the registered name stands even if the component saved a
        // property called "type".
        props["type"] = type;
        comps.push_back(std::move(props));
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < object.ChildCount(); ++i)
        if (!object.GetChild(i)->IsDestroyed()) children.push_back(ToLayout(*object.GetChild(i)));
    j["children"] = std::move(children);
    return j;
}

Object* Instantiate(const Object& original, Object* parent) {
    // The copy is built from the written-out state alone and shares no objects with the original.
    // The original's path stands where a file name would in error messages.
    return BuildLayout(ToLayout(original), parent, "copy of " + original.Path());
}

}  // namespace engine
