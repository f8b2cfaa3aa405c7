#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"

// Base component of views: lookups of child controls and wiring of buttons and pointer events.
class UICtrl : public engine::Component {
public:
    // Stores its own rectangle.
    virtual void Init();
    // Activates its object.
    virtual void Show();
    // Deactivates its object.
    virtual void Hide();

    // The object at the child path viewName, or null.
    engine::Object* ViewNode(const std::string& viewName) const;
    // The T on the child at viewName, or null.
    template <typename T>
    T* View(const std::string& viewName) const {
        engine::Object* node = ViewNode(viewName);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Adds onclick to the button at viewName; logs a warning when the child has no button.
    void AddButtonListener(const std::string& viewName, std::function<void()> onclick);
    // Appends a pointer-down entry with callback to the child's event relay.
    void AddEventTriggerPointDown(const std::string& viewName, std::function<void(engine::PointerEventData&)> callback);
    // Appends a drag entry.
    void AddEventTriggerDrag(const std::string& viewName, std::function<void(engine::PointerEventData&)> callback);
    // Appends an end-of-drag entry.
    void AddEventTriggerEndDrag(const std::string& viewName, std::function<void(engine::PointerEventData&)> callback);
    // Appends a start-of-drag entry.
    void AddEventTriggerBeginDrag(const std::string& viewName,
                                  std::function<void(engine::PointerEventData&)> callback);
    // Appends a pointer-click entry.
    void AddEventTriggerPointClick(const std::string& viewName,
                                   std::function<void(engine::PointerEventData&)> callback);

    engine::RectTransform* RectTransform = nullptr;  // own rectangle, set by Init
};
