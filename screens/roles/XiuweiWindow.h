#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The cultivation panel: one line per martial-art kind.
class XiuweiWindow : public ModalWindow {
public:
    // Binds the eight texts and both close buttons; hides.
    void Init() override;
    // Fills the eight lines, then activates.
    void Show() override;

private:
    engine::Text* _texts[8] = {};
};
