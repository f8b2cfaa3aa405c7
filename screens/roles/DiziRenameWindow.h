#pragma once
#include <memory>

#include "engine/Widgets.h"
#include "screens/roles/DiziChildWindow.h"

class Dizi;

// Renames a disciple.
class DiziRenameWindow : public DiziChildWindow {
public:
    // Binds the input, the old name, the backdrop and the submit button; hides.
    void Init() override;
    // Shows the old name, empties the input.
    void Refresh() override;
    // Refuses a blank name, else renames, tells the sheet and the tab, hides and saves.
    void Submit();

private:
    engine::Text* _text = nullptr;
    engine::InputField* _inputField = nullptr;
};
