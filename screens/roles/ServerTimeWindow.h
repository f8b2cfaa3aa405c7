#pragma once
#include "core/ModalWindow.h"

// A sub-window that opens with the server's current time in Unix seconds (the daily rewards).
class ServerTimeWindow : public ModalWindow {
public:
    // Opens on the server's time.
    virtual void Show(int time) = 0;
    using UIWindow::Show;
};
