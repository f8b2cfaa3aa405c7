/*
 * Gives views a way to reach child objects by path and to attach callbacks to them. Button clicks
 * go straight to the child's button, while the five pointer events pass through one helper that
 * differs only in the event kind. A path that leads nowhere produces a log warning and drops the
 * callback, so a wrong name does not stop the view.
 */
#include "core/UICtrl.h"

#include "engine/Log.h"
#include "engine/Widgets.h"

namespace {

// Appends an entry for kind to the relay of the child at viewName (a relay is added when the child has none).
void AddTrigger(const UICtrl& ctrl, const std::string& viewName, engine::EventTriggerType kind,
                std::function<void(engine::PointerEventData&)> callback) {
    engine::Object* node = ctrl.ViewNode(viewName);
    if (!node) {
        engine::Debug::LogWarning("UI_manager add_event_trigger: no view \"" + viewName + "\"");
        return;
    }
    auto* trigger = node->GetComponent<engine::EventTrigger>();
    // The relay is created on first need and then shared: begin-drag, drag and end-drag callbacks
    // on one child end up on the same component.
    if (!trigger) trigger = node->AddComponent<engine::EventTrigger>();
    trigger->AddListener(kind, std::move(callback));
}

}  // namespace

// The RectTransform field is null until this has run, so an override that uses the field has to
// call this version first.
void UICtrl::Init() { RectTransform = &GetRectTransform(); }

void UICtrl::Show() { GameObject()->SetActive(true); }

void UICtrl::Hide() { GameObject()->SetActive(false); }

engine::Object* UICtrl::ViewNode(const std::string& viewName) const { return GameObject()->Find(viewName); }

void UICtrl::AddButtonListener(const std::string& viewName, std::function<void()> onclick) {
    auto* button = View<engine::Button>(viewName);
    // View gives null both for a missing child and for a child without a button, so the warning
    // covers either case.
    if (!button) {
        engine::Debug::LogWarning("UI_manager add_button_listener: not Button Component!");
        return;
    }
    button->onClick.AddListener(std::move(onclick));
}

void UICtrl::AddEventTriggerPointDown(const std::string& viewName,
                                      std::function<void(engine::PointerEventData&)> callback) {
    AddTrigger(*this, viewName, engine::EventTriggerType::PointerDown, std::move(callback));
}

void UICtrl::AddEventTriggerDrag(const std::string& viewName, std::function<void(engine::PointerEventData&)> callback) {
    AddTrigger(*this, viewName, engine::EventTriggerType::Drag, std::move(callback));
}

void UICtrl::AddEventTriggerEndDrag(const std::string& viewName,
                                    std::function<void(engine::PointerEventData&)> callback) {
    AddTrigger(*this, viewName, engine::EventTriggerType::EndDrag, std::move(callback));
}

void UICtrl::AddEventTriggerBeginDrag(const std::string& viewName,
                                      std::function<void(engine::PointerEventData&)> callback) {
    AddTrigger(*this, viewName, engine::EventTriggerType::BeginDrag, std::move(callback));
}

void UICtrl::AddEventTriggerPointClick(const std::string& viewName,
                                       std::function<void(engine::PointerEventData&)> callback) {
    AddTrigger(*this, viewName, engine::EventTriggerType::PointerClick, std::move(callback));
}
