#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Object;

// The named scenes and the roots of the object tree. A scene is built by a registered
// builder (code) or, without one, from the layout resource of the same name.
class SceneManager {
public:
    // Builds the roots of a scene; objects it creates without a parent join the new scene.
    using Builder = std::function<void()>;

    static SceneManager& Instance();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;
    // Requests a scene; it is loaded at the end of the current frame (the last request wins).
    void LoadScene(const std::string& name);
    // Loads at once: destroys the roots not kept across loads, then builds the scene and runs
    // the creation hooks. Throws EngineError for an unknown scene.
    void LoadSceneNow(const std::string& name);
    // Runs a pending LoadScene request; the frame loop calls it at its safe point.
    void ProcessPendingLoad();
    bool HasPendingLoad() const { return _pending.has_value(); }
    const std::string& ActiveSceneName() const { return _active; }
    // Number of completed loads.
    int LoadCount() const { return _loadCount; }

    // All roots in creation order.
    std::vector<Object*> Roots() const;
    // Roots in drawing and hit order: plain roots first, then roots with a Canvas (screen overlays),
    // each group in creation order.
    std::vector<Object*> DrawOrder() const;
    Object* FindRoot(const std::string& name) const;
    // Destroys every object, kept ones too, and forgets the pending load (tests, shutdown).
    void Clear();
    // Destroys queued objects and components; the frame loop calls it after Update.
    void FlushDestroyed();

    // Objects and components queued by Destroy.
    void QueueDestroy(Object* object);
    void QueueDestroy(class Component* component);
    // A tree change counter: layout and hit testing rebuild when it moves.
    static unsigned& Version();
    // Marks the layout as needing a pass.
    static void MarkLayoutDirty() { ++Version(); }

private:
    friend class Object;
    SceneManager() = default;
    void AddRoot(std::shared_ptr<Object> root);
    std::shared_ptr<Object> TakeRoot(Object* root);
    void BuildScene(const std::string& name);

    std::vector<std::shared_ptr<Object>> _roots;
    std::vector<std::pair<std::string, Builder>> _scenes;
    std::optional<std::string> _pending;
    std::string _active;
    int _loadCount = 0;
    std::vector<std::weak_ptr<Object>> _destroyQueue;
    std::vector<std::weak_ptr<class Component>> _componentDestroyQueue;
};

}  // namespace engine
