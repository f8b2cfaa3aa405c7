#pragma once
#include <string>

#include "core/WindowTypes.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

// The message box of the dialog layer: stays until the player closes it by its backdrop or close button.
class DialogWindow : public engine::Component {
public:
    // Binds "Content", "Content/Desc", the backdrop "Image" and "Content/CloseBtn"; hides the box.
    void Init();
    // Big: panel 900 and text 600 high; Normal: 600 and 300; then text, alignment, shown.
    void Show(const std::string& content, DialogType dialogType, TextAnchor textAnchor);
    // Hides the box.
    void Hide();

private:
    engine::Text* _content = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    engine::RectTransform* _textRectTransform = nullptr;
};
