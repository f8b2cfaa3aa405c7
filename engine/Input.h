#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

// What happened to a pointer, as delivered to widgets.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen point
    Vector2 delta;          // movement since the last event, screen pixels
    Vector2 pressPosition;  // where the press began
    Ref<Object> pointerPress;  // the object that received the press
    Ref<Object> pointerDrag;   // the object that receives the drag
    Ref<Object> pointerEnter;  // the topmost object under the pointer
    bool dragging = false;
    float scrollDelta = 0.0f;  // wheel steps, positive up
    int clickCount = 0;
};

// Pointer handler interfaces; the event goes to the first object, from the hit upwards,
// that has an enabled component implementing the interface.
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
// Text entry for the focused widget (input fields).
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;        // committed text
    virtual void OnTextEditing(const std::string& composition) = 0;  // input-method composition
    virtual void OnKey(int key) = 0;                               // a Key value
    virtual void OnFocusLost() = 0;
};

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger (or the mouse as finger 0) as seen by the frame's game code.
struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen point
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Editing keys delivered to the focused widget.
enum class Key : int { Backspace = 1, Delete = 2, Left = 3, Right = 4, Home = 5, End = 6, Enter = 7, Escape = 8 };

// A raw input event queued by the platform window or the test driver.
struct InputEvent {
    enum class Kind : int { PointerDown = 0, PointerMove = 1, PointerUp = 2, Wheel = 3, Text = 4, Editing = 5, KeyDown = 6 };
    Kind kind = Kind::PointerDown;
    int pointerId = 0;
    Vector2 position;  // screen point
    float wheel = 0.0f;
    std::string text;
    Key key = Key::Enter;
};

// Pointer input, hit testing and text focus. Queued events are processed once per frame.
class Input {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag

    // Queues a raw event for the next frame.
    static void Push(const InputEvent& event);
    // Handles the queued events: touches for this frame, then pointer events to widgets.
    static void ProcessEvents();

    // Whether the next frame has input to handle: queued events, or a touch down or just ended.
    static bool HasWork();
    // Touches of this frame.
    static int TouchCount();
    // The touch at index (0 … TouchCount() - 1); a default touch otherwise.
    static Touch GetTouch(int index);
    // The last pointer position.
    static Vector2 MousePosition();
    // True when the first pointer is over a raycast target.
    static bool IsPointerOverUI();
    // Every raycast target under a screen point, topmost first.
    static std::vector<Object*> RaycastAll(Vector2 screenPoint);
    // The topmost raycast target under a screen point, or null.
    static Object* Raycast(Vector2 screenPoint);
    // The object that would receive a click for a hit (the hit or the ancestor with a click handler).
    static Object* ClickTargetOf(Object* hit);

    // The widget that receives typed text, or null.
    static Object* Focused();
    // Gives the text focus to an object with an ITextInputHandler (null removes it).
    static void SetFocus(Object* object);
    // Whether a text-entry widget wants the platform's text input (and input method) on.
    static bool WantsTextInput();

    // The keyboard's two window keys, bound to buttons by name. Esc presses the topmost button of
    // one of these names that a click could reach (nothing covers it), as a click does; with none
    // it does nothing. It also ends the text entry of a focused field.
    static void SetCancelButtonNames(std::vector<std::string> names);
    // Enter in a focused field ends its entry, then presses the nearest button of one of these
    // names beside the field or beside one of its parents, if a click could reach it.
    static void SetSubmitButtonNames(std::vector<std::string> names);

    // Forgets touches, presses and focus (tests); the button names stay.
    static void Reset();
};

}  // namespace engine
