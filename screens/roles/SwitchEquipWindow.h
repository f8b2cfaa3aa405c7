#pragma once
#include "core/UIWindow.h"

// An empty sub-window of the equipment loadout; it only ever hides.
class SwitchEquipWindow : public UIWindow {
public:
    // Hides.
    void Init() override { Hide(); }
};
