#pragma once
#include <string>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class CodeWindow;

// The reward list of a redeemed gift code.
class GiftWindow : public ModalWindow {
public:
    // Keeps the owner, finds the text, binds the close buttons to Close; hides.
    void Init(CodeWindow* codeWindow);
    // Shows the reward lines and activates.
    void Show(const std::string& content);
    // Hides the input window, then itself.
    void Close();

private:
    engine::Text* _desc = nullptr;
    CodeWindow* _codeWindow = nullptr;
};
