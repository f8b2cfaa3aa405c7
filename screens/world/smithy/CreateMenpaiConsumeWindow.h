#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The founding-cost dialog of the world tab: what a sect costs against what the player holds.
class CreateMenpaiConsumeWindow : public ModalWindow {
public:
    // Finds the cost text, binds the close buttons and the found button; hides.
    void Init() override;
    // Fills the cost text and activates.
    void Show() override;
    // Checks reputation then silver; opens the name input when both suffice. Pays nothing.
    void CreateMenpaiClick();

private:
    engine::Text* _desc = nullptr;
};
