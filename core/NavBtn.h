#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Widgets.h"

// One of the six bottom navigation buttons.
class NavBtn : public engine::Component {
public:
    // Keeps the action, finds its image and its child "Text", and makes a press run the action.
    void Init(std::function<void()> action);
    // Image in NavSelected, label white.
    void Selected();
    // Image in DefaultBtn, label in DefaultText.
    void UnSelected();
    // True after Selected, false after UnSelected.
    bool IsSelected() const { return _selected; }

private:
    std::function<void()> _action;
    engine::Image* _image = nullptr;
    engine::Text* _text = nullptr;
    bool _selected = false;
};
