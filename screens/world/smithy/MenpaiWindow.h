#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "screens/world/smithy/JuexingWindow.h"
#include "screens/world/smithy/SwitchTalentWindow.h"

// The sect hub: name, leader and disciples, and the sect's own arts, awakening and talent slots.
class MenpaiWindow : public ModalWindow {
public:
    // Finds its texts, binds its buttons, sets up the child windows; hides.
    void Init() override;
    // Fills the name and the leader and disciple line, then activates.
    void Show() override;
    // Finds the child windows and initialises each ("CreateWuxueMainWindow" only when placed).
    void LoadWindows();
    // The sect's own techniques and inner arts (while the hub holds that window).
    void WuxueShow();
    void XinfaShow();
    void Juexing();
    void Qiehuan();
    // Renaming a sect is not offered: the button changes nothing.
    void Gaiming();

    JuexingWindow* GetJuexingWindow() const { return _juexingWindow; }
    SwitchTalentWindow* GetSwitchTalentWindow() const { return _switchTalentWindow; }

private:
    engine::Text* _menpaiName = nullptr;
    engine::Text* _menpaiDesc = nullptr;
    UIWindow* _wuxueWindow = nullptr;
    JuexingWindow* _juexingWindow = nullptr;
    SwitchTalentWindow* _switchTalentWindow = nullptr;
};
