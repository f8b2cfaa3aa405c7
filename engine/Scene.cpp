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

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.first == name) return true;
    return Resources::FilePath(name).has_value();
}

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

void SceneManager::BuildScene(const std::string& name) {
    for (const auto& s : scenes_)
        if (s.first == name) {
            if (s.second) s.second();
            return;
        }
    auto prefab = Resources::LoadPrefab(name);
    if (!prefab) throw EngineError("LoadScene: unknown scene \"" + name + "\"");
    const nlohmann::json& root = prefab->root();
    const std::string source = Resources::FilePath(name).value_or(name);
    if (root.is_object() && root.contains("roots")) {
        if (!root["roots"].is_array()) throw LayoutError(source + ": \"roots\" must be a list");
        for (const auto& r : root["roots"]) BuildLayout(r, nullptr, source);
    } else {
        BuildLayout(root, nullptr, source);
    }
}

void SceneManager::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) throw EngineError("LoadScene: unknown scene \"" + name + "\"");
    std::vector<Object*> doomed;
    for (const auto& r : roots_)
        if (!r->keptAcrossLoads()) doomed.push_back(r.get());
    for (Object* o : doomed) Object::DestroyImmediate(o);
    active_ = name;
    BuildScene(name);
    ++loadCount_;
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    const std::string name = *pending_;
    pending_.reset();
    LoadSceneNow(name);
}

std::vector<Object*> SceneManager::roots() const {
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

std::vector<Object*> SceneManager::drawOrder() const {
    std::vector<Object*> out = roots();
    std::stable_partition(out.begin(), out.end(), [](Object* r) { return r->GetComponent<Canvas>() == nullptr; });
    return out;
}

Object* SceneManager::FindRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (!r->IsDestroyed() && r->name() == name) return r.get();
    return nullptr;
}

void SceneManager::Clear() {
    const auto all = roots_;
    for (const auto& r : all) Object::DestroyImmediate(r.get());
    roots_.clear();
    pending_.reset();
    active_.clear();
    scenes_.clear();
    loadCount_ = 0;
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    ++Version();
}

void SceneManager::QueueDestroy(Object* object) { destroyQueue_.push_back(object->weak_from_this()); }

void SceneManager::QueueDestroy(Component* component) {
    componentDestroyQueue_.push_back(component->weak_from_this());
}

void SceneManager::FlushDestroyed() {
    // Hooks run by a destroy may queue more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const auto& w : comps)
            if (auto c = w.lock()) ObjectAccess::DestroyComponentNow(c.get());
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& w : objects)
            if (auto o = w.lock()) Object::DestroyImmediate(o.get());
    }
}

void SceneManager::AddRoot(std::shared_ptr<Object> root) { roots_.push_back(std::move(root)); }

std::shared_ptr<Object> SceneManager::TakeRoot(Object* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::shared_ptr<Object> out = *it;
    roots_.erase(it);
    return out;
}

}  // namespace engine
