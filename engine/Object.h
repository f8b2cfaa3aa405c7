#pragma once
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Types.h"

namespace engine {

class Component;
class Object;
class Painter;

// A weak handle to an object or component: reports whether the target is still alive.
template <typename T>
class Ref {
public:
    Ref() = default;
    // Handle to t (null gives an empty handle).
    Ref(T* t);  // NOLINT(google-explicit-constructor): handles are made from plain pointers everywhere
    // True while the target exists and has not been destroyed.
    bool alive() const { return _ptr && !_weak.expired() && !_ptr->IsDestroyed(); }
    // The target, or null once it is gone.
    T* get() const { return alive() ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return alive(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    std::weak_ptr<const void> _weak;
    T* _ptr = nullptr;
};

// The rectangle of an object, laid out inside its parent's rectangle (roots inside the screen).
// Anchors and pivot are fractions of the parent's and own size; positions are design units.
class RectTransform {
public:
    explicit RectTransform(Object* owner) : _owner(owner) {}

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    // Offset of the pivot from the anchor reference point.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    // Size beyond the anchored span (the whole size when both anchors meet).
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector3 LocalScale() const { return _localScale; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Sets both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetLocalScale(Vector3 v);

    // The actual width and height.
    Vector2 size() const;
    // Sets the width (axis 0) or height (axis 1) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Width / height shortcuts of SetSizeWithCurrentAnchors.
    void SetWidth(float w) { SetSizeWithCurrentAnchors(0, w); }
    void SetHeight(float h) { SetSizeWithCurrentAnchors(1, h); }
    // The own rectangle relative to the pivot (x = -pivot.x * width, ...).
    Rect GetRect() const;
    // The pivot's position in the parent's space (relative to the parent's pivot).
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    // The pivot's position in canvas space (design units, origin lower-left of the screen).
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    // The product of the scales up to the root.
    Vector2 LossyScale() const;
    // The rectangle in canvas space.
    Rect WorldRect() const;
    // A screen point in this rectangle's own space (relative to its pivot, scale undone).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;

private:
    friend class Object;
    // World() and GetRect() as of a scene version; any change to the tree or a rectangle bumps the version.
    struct Cache {
        unsigned version = 0;
        Vector2 pos;
        Vector2 scale{1, 1};
        Rect world;
        unsigned rectVersion = 0;
        Rect rect;
    };
    const Cache& World() const;
    Rect ParentRect() const;
    void Changed();

    Object* _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    mutable Cache _cache;
};

// A named node of the object tree with an ordered list of children and of components.
// Roots belong to the scene manager, children to their parent. Objects are used through plain
// pointers; a Ref tells whether one is still alive.
class Object : public std::enable_shared_from_this<Object> {
public:
    // Makes an active object named name under parent, or a root of the current scene.
    static Object* Create(const std::string& name, Object* parent = nullptr);
    // The first root of that name (active or not), or null.
    static Object* FindRoot(const std::string& name);
    // Destroys at the end of the frame (after every Update); the object stays usable until then.
    static void Destroy(Object* object);
    // Destroys now: children first get their disable and destroy hooks, then the object leaves the tree.
    static void DestroyImmediate(Object* object);

    // Construction goes through Create; the key keeps it private.
    class Key {
        friend class Object;
        friend struct ObjectAccess;
        Key() = default;
    };
    Object(Key, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(const std::string& name);
    // Path from the root, "Canvas/Main/GameLayer".
    std::string Path() const;

    Object* Parent() const { return _parent; }
    // Moves under newParent (null: becomes a root of the current scene), as the last child.
    // With worldPositionStays the canvas position is kept.
    void SetParent(Object* newParent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // The child at index, or null when out of range.
    Object* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // True when this is other or lies below it.
    bool IsChildOf(const Object* other) const;

    // Looks up a descendant by "/"-separated names (inactive ones included); null when absent.
    Object* Find(const std::string& path) const;
    // Like Find, but logs the path and where the search started when it finds nothing.
    Object* FindReported(const std::string& path) const;

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Keeps this root when another scene loads (makes it a root first if it is a child).
    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const { return _kept; }
    bool IsDestroyed() const { return _destroyed; }

    RectTransform& GetRectTransform() { return _rect; }
    const RectTransform& GetRectTransform() const { return _rect; }

    // Creates a component of T, runs its creation hook (and enable hook when active), returns it.
    template <typename T>
    T* AddComponent() {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component by its registered name; throws EngineError for an unknown name.
    Component* AddComponent(const std::string& typeName);
    // The first live component that is a T (base classes match), or null.
    template <typename T>
    T* GetComponent() const;
    // Every live component that is a T, in order.
    template <typename T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or below, in tree order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and below, in tree order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const;
    // All live components in order.
    std::vector<Component*> Components() const;

private:
    friend class Component;
    friend class SceneManager;
    friend class RectTransform;
    friend struct ObjectAccess;
    template <typename T>
    friend class Ref;

    void Attach(std::shared_ptr<Component> component);
    void Collect(std::vector<Object*>& out, bool includeInactive) const;
    void RefreshEnabledState(bool parentActive);
    void RunDestroyHooks();

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::shared_ptr<Object>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform _rect{this};
    bool _activeSelf = true;
    bool _kept = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

// Base of every behaviour and widget attached to an object. Hooks: Awake (inside AddComponent
// or, for a layout, once the whole copy is built), Start (before the first Update), Update(dt)
// (each frame while enabled and active in hierarchy), OnEnable/OnDisable, OnDestroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float dt) { _plainUpdate = true; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Draws this component's part of the frame (widgets only).
    virtual void Draw(Painter& painter) {}
    // The alpha it gives its object and everything below (1: none; a canvas group's own).
    virtual float GroupAlpha() const { return 1.0f; }
    // Whether it clips the drawing of its object's children to the object's rectangle.
    virtual bool ClipsChildren() const { return false; }
    // Whether it paints every pixel of its rectangle with full alpha (under a group alpha of 1).
    virtual bool PaintsOpaque() const { return false; }
    // Seconds until it next needs an Update: 0 while it has work every frame (a tween, a held
    // press, a battle), kNoFrameWork while it has none until input, a task or another component
    // changes something. The frame loop rests while no active component has work. By default a
    // component that overrides Update has work every frame and one that does not has none.
    virtual double FrameWorkDue() const { return _plainUpdate ? kNoFrameWork : 0.0; }
    static constexpr double kNoFrameWork = std::numeric_limits<double>::infinity();
    // Reads the properties of a layout entry (the "type" key is already consumed).
    virtual void LoadProperties(const nlohmann::json& properties) {}
    // Writes the properties that a copy must carry over.
    virtual void SaveProperties(nlohmann::json& properties) const {}

    // The owning object; null only once that object has been freed.
    Object* GameObject() const { return _object; }
    RectTransform& GetRectTransform() const;
    bool Enabled() const { return _enabled; }
    // Switches Update and drawing off or on without deactivating the object.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // Removes this component at the end of the frame.
    static void Destroy(Component* component);

    template <typename T>
    T* GetComponent() const { return _object ? _object->GetComponent<T>() : nullptr; }

private:
    friend class Object;
    friend class SceneManager;
    friend struct ObjectAccess;
    Object* _object = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _enableState = false;  // OnEnable delivered and OnDisable not yet
    bool _destroyed = false;
    bool _plainUpdate = false;  // its Update is this class's own, which does nothing
};

template <typename T>
Ref<T>::Ref(T* t) : _ptr(t) {
    if (t) _weak = std::weak_ptr<const void>(t->shared_from_this());
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& c : _components)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<Object*> all;
    Collect(all, includeInactive);
    for (Object* o : all)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Object*> all;
    Collect(all, includeInactive);
    std::vector<T*> out;
    for (Object* o : all)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->_parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
