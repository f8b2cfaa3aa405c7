#pragma once
#include <memory>

#include "core/UIWindow.h"

class Dizi;

// A child window of the disciple sheet that opens on the disciple (renaming, teaching, insight).
class DiziChildWindow : public UIWindow {
public:
    // Opens on the disciple.
    virtual void Show(std::shared_ptr<Dizi> dizi) = 0;
    using UIWindow::Show;
};
