#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The sect-name input: checks again, pays, records the sect, saves and announces it.
class CreateMenpaiWindow : public ModalWindow {
public:
    // Finds the input, binds the backdrop and the submit button; hides.
    void Init() override;
    // Puts the default name in the field and activates.
    void Show() override;
    // Founds the sect under the trimmed name, or shows why not.
    void Submit();

private:
    engine::InputField* _inputField = nullptr;
};
