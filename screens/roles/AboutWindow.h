#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The about panel: version and the account's open ID.
class AboutWindow : public ModalWindow {
public:
    // Binds the texts and both close buttons; hides.
    void Init() override;
    // Fills the version and the UID, then activates.
    void Show() override;

private:
    engine::Text* _version = nullptr;
    engine::Text* _uID = nullptr;
};
