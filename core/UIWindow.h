#pragma once
#include "engine/Component.h"

// Base of the windows the registry binds: initialised once, then shows and hides itself.
class UIWindow : public engine::Component {
public:
    // Binds the window's own controls and events; leaves it hidden.
    virtual void Init() {}
    // Shows the window (tabs refresh themselves from the game state here).
    virtual void Show() { GameObject()->SetActive(true); }
    // Hides the window.
    virtual void Hide() { GameObject()->SetActive(false); }
};

// Base of the tab windows: anchored at the top centre, 1080 wide, ScreenHeight() - 150 high.
class NormalWindow : public UIWindow {
public:
    // Lays the tab out; overrides call it first.
    void Init() override;
};
