#pragma once
#include <memory>

#include "core/ModalWindow.h"
#include "model/WuxueData.h"

class Wuxue;

// The window that invents an art of a kind or raises an invented art.
class CustomWuxueEditWindow : public ModalWindow {
public:
    // Opens to invent an art of the kind.
    virtual void Show(WuxueType wuxueType) = 0;
    // Opens to raise the hero's invented art.
    virtual void Show(std::shared_ptr<Wuxue> wuxue) = 0;
    using UIWindow::Show;
};
