/*
 * Keeps the named scenes and the root objects, swaps scenes and carries out queued destruction. A
 * load request only stores a name; ProcessPendingLoad later hands it to LoadSceneNow, which
 * destroys the roots not kept and has BuildScene make the new ones. The root list holds shared
 * pointers, the destroy queues weak ones, so an entry whose object has already gone is skipped.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/Internal.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

namespace engine {

SceneManager& SceneManager::Instance() {
    static SceneManager instance;
    return instance;
}

unsigned& SceneManager::Version() {
    static unsigned version = 1;
    return version;
}

// Registering a name again replaces its builder, so a name occurs at most once in the list.
void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    for (auto& s : _scenes)
        if (s.first == name) {
            s.second = std::move(builder);
            return;
        }
    _scenes.emplace_back(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s.first == name) return true;
    return Resources::FilePath(name).has_value();
}

void SceneManager::LoadScene(const std::string& name) { _pending = name; }

void SceneManager::BuildScene(const std::string& name) {
    for (const auto& s : _scenes)
        if (s.first == name) {
            // An empty builder still counts as a registered scene: it builds nothing and no layout
            // file is tried.
            if (s.second) s.second();
            return;
        }
    auto prefab = Resources::LoadPrefab(name);
    if (!prefab) throw EngineError("LoadScene: unknown scene \"" + name + "\"");
    const nlohmann::json& root = prefab->Root();
    const std::string source = Resources::FilePath(name).value_or(name);
    if (root.is_object() && root.contains("roots")) {
        if (!root["roots"].is_array()) throw LayoutError(source + ": \"roots\" must be a list");
        for (const auto& r : root["roots"]) BuildLayout(r, nullptr, source);
    } else {
        BuildLayout(root, nullptr, source);
    }
}

void SceneManager::LoadSceneNow(const std::string& name) {
    // Checked before anything is destroyed, so an unknown name leaves the current scene standing.
    if (!HasScene(name)) throw EngineError("LoadScene: unknown scene \"" + name + "\"");
    std::vector<Object*> doomed;
    for (const auto& r : _roots)
        if (!r->KeptAcrossLoads()) doomed.push_back(r.get());
    for (Object* o : doomed) Object::DestroyImmediate(o);
    _active = name;
    BuildScene(name);
    ++_loadCount;
}

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    const std::string name = *_pending;
    // Cleared before the load, so a LoadScene call made during the build stays pending instead of
    // being wiped.
    _pending.reset();
    LoadSceneNow(name);
}

std::vector<Object*> SceneManager::Roots() const {
    std::vector<Object*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

std::vector<Object*> SceneManager::DrawOrder() const {
    std::vector<Object*> out = Roots();
    // Stable, so creation order survives within each group: roots A (Canvas), B, C (Canvas), D
    // come out as B, D, A, C.
    std::stable_partition(out.begin(), out.end(), [](Object* r) { return r->GetComponent<Canvas>() == nullptr; });
    return out;
}

Object* SceneManager::FindRoot(const std::string& name) const {
    for (const auto& r : _roots)
        if (!r->IsDestroyed() && r->Name() == name) return r.get();
    return nullptr;
}

void SceneManager::Clear() {
    // The copy keeps each root alive and the loop valid even if destruction edits _roots.
    const auto all = _roots;
    for (const auto& r : all) Object::DestroyImmediate(r.get());
    _roots.clear();
    _pending.reset();
    _active.clear();
    _scenes.clear();
    _loadCount = 0;
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    // The counter moves on rather than restarting, so a reader holding the previous value sees a
    // change.
    ++Version();
}

void SceneManager::QueueDestroy(Object* object) { _destroyQueue.push_back(object->weak_from_this()); }

void SceneManager::QueueDestroy(Component* component) {
    _componentDestroyQueue.push_back(component->weak_from_this());
}

void SceneManager::FlushDestroyed() {
    // Hooks run by a destroy may queue more; keep going until the queues are empty.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        // Taking the whole queue lets hooks append to the member without disturbing this loop;
        // their entries wait for the next round.
        auto comps = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (const auto& w : comps)
            if (auto c = w.lock()) ObjectAccess::DestroyComponentNow(c.get());
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const auto& w : objects)
            if (auto o = w.lock()) Object::DestroyImmediate(o.get());
    }
}

void SceneManager::AddRoot(std::shared_ptr<Object> root) { _roots.push_back(std::move(root)); }

std::shared_ptr<Object> SceneManager::TakeRoot(Object* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [root](const auto& r) { return r.get() == root; });
    if (it == _roots.end()) return nullptr;
    // Copied before the erase drops the list's reference, so the caller receives a live object.
    std::shared_ptr<Object> out = *it;
    _roots.erase(it);
    return out;
}

}  // namespace engine
