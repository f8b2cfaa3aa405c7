#pragma once
#include <memory>

#include "core/ModalWindow.h"

class Dizi;

// A child window of the disciple sheet that opens on the disciple (renaming, teaching, insight).
class DiziChildWindow : public ModalWindow {
public:
    // Opens on the disciple.
    virtual void Show(std::shared_ptr<Dizi> dizi) = 0;
    using UIWindow::Show;
};
