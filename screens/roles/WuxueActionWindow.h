#pragma once
#include <memory>

#include "core/ModalWindow.h"

class Role;
class Wuxue;

// A child window of the detail pop-up that opens on one art of one role (level-up, teaching).
class WuxueActionWindow : public ModalWindow {
public:
    // Opens on the role's art.
    virtual void Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) = 0;
    using UIWindow::Show;
};
