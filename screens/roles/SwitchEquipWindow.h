#pragma once
#include <any>
#include <memory>

#include "core/UIWindow.h"
#include "engine/Widgets.h"

// An empty sub-window of the equipment loadout; it only ever hides.
class SwitchEquipWindow : public UIWindow {
public:
    // Hides.
    void Init() override { Hide(); }
};
