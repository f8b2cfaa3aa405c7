#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

class Dizi;

// A child window of the disciple sheet that opens on the disciple (renaming, teaching, insight).
class DiziChildWindow : public UIWindow {
public:
    // Opens on the disciple.
    virtual void Show(std::shared_ptr<Dizi> dizi) = 0;
    using UIWindow::Show;
};
