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

int g_buildDepth = 0;
std::vector<std::weak_ptr<Component>>& PendingAwake() {
    static std::vector<std::weak_ptr<Component>> pending;
    return pending;
}

void Bump() { ++SceneManager::Version(); }


}  // namespace

// ---------------------------------------------------------------- RectTransform

void RectTransform::Changed() { Bump(); }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Changed();
}
void RectTransform::SetLocalScale(Vector3 v) {
    if (localScale_ == v) return;
    localScale_ = v;
    Changed();
}

Rect RectTransform::ParentRect() const {
    if (owner_->parent_) return owner_->parent_->rect_.rect();
    // Roots lie in the screen rectangle; its reference point is the lower-left corner.
    const Rect c = Screen::CanvasRect();
    return {0, 0, c.width, c.height};
}

Vector2 RectTransform::size() const {
    const Rect p = ParentRect();
    return {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    const Rect p = ParentRect();
    Vector2 d = sizeDelta_;
    if (axis == 0)
        d.x = value - p.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = value - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

Rect RectTransform::rect() const {
    if (!owner_->parent_ && owner_->GetComponent<Canvas>()) {
        const Rect c = Screen::CanvasRect();
        return {-0.5f * c.width, -0.5f * c.height, c.width, c.height};
    }
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
    if (!owner_->parent_ && owner_->GetComponent<Canvas>()) {
        const Rect c = Screen::CanvasRect();
        return {c.width * 0.5f, c.height * 0.5f, 0};
    }
    const Rect p = ParentRect();
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + p.width * ax + anchoredPosition_.x, p.y + p.height * ay + anchoredPosition_.y, 0};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    const Vector3 now = localPosition();
    SetAnchoredPosition({anchoredPosition_.x + (v.x - now.x), anchoredPosition_.y + (v.y - now.y)});
}

const RectTransform::Cache& RectTransform::World() const {
    const unsigned version = SceneManager::Version();
    if (cache_.version == version && version != 0) return cache_;
    Vector2 parentPos{0, 0};
    Vector2 parentScale{1, 1};
    if (owner_->parent_) {
        const Cache& pc = owner_->parent_->rect_.World();
        parentPos = pc.pos;
        parentScale = pc.scale;
    }
    const Vector3 lp = localPosition();
    const bool canvas = !owner_->parent_ && owner_->GetComponent<Canvas>();
    const Vector2 ls = canvas ? Vector2{1, 1} : Vector2{localScale_.x, localScale_.y};
    cache_.pos = {parentPos.x + parentScale.x * lp.x, parentPos.y + parentScale.y * lp.y};
    cache_.scale = {parentScale.x * ls.x, parentScale.y * ls.y};
    const Rect r = rect();
    cache_.world = {cache_.pos.x + r.x * cache_.scale.x, cache_.pos.y + r.y * cache_.scale.y,
                    r.width * cache_.scale.x, r.height * cache_.scale.y};
    if (cache_.world.width < 0) {
        cache_.world.x += cache_.world.width;
        cache_.world.width = -cache_.world.width;
    }
    if (cache_.world.height < 0) {
        cache_.world.y += cache_.world.height;
        cache_.world.height = -cache_.world.height;
    }
    cache_.version = version;
    return cache_;
}

Vector3 RectTransform::position() const {
    const Cache& c = World();
    return {c.pos.x, c.pos.y, 0};
}

void RectTransform::SetPosition(Vector3 p) {
    Vector2 parentPos{0, 0};
    Vector2 parentScale{1, 1};
    if (owner_->parent_) {
        const Cache& pc = owner_->parent_->rect_.World();
        parentPos = pc.pos;
        parentScale = pc.scale;
    }
    const float sx = parentScale.x == 0 ? 1 : parentScale.x;
    const float sy = parentScale.y == 0 ? 1 : parentScale.y;
    SetLocalPosition({(p.x - parentPos.x) / sx, (p.y - parentPos.y) / sy, p.z});
}

Vector2 RectTransform::lossyScale() const { return World().scale; }

Rect RectTransform::WorldRect() const { return World().world; }

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Cache& c = World();
    const Vector2 p = Screen::ScreenToCanvas(screenPoint);
    const float sx = c.scale.x == 0 ? 1 : c.scale.x, sy = c.scale.y == 0 ? 1 : c.scale.y;
    return {(p.x - c.pos.x) / sx, (p.y - c.pos.y) / sy};
}

// ---------------------------------------------------------------- Object

Object::Object(Key, std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Components kept alive elsewhere (a frame's hook list) no longer point at a freed object.
    for (auto& c : components_) c->object_ = nullptr;
}

Object* Object::Create(const std::string& name, Object* parent) {
    auto o = std::make_shared<Object>(Key{}, name);
    Object* raw = o.get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        SceneManager::Instance().AddRoot(std::move(o));
    }
    Bump();
    return raw;
}

Object* Object::FindRoot(const std::string& name) { return SceneManager::Instance().FindRoot(name); }

