/*
 * Turns queued raw events into widget callbacks, per-frame touches and text entry. Push only
 * stores an event; ProcessEvents ages last frame's touches first and then dispatches the queue in
 * order. Pointer events are hit-tested against a cached list of raycast targets, and the handler
 * is sought from the hit object upwards, while text and keys go to the focused object. It all
 * shares one static State, so presses, drags and hovers carry over from one event to the next.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Internal.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"

namespace engine {

namespace {

// The mouse is pointer -1; it leaves controls only by moving off them.
constexpr int kMouse = -1;

// What one pointer is doing between events. The objects are held as Ref because a handler may
// destroy them before the next event; press and drag can be different objects, as with a button
// inside a draggable list.
struct PointerState {
    PointerEventData data;
    bool down = false;
    bool eligibleForClick = false;
    Ref<Object> press;
    Ref<Object> drag;
    std::vector<Ref<Object>> hovered;  // objects that got an enter event
};

struct TouchState {
    Touch touch;
    bool endPending = false;  // released in the frame it began: reported as ended next frame
};

// The rect is in canvas units and already cut by the enclosing masks. The raw pointer is only good
// for as long as the cached list is, so don't keep entries across scene changes.
struct HitEntry {
    Object* object;
    Rect rect;
};

struct State {
    std::vector<InputEvent> queue;
    std::map<int, PointerState> pointers;
    std::vector<TouchState> touches;
    Vector2 mouse;
    Ref<Object> focus;
    unsigned hitVersion = 0;
    std::vector<HitEntry> hits;  // raycast targets in draw order
    std::vector<std::string> cancelNames;
    std::vector<std::string> submitNames;
};

State& S() {
    static State s;
    return s;
}

template <typename I>
bool HasHandler(const Object* o) {
    for (Component* c : o->Components())
        if (c->Enabled() && dynamic_cast<I*>(c)) return true;
    return false;
}

// The first object from start upwards with an enabled handler of I.
template <typename I>
Object* HandlerOf(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (HasHandler<I>(o)) return o;
    return nullptr;
}

// Calls every enabled handler of I on o.
template <typename I, typename F>
void Execute(Object* o, F&& f) {
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    for (Component* c : o->Components()) {
        if (!c->Enabled() || c->IsDestroyed()) continue;
        if (I* h = dynamic_cast<I*>(c)) f(*h);
    }
}

template <typename I, typename F>
Object* ExecuteHierarchy(Object* start, F&& f) {
    Object* o = HandlerOf<I>(start);
    if (o) Execute<I>(o, f);
    return o;
}

// Appends the targets of a subtree in draw order: the object itself before its children, which are
// drawn over it. An inactive object or a canvas group that doesn't block raycasts drops its whole
// subtree. clip is passed by value, so a mask narrows it for its own descendants and not for its
// siblings.
void Collect(Object* o, Rect clip, bool clipped, std::vector<HitEntry>& out) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->BlocksRaycasts()) return;
    const Rect r = o->GetRectTransform().WorldRect();
    for (const Graphic* g : o->GetComponents<Graphic>())
        if (g->Enabled() && g->RaycastTarget()) {
            out.push_back({o, clipped ? r.Intersect(clip) : r});
            break;
        }
    if (const auto* m = o->GetComponent<RectMask2D>(); m && m->Enabled()) {
        clip = clipped ? r.Intersect(clip) : r;
        clipped = true;
    }
    for (int i = 0; i < o->ChildCount(); ++i) Collect(o->GetChild(i), clip, clipped, out);
}

const std::vector<HitEntry>& Targets() {
    State& s = S();
    // Rebuilt only when the scene version has moved; the returned reference is to the shared list,
    // which a later call may refill.
    if (s.hitVersion != SceneManager::Version()) {
        s.hits.clear();
        for (Object* r : SceneManager::Instance().DrawOrder()) Collect(r, {}, false, s.hits);
        s.hitVersion = SceneManager::Version();
    }
    return s.hits;
}

bool Contains(const Ref<Object>& o, const std::vector<Object*>& chain) {
    return std::find(chain.begin(), chain.end(), o.get()) != chain.end();
}

// Sends exit to hovered objects no longer under the pointer and enter to new ones.
void UpdateHover(PointerState& p, Object* hit) {
    std::vector<Object*> chain;
    // The hit and all its ancestors count as hovered, so moving from a button to the label inside
    // it sends the button no exit.
    for (Object* o = hit; o; o = o->Parent()) chain.push_back(o);
    std::vector<Ref<Object>> keep;
    for (const Ref<Object>& h : p.hovered) {
        if (!h.alive()) continue;
        if (Contains(h, chain)) {
            keep.push_back(h);
        } else {
            Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Object* o = *it;
        const bool known = std::any_of(keep.begin(), keep.end(), [o](const Ref<Object>& r) { return r.get() == o; });
        if (known) continue;
        keep.emplace_back(o);
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
    }
    p.hovered = std::move(keep);
    p.data.pointerEnter = hit;
}

void ExitAll(PointerState& p) {
    const auto hovered = p.hovered;
    p.hovered.clear();
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
        Execute<IPointerExitHandler>(it->get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    p.data.pointerEnter = Ref<Object>();
}

// Null when the focused object is inactive or has no enabled text handler, so typed text is
// dropped although Focused() may still return the object.
ITextInputHandler* FocusHandler() {
    Object* o = S().focus.get();
    if (!o || !o->ActiveInHierarchy()) return nullptr;
    for (Component* c : o->Components())
        if (c->Enabled())
            if (auto* h = dynamic_cast<ITextInputHandler*>(c)) return h;
    return nullptr;
}

TouchState* TouchOf(int id) {
    for (auto& t : S().touches)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

int FingerOf(int pointerId) { return pointerId == kMouse ? 0 : pointerId; }

void PointerDown(const InputEvent& e) {
    State& s = S();
    PointerState& p = s.pointers[e.pointerId];
    Object* hit = Input::Raycast(e.position);
    p.data = PointerEventData{};
    p.data.pointerId = e.pointerId;
    p.data.position = e.position;
    p.data.pressPosition = e.position;
    p.down = true;
    p.eligibleForClick = true;
    UpdateHover(p, hit);
    // A press outside the focused field takes its focus away.
    if (Object* f = s.focus.get(); f && !(hit && hit->IsChildOf(f))) Input::SetFocus(nullptr);
    // The nearest down handler takes the press; without one, the nearest click handler does, so
    // that a release can still be matched to it. Focus was settled before this, so a down handler
    // may call SetFocus and keep the result.
    Object* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    p.press = pressed;
    p.data.pointerPress = pressed;
    p.drag = HandlerOf<IDragHandler>(hit);
    p.data.pointerDrag = p.drag;
    p.data.dragging = false;

    const int finger = FingerOf(e.pointerId);
    if (TouchState* t = TouchOf(finger)) {
        t->touch.phase = TouchPhase::Began;
        t->touch.position = e.position;
        t->touch.deltaPosition = {};
        t->endPending = false;
    } else {
        s.touches.push_back({{finger, e.position, {}, TouchPhase::Began}, false});
    }
}

void PointerMove(const InputEvent& e) {
    State& s = S();
    s.mouse = e.position;
    const int finger = FingerOf(e.pointerId);
    auto it = s.pointers.find(e.pointerId);
    // A finger is known only between its down and its up, so stray moves of others are ignored.
    // The mouse hovers without a press and gets its state on its first move.
    if (it == s.pointers.end()) {
        if (e.pointerId != kMouse) return;
        it = s.pointers.emplace(e.pointerId, PointerState{}).first;
        it->second.data.pointerId = kMouse;
    }
    PointerState& p = it->second;
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    UpdateHover(p, Input::Raycast(e.position));
    if (TouchState* t = TouchOf(finger); t && p.down) {
        // Several moves can arrive in one frame: their deltas add up, and Began is kept so that
        // game code still sees the start.
        t->touch.deltaPosition = t->touch.deltaPosition + p.data.delta;
        t->touch.position = e.position;
        if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
    }
    if (!p.down) return;
    Object* drag = p.drag.get();
    if (!drag) return;
    if (!p.data.dragging) {
        // Measured from the press point, not from the last event, so slow movement adds up too. A
        // move of (6, 8) has length 10 and starts the drag; (6, 7), about 9.2, still waits.
        const Vector2 d = e.position - p.data.pressPosition;
        if (std::sqrt(d.x * d.x + d.y * d.y) < Input::kDragThreshold) return;
        p.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // The drag belongs to another object than the press, as when a list is dragged by a button
        // in it. The button gets its up now and loses the press, so that releasing over it doesn't
        // click.
        if (p.press.get() != drag) {
            Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.eligibleForClick = false;
            p.press = Ref<Object>();
            p.data.pointerPress = Ref<Object>();
        }
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

// Handlers see a fixed order: up, then click, then end of drag, with data.dragging still true
// throughout if a drag was running.
void PointerUp(const InputEvent& e) {
    State& s = S();
    auto it = s.pointers.find(e.pointerId);
    if (it == s.pointers.end() || !it->second.down) return;
    PointerState& p = it->second;
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    Object* pressed = p.press.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // Looked up after the up handler, which may have changed the scene. A click needs the object
    // that took the press to be the nearest click handler under the release point.
    Object* hit = Input::Raycast(e.position);
    Object* clickTarget = HandlerOf<IPointerClickHandler>(hit);
    if (pressed && pressed == clickTarget && p.eligibleForClick) {
        p.data.clickCount = 1;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging)
        Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    p.down = false;
    p.data.dragging = false;
    p.press = Ref<Object>();
    p.drag = Ref<Object>();
    if (e.pointerId != kMouse) {
        ExitAll(p);
        s.pointers.erase(e.pointerId);
    }
    const int finger = FingerOf(e.pointerId);
    if (TouchState* t = TouchOf(finger)) {
        t->touch.position = e.position;
        // A tap that begins and ends in one batch stays Began for this frame; ProcessEvents turns
        // it into Ended in the next and removes it in the one after.
        if (t->touch.phase == TouchPhase::Began)
            t->endPending = true;
        else
            t->touch.phase = TouchPhase::Ended;
    }
}

void Dispatch(const InputEvent& e);

bool Named(const Object* o, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), o->Name()) != names.end();
}

// Whether a click at the button's centre would reach it.
bool Reachable(Object* button) {
    if (!button->ActiveInHierarchy() || !button->GetComponent<Button>()) return false;
    const Vector2 at = Screen::CanvasToScreen(button->GetRectTransform().WorldRect().Center());
    // A label inside the button may take the hit, since the search climbs from it to the button;
    // another target covering the centre makes this false.
    return HandlerOf<IPointerClickHandler>(Input::Raycast(at)) == button;
}

// What a click on the button does, without a pointer.
void Press(Object* button) {
    PointerEventData data;
    data.position = Screen::CanvasToScreen(button->GetRectTransform().WorldRect().Center());
    data.pointerPress = button;
    data.clickCount = 1;
    Execute<IPointerClickHandler>(button, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void PressCancel() {
    const State& s = S();
    if (s.cancelNames.empty()) return;
    // Copied because Reachable raycasts, and that can refill the shared list under these
    // iterators.
    const std::vector<HitEntry> targets = Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        Object* button = HandlerOf<IPointerClickHandler>(it->object);
        if (button && Named(button, s.cancelNames) && Reachable(button)) {
            Press(button);
            return;
        }
    }
}

void PressSubmit(Object* field) {
    const State& s = S();
    // Climbs from the field: first its siblings, then its parent's siblings, and so on, looking at
    // direct children only at each level. A null field presses nothing.
    for (Object* parent = field ? field->Parent() : nullptr; parent; parent = parent->Parent())
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Object* c = parent->GetChild(i);
            if (!c->IsDestroyed() && Named(c, s.submitNames) && Reachable(c)) {
                Press(c);
                return;
            }
        }
}

}  // namespace

void Input::Push(const InputEvent& event) { S().queue.push_back(event); }

void Input::ProcessEvents() {
    State& s = S();
    // Last frame's touches: ended ones go, pending ends are reported now, the rest stand still.
    std::erase_if(s.touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& t : s.touches) {
        t.touch.deltaPosition = {};
        if (t.endPending) {
            t.touch.phase = TouchPhase::Ended;
            t.endPending = false;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    std::vector<InputEvent> events;
    // Events pushed by handlers land in the emptied queue and wait for the next call, so a handler
    // that pushes can't keep this loop running.
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        // Caught per event, so one failing handler doesn't cost the events after it.
        try {
            Dispatch(e);
        } catch (const std::exception& ex) {
            ReportFrameError("input handler", ex);
        }
    }
}

namespace {

void Dispatch(const InputEvent& e) {
    State& s = S();
    {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                s.mouse = e.position;
                PointerDown(e);
                break;
            case InputEvent::Kind::PointerMove: PointerMove(e); break;
            case InputEvent::Kind::PointerUp:
                s.mouse = e.position;
                PointerUp(e);
                break;
            case InputEvent::Kind::Wheel: {
                PointerEventData data;
                data.position = s.mouse;
                data.scrollDelta = e.wheel;
                ExecuteHierarchy<IScrollHandler>(Input::Raycast(s.mouse), [&](IScrollHandler& h) { h.OnScroll(data); });
                break;
            }
            case InputEvent::Kind::Text:
                if (auto* h = FocusHandler()) h->OnTextInput(e.text);
                break;
            case InputEvent::Kind::Editing:
                if (auto* h = FocusHandler()) h->OnTextEditing(e.text);
                break;
            case InputEvent::Kind::KeyDown: {
                // Taken before OnKey, which may drop the focus; PressSubmit still needs the field
                // as its starting point.
                const Ref<Object> field = s.focus;
                if (auto* h = FocusHandler()) {
                    h->OnKey(static_cast<int>(e.key));
                    if (e.key == Key::Enter) PressSubmit(field.get());
                }
                // Runs with or without focus, so a single Escape reaches the field and then a
                // cancel button as well.
                if (e.key == Key::Escape) PressCancel();
                break;
            }
        }
    }
}

}  // namespace

bool Input::HasWork() {
    const State& s = S();
    return !s.queue.empty() || !s.touches.empty();
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)].touch;
}

Vector2 Input::MousePosition() { return S().mouse; }

bool Input::IsPointerOverUI() {
    const Vector2 at = S().touches.empty() ? S().mouse : S().touches.front().touch.position;
    return Raycast(at) != nullptr;
}

std::vector<Object*> Input::RaycastAll(Vector2 screenPoint) {
    const Vector2 p = Screen::ScreenToCanvas(screenPoint);
    const auto& targets = Targets();
    std::vector<Object*> out;
    // From the last drawn backwards, so the topmost comes first. Entries without area, such as
    // those clipped away by a mask, can't be hit.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->rect.Contains(p) && it->rect.width > 0 && it->rect.height > 0) out.push_back(it->object);
    return out;
}

Object* Input::Raycast(Vector2 screenPoint) {
    const Vector2 p = Screen::ScreenToCanvas(screenPoint);
    const auto& targets = Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->rect.Contains(p) && it->rect.width > 0 && it->rect.height > 0) return it->object;
    return nullptr;
}

Object* Input::ClickTargetOf(Object* hit) { return HandlerOf<IPointerClickHandler>(hit); }

Object* Input::Focused() { return S().focus.get(); }

void Input::SetFocus(Object* object) {
    State& s = S();
    if (s.focus.get() == object) return;
    // The old handler is found through s.focus, so this comes before the clearing. Clearing
    // precedes OnFocusLost, so a nested SetFocus(nullptr) returns at once. The new object is
    // stored last and wins over any focus set in that callback.
    ITextInputHandler* old = FocusHandler();
    s.focus = Ref<Object>();
    if (old) old->OnFocusLost();
    s.focus = object;
}

bool Input::WantsTextInput() { return FocusHandler() != nullptr; }

void Input::SetCancelButtonNames(std::vector<std::string> names) { S().cancelNames = std::move(names); }

void Input::SetSubmitButtonNames(std::vector<std::string> names) { S().submitNames = std::move(names); }

// No exit, up or focus-lost callbacks are sent.
void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.pointers.clear();
    s.touches.clear();
    s.focus = Ref<Object>();
    s.hits.clear();
    s.hitVersion = 0;
    s.mouse = {};
}

}  // namespace engine
