/*
 * Implements the object tree: rectangle layout, parenting, activation, component hooks and
 * destruction. Changes to the tree or to a rectangle bump the scene version, and rectangles cache
 * their results against it, so a change without a bump would leave stale geometry. Parents share
 * ownership of their children, while the links upward are plain pointers. While a build is open,
 * Awake and the enable hooks are held back; the outermost EndBuild then runs them for the finished
 * copy.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/EngineError.h"
#include "engine/Internal.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"

namespace engine {

namespace {

// Counts nested builds. Above zero, Attach queues its Awake and state changes deliver no enable or
// disable hooks.
int g_buildDepth = 0;
// Held weakly, so a component freed before the build ends is skipped and not kept alive by the
// queue.
std::vector<std::weak_ptr<Component>>& PendingAwake() {
    static std::vector<std::weak_ptr<Component>> pending;
    return pending;
}

void Bump() { ++SceneManager::Version(); }

// Sets `field` to `value`; true when that changed it.
template <typename T>
bool Replace(T& field, const T& value) {
    // An equal value causes no version bump, so setting the same layout again leaves the cached
    // rectangles valid.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- RectTransform

void RectTransform::Changed() { Bump(); }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Replace(_anchorMin, v)) Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (Replace(_anchorMax, v)) Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
    if (Replace(_pivot, v)) Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (Replace(_anchoredPosition, v)) Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (Replace(_sizeDelta, v)) Changed();
}
void RectTransform::SetLocalScale(Vector3 v) {
    if (Replace(_localScale, v)) Changed();
}

Rect RectTransform::ParentRect() const {
    if (_owner->_parent) return _owner->_parent->_rect.GetRect();
    // Roots lie in the screen rectangle; its reference point is the lower-left corner.
    const Rect c = Screen::CanvasRect();
    return {0, 0, c.width, c.height};
}

// Adds the size delta to the span between the anchors. With a parent 800 wide, anchors at 0.25 and
// 0.75 and a delta of -20, the width is 800 * 0.5 - 20 = 380.
Vector2 RectTransform::size() const {
    const Rect p = ParentRect();
    return {p.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            p.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

// Solves size() for the delta. For a width of 300 under a parent 800 wide with anchors at 0 and
// 0.5, the delta becomes 300 - 400 = -100. Any axis other than 0 means height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    const Rect p = ParentRect();
    Vector2 d = _sizeDelta;
    if (axis == 0)
        d.x = value - p.width * (_anchorMax.x - _anchorMin.x);
    else
        d.y = value - p.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

Rect RectTransform::GetRect() const {
    // A rectangle depends on every parent's, so it is kept until the scene changes.
    const unsigned version = SceneManager::Version();
    // Version 0 is no hit, because a cache that was never filled also holds 0.
    if (_cache.rectVersion == version && version != 0) return _cache.rect;
    // A root with a canvas covers the whole canvas whatever its anchors, pivot and size delta say,
    // with its origin in the middle: a canvas of 800 by 600 gives {-400, -300, 800, 600}.
    if (!_owner->_parent && _owner->GetComponent<Canvas>()) {
        const Rect c = Screen::CanvasRect();
        _cache.rect = {-0.5f * c.width, -0.5f * c.height, c.width, c.height};
    } else {
        const Vector2 s = size();
        _cache.rect = {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
    }
    _cache.rectVersion = version;
    return _cache.rect;
}

Vector3 RectTransform::LocalPosition() const {
    if (!_owner->_parent && _owner->GetComponent<Canvas>()) {
        const Rect c = Screen::CanvasRect();
        return {c.width * 0.5f, c.height * 0.5f, 0};
    }
    const Rect p = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction. With anchors at 0 and
    // 0.5 and a pivot of 0.5, ax is 0.25; in a parent with x -400 and width 800 that is -200, to
    // which the anchored position is added.
    const float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    const float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {p.x + p.width * ax + _anchoredPosition.x, p.y + p.height * ay + _anchoredPosition.y, 0};
}

// Moves the anchored position by the distance still missing, so anchors and pivot stay as they
// are. The z value is ignored.
void RectTransform::SetLocalPosition(Vector3 v) {
    const Vector3 now = LocalPosition();
    SetAnchoredPosition({_anchoredPosition.x + (v.x - now.x), _anchoredPosition.y + (v.y - now.y)});
}

// Resolves the ancestors first, then combines their position and scale with the own ones. Each
// ancestor keeps its own result, so siblings asked at the same version do not repeat the walk. The
// reference points into this object's cache and its content changes when that is refilled.
const RectTransform::Cache& RectTransform::World() const {
    const unsigned version = SceneManager::Version();
    if (_cache.version == version && version != 0) return _cache;
    Vector2 parentPos{0, 0};
    Vector2 parentScale{1, 1};
    if (_owner->_parent) {
        const Cache& pc = _owner->_parent->_rect.World();
        parentPos = pc.pos;
        parentScale = pc.scale;
    }
    const Vector3 lp = LocalPosition();
    const bool canvas = !_owner->_parent && _owner->GetComponent<Canvas>();
    const Vector2 ls = canvas ? Vector2{1, 1} : Vector2{_localScale.x, _localScale.y};
    _cache.pos = {parentPos.x + parentScale.x * lp.x, parentPos.y + parentScale.y * lp.y};
    _cache.scale = {parentScale.x * ls.x, parentScale.y * ls.y};
    const Rect r = GetRect();
    _cache.world = {_cache.pos.x + r.x * _cache.scale.x, _cache.pos.y + r.y * _cache.scale.y,
                    r.width * _cache.scale.x, r.height * _cache.scale.y};
    // A negative scale gives a negative extent. Moving the corner keeps x and y at the lower-left:
    // x 50 with width -30 becomes x 20 with width 30.
    if (_cache.world.width < 0) {
        _cache.world.x += _cache.world.width;
        _cache.world.width = -_cache.world.width;
    }
    if (_cache.world.height < 0) {
        _cache.world.y += _cache.world.height;
        _cache.world.height = -_cache.world.height;
    }
    _cache.version = version;
    return _cache;
}

Vector3 RectTransform::Position() const {
    const Cache& c = World();
    return {c.pos.x, c.pos.y, 0};
}

// Undoes the parent's part of World(): under a parent at 100 with scale 2, a target of 150 becomes
// the local position (150 - 100) / 2 = 25.
void RectTransform::SetPosition(Vector3 p) {
    Vector2 parentPos{0, 0};
    Vector2 parentScale{1, 1};
    if (_owner->_parent) {
        const Cache& pc = _owner->_parent->_rect.World();
        parentPos = pc.pos;
        parentScale = pc.scale;
    }
    // A scale of zero cannot be undone; dividing by 1 instead keeps infinities and NaN out of the
    // layout.
    const float sx = parentScale.x == 0 ? 1 : parentScale.x;
    const float sy = parentScale.y == 0 ? 1 : parentScale.y;
    SetLocalPosition({(p.x - parentPos.x) / sx, (p.y - parentPos.y) / sy, p.z});
}

Vector2 RectTransform::LossyScale() const { return World().scale; }

Rect RectTransform::WorldRect() const { return World().world; }

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Cache& c = World();
    const Vector2 p = Screen::ScreenToCanvas(screenPoint);
    const float sx = c.scale.x == 0 ? 1 : c.scale.x, sy = c.scale.y == 0 ? 1 : c.scale.y;
    return {(p.x - c.pos.x) / sx, (p.y - c.pos.y) / sy};
}

// ---------------------------------------------------------------- Object

Object::Object(Key, std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // Components kept alive elsewhere (a frame's hook list) no longer point at a freed object.
    for (auto& c : _components) c->_object = nullptr;
}

Object* Object::Create(const std::string& name, Object* parent) {
    auto o = std::make_shared<Object>(Key{}, name);
    // Taken before the move below empties o; from then on the tree owns the object.
    Object* raw = o.get();
    if (parent) {
        o->_parent = parent;
        parent->_children.push_back(std::move(o));
    } else {
        SceneManager::Instance().AddRoot(std::move(o));
    }
    Bump();
    return raw;
}

Object* Object::FindRoot(const std::string& name) { return SceneManager::Instance().FindRoot(name); }

void Object::Destroy(Object* object) {
    // The queued flag keeps a second call from queueing the object again. _destroyed stays false
    // until the hooks run, so a Ref still reports the object as alive.
    if (!object || object->_destroyed || object->_destroyQueued) return;
    object->_destroyQueued = true;
    SceneManager::Instance().QueueDestroy(object);
}

void Object::RunDestroyHooks() {
    if (_destroyed) return;
    // Set before any hook runs, so a hook that destroys this object again returns at once.
    _destroyed = true;
    // Iterates over copies, here and for the components, because a hook may change the lists.
    // Children finish before the object's own components.
    const auto children = _children;
    for (const auto& c : children) c->RunDestroyHooks();
    const auto comps = _components;
    for (const auto& c : comps) {
        if (c->_destroyed) continue;
        // Only a component whose OnEnable was delivered gets OnDisable, which keeps the two
        // paired.
        if (c->_enableState) {
            c->_enableState = false;
            c->OnDisable();
        }
        c->_destroyed = true;
        c->OnDestroy();
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->_destroyed) return;
    // Keeps the object alive after its owner lets go of it, since it is still used below.
    std::shared_ptr<Object> keep = object->shared_from_this();
    // The hooks run while the object is still linked to its parent, so they can still walk up the
    // tree.
    object->RunDestroyHooks();
    if (Object* p = object->_parent) {
        auto& v = p->_children;
        v.erase(std::remove_if(v.begin(), v.end(), [object](const auto& c) { return c.get() == object; }), v.end());
        object->_parent = nullptr;
    } else {
        SceneManager::Instance().TakeRoot(object);
    }
    Bump();
}

void Object::SetName(const std::string& name) {
    _name = name;
    Bump();
}

std::string Object::Path() const {
    std::string path = _name;
    for (const Object* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
    return path;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    // With an unchanged parent only the sibling order changes. A kept root that is given null goes
    // through the full move instead.
    if (newParent == _parent && (newParent || !_kept)) {
        if (newParent) SetAsLastSibling();
        return;
    }
    // IsChildOf also counts the object itself, so this refuses self-parenting too. A loop would
    // make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this))
        throw EngineError("SetParent: " + newParent->Path() + " lies below " + Path());
    // Read before the links change, because afterwards the position would be worked out under the
    // new parent.
    const Vector3 world = _rect.Position();
    // Holds ownership between leaving the old list and entering the new one; without it the erase
    // could free this object.
    std::shared_ptr<Object> self;
    if (_parent) {
        auto& v = _parent->_children;
        auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
        self = *it;
        v.erase(it);
    } else {
        self = SceneManager::Instance().TakeRoot(this);
        if (!self) self = shared_from_this();
    }
    _parent = newParent;
    if (newParent) {
        _kept = false;
        newParent->_children.push_back(std::move(self));
    } else {
        SceneManager::Instance().AddRoot(std::move(self));
    }
    Bump();
    if (worldPositionStays) _rect.SetPosition(world);
    // Comes last, so hooks find the object in its new place. Moving between two active parents
    // triggers none.
    RefreshEnabledState(!_parent || _parent->ActiveInHierarchy());
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

int Object::GetSiblingIndex() const {
    if (!_parent) {
        const auto roots = SceneManager::Instance().Roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == this) return static_cast<int>(i);
        return 0;
    }
    const auto& v = _parent->_children;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& v = _parent->_children;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
    std::shared_ptr<Object> self = *it;
    v.erase(it);
    const int n = static_cast<int>(v.size());
    // The count is taken after removal, so n is the last place: among three siblings, index 5
    // becomes 2. SetAsLastSibling relies on this with its huge index.
    const int at = std::clamp(index, 0, n);
    v.insert(v.begin() + at, std::move(self));
    Bump();
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::IsChildOf(const Object* other) const {
    for (const Object* o = this; o; o = o->_parent)
        if (o == other) return true;
    return false;
}

// Follows one name at a time and takes the first live child that matches, without backtracking:
// "A/B" gives null if the first A has no B, even when a second A has one. Empty segments are
// skipped, so "/A//B" equals "A/B" and an empty path returns this object.
Object* Object::Find(const std::string& path) const {
    const Object* cur = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string seg = path.substr(start, end - start);
        start = end + 1;
        if (seg.empty()) {
            if (end == path.size()) break;
            continue;
        }
        const Object* next = nullptr;
        for (const auto& c : cur->_children)
            if (!c->_destroyed && c->_name == seg) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (end == path.size()) break;
    }
    return const_cast<Object*>(cur);
}

Object* Object::FindReported(const std::string& path) const {
    Object* o = Find(path);
    if (!o) Debug::LogWarning("Find: no object \"" + path + "\" under \"" + Path() + "\"");
    return o;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Bump();
    // Below an inactive ancestor the flag is stored, but the effective state stays off and no hook
    // is due.
    RefreshEnabledState(!_parent || _parent->ActiveInHierarchy());
}

// Walks down the subtree and compares the state each component should have with the one last
// delivered, calling a hook only where they differ. The caller must pass whether the whole chain
// above is active, since only the own flag is checked here.
void Object::RefreshEnabledState(bool parentActive) {
    if (_destroyed || g_buildDepth > 0) return;
    const bool active = parentActive && _activeSelf;
    // A copy, because OnEnable or OnDisable may add or remove components.
    const auto comps = _components;
    for (const auto& c : comps) {
        if (c->_destroyed) continue;
        const bool want = active && c->_enabled;
        if (want == c->_enableState) continue;
        // Stored before the hook, so a SetEnabled or SetActive made inside it compares against the
        // new state.
        c->_enableState = want;
        if (want)
            c->OnEnable();
        else
            c->OnDisable();
    }
    const auto children = _children;
    for (const auto& ch : children) ch->RefreshEnabledState(active);
}

void Object::DontDestroyOnLoad() {
    // A child becomes a root but keeps its canvas position.
    if (_parent) SetParent(nullptr, true);
    _kept = true;
}

void Object::Attach(std::shared_ptr<Component> component) {
    component->_object = this;
    _components.push_back(component);
    Bump();
    if (g_buildDepth > 0) {
        // Awake waits until the whole copy stands, so it can find siblings and children that are
        // not built yet.
        PendingAwake().push_back(component);
        return;
    }
    component->Awake();
    // Checked after Awake, which may itself have destroyed or disabled the component or
    // deactivated the object.
    if (!component->_destroyed && component->_enabled && ActiveInHierarchy()) {
        component->_enableState = true;
        component->OnEnable();
    }
}

Component* Object::AddComponent(const std::string& typeName) {
    std::shared_ptr<Component> c = ComponentRegistry::Instance().Create(typeName);
    if (!c) throw EngineError("AddComponent: unknown component \"" + typeName + "\" on " + Path());
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> out;
    for (const auto& c : _components)
        if (!c->_destroyed) out.push_back(c.get());
    return out;
}

// Lists an object before its children, in sibling order. Without includeInactive, an inactive
// object cuts off its whole subtree; ancestors of the starting object are not looked at.
void Object::Collect(std::vector<Object*>& out, bool includeInactive) const {
    if (_destroyed || (!includeInactive && !_activeSelf)) return;
    out.push_back(const_cast<Object*>(this));
    for (const auto& c : _children) c->Collect(out, includeInactive);
}

// ---------------------------------------------------------------- Component

RectTransform& Component::GetRectTransform() const { return _object->GetRectTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Bump();
    // During a build only the flag is stored; EndBuild later delivers the hook that follows from
    // it.
    if (_destroyed || !_object || g_buildDepth > 0) return;
    const bool want = enabled && _object->ActiveInHierarchy();
    if (want == _enableState) return;
    _enableState = want;
    if (want)
        OnEnable();
    else
        OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return !_destroyed && _enabled && _object && _object->ActiveInHierarchy();
}

void Component::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    SceneManager::Instance().QueueDestroy(component);
}

// ---------------------------------------------------------------- ObjectAccess

void ObjectAccess::BeginBuild() { ++g_buildDepth; }

// Clears the queue only when the outermost build is aborted, because an enclosing build still
// needs its own entries. Entries of an aborted inner build whose components were freed are passed
// over in EndBuild.
void ObjectAccess::AbortBuild() {
    if (--g_buildDepth == 0) PendingAwake().clear();
}

void ObjectAccess::EndBuild(Object* root) {
    if (--g_buildDepth > 0) return;
    std::vector<std::weak_ptr<Component>> pending;
    // Swapped out before the loop, because an Awake may open a build of its own, which would
    // change the shared queue during the iteration.
    pending.swap(PendingAwake());
    for (const auto& w : pending)
        if (auto c = w.lock())
            if (!c->_destroyed) c->Awake();
    // Enable hooks start only after the queued Awakes are done, so an OnEnable can rely on other
    // components of the copy being awake.
    if (root && !root->_destroyed) root->RefreshEnabledState(!root->_parent || root->_parent->ActiveInHierarchy());
}

// Hands out shared pointers, so a component destroyed while the list is worked through is not
// freed under the caller. It is then marked destroyed, which the caller can test.
void ObjectAccess::CollectActive(std::vector<std::shared_ptr<Component>>& out) {
    std::vector<Object*> objects;
    for (Object* r : SceneManager::Instance().Roots()) r->Collect(objects, false);
    for (Object* o : objects)
        for (const auto& c : o->_components)
            if (!c->_destroyed && c->_enabled) out.push_back(c);
}

void ObjectAccess::DestroyComponentNow(Component* c) {
    if (!c || c->_destroyed) return;
    Object* o = c->_object;
    // The erase below may drop the last other owner, so this keeps the component valid until the
    // end.
    std::shared_ptr<Component> keep = c->shared_from_this();
    if (c->_enableState) {
        c->_enableState = false;
        c->OnDisable();
    }
    // Set between the two hooks: OnDisable still sees a live component, and a repeated call from
    // OnDestroy returns at once.
    c->_destroyed = true;
    c->OnDestroy();
    if (o) {
        auto& v = o->_components;
        v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
    }
    Bump();
}

}  // namespace engine
