#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The menu's version history window.
class LogWindow : public ModalWindow {
public:
    // Binds the text, makes the close button and the backdrop hide the window, hides it.
    void Init() override;
    // Sets the text to the version history (newest first) and shows the window.
    void Show() override;

private:
    engine::Text* _log = nullptr;
};