void Object::Destroy(Object* object) {
    if (!object || object->destroyed_ || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    SceneManager::Instance().QueueDestroy(object);
}

void Object::RunDestroyHooks() {
    if (destroyed_) return;
    destroyed_ = true;
    const auto children = children_;
    for (const auto& c : children) c->RunDestroyHooks();
    const auto comps = components_;
    for (const auto& c : comps) {
        if (c->destroyed_) continue;
        if (c->enableState_) {
            c->enableState_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        c->OnDestroy();
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->destroyed_) return;
    std::shared_ptr<Object> keep = object->shared_from_this();
    object->RunDestroyHooks();
    if (Object* p = object->parent_) {
        auto& v = p->children_;
        v.erase(std::remove_if(v.begin(), v.end(), [object](const auto& c) { return c.get() == object; }), v.end());
        object->parent_ = nullptr;
    } else {
        SceneManager::Instance().TakeRoot(object);
    }
    Bump();
}

void Object::SetName(const std::string& name) {
    name_ = name;
    Bump();
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || !kept_)) {
        if (newParent) SetAsLastSibling();
        return;
    }
    if (newParent && newParent->IsChildOf(this))
        throw EngineError("SetParent: " + newParent->Path() + " lies below " + Path());
    const Vector3 world = rect_.position();
    std::shared_ptr<Object> self;
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
        self = *it;
        v.erase(it);
    } else {
        self = SceneManager::Instance().TakeRoot(this);
        if (!self) self = shared_from_this();
    }
    parent_ = newParent;
    if (newParent) {
        kept_ = false;
        newParent->children_.push_back(std::move(self));
    } else {
        SceneManager::Instance().AddRoot(std::move(self));
    }
    Bump();
    if (worldPositionStays) rect_.SetPosition(world);
    RefreshEnabledState(!parent_ || parent_->activeInHierarchy());
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int Object::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = SceneManager::Instance().roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == this) return static_cast<int>(i);
        return 0;
    }
    const auto& v = parent_->children_;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
    std::shared_ptr<Object> self = *it;
    v.erase(it);
    const int n = static_cast<int>(v.size());
    const int at = std::clamp(index, 0, n);
    v.insert(v.begin() + at, std::move(self));
    Bump();
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::IsChildOf(const Object* other) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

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
        for (const auto& c : cur->children_)
            if (!c->destroyed_ && c->name_ == seg) {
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

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Bump();
    RefreshEnabledState(!parent_ || parent_->activeInHierarchy());
}

void Object::RefreshEnabledState(bool parentActive) {
    if (destroyed_ || g_buildDepth > 0) return;
    const bool active = parentActive && activeSelf_;
    const auto comps = components_;
    for (const auto& c : comps) {
        if (c->destroyed_) continue;
        const bool want = active && c->enabled_;
        if (want == c->enableState_) continue;
        c->enableState_ = want;
        if (want)
            c->OnEnable();
        else
            c->OnDisable();
    }
    const auto children = children_;
    for (const auto& ch : children) ch->RefreshEnabledState(active);
}

void Object::DontDestroyOnLoad() {
    if (parent_) SetParent(nullptr, true);
    kept_ = true;
}

void Object::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    Bump();
    if (g_buildDepth > 0) {
        PendingAwake().push_back(component);
        return;
    }
    component->Awake();
    if (!component->destroyed_ && component->enabled_ && activeInHierarchy()) {
        component->enableState_ = true;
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

std::vector<Component*> Object::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

void Object::Collect(std::vector<Object*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeSelf_)) return;
    out.push_back(const_cast<Object*>(this));
    for (const auto& c : children_) c->Collect(out, includeInactive);
}

// ---------------------------------------------------------------- Component

RectTransform& Component::rectTransform() const { return object_->rectTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Bump();
    if (destroyed_ || !object_ || g_buildDepth > 0) return;
    const bool want = enabled && object_->activeInHierarchy();
    if (want == enableState_) return;
    enableState_ = want;
    if (want)
        OnEnable();
    else
        OnDisable();
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && object_ && object_->activeInHierarchy();
}

void Component::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    SceneManager::Instance().QueueDestroy(component);
}

// ---------------------------------------------------------------- ObjectAccess

void ObjectAccess::BeginBuild() { ++g_buildDepth; }

void ObjectAccess::AbortBuild() {
    if (--g_buildDepth == 0) PendingAwake().clear();
}

void ObjectAccess::EndBuild(Object* root) {
    if (--g_buildDepth > 0) return;
    std::vector<std::weak_ptr<Component>> pending;
    pending.swap(PendingAwake());
    for (const auto& w : pending)
        if (auto c = w.lock())
            if (!c->destroyed_) c->Awake();
    if (root && !root->destroyed_) root->RefreshEnabledState(!root->parent_ || root->parent_->activeInHierarchy());
}

void ObjectAccess::CollectActive(std::vector<std::shared_ptr<Component>>& out) {
    std::vector<Object*> objects;
    for (Object* r : SceneManager::Instance().roots()) r->Collect(objects, false);
    for (Object* o : objects)
        for (const auto& c : o->components_)
            if (!c->destroyed_ && c->enabled_) out.push_back(c);
}

void ObjectAccess::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    Object* o = c->object_;
    std::shared_ptr<Component> keep = c->shared_from_this();
    if (c->enableState_) {
        c->enableState_ = false;
        c->OnDisable();
    }
    c->destroyed_ = true;
    c->OnDestroy();
    if (o) {
        auto& v = o->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
    }
    Bump();
}

}  // namespace engine
