#pragma once
#include <memory>

#include "engine/Widgets.h"
#include "screens/roles/DiziWindow.h"
#include "screens/roles/DiziChildWindow.h"

// Raises a disciple's insight one step for an insight fruit and a chance roll.
class DiziWuxingWindow : public DiziChildWindow {
public:
    // Binds the two lines, the backdrop and the raise button; hides.
    void Init() override;
    // The insight line and the fruit line.
    void Refresh() override;
    // One attempt: checks the fruit and the top, spends a fruit, rolls; saves.
    void BtnClick();

private:
    engine::Text* _roleName = nullptr;
    engine::Text* _itemName = nullptr;
};
