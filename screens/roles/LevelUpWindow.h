#pragma once
#include <memory>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/GameManager.h"

class Role;

// The player's level-up panel of the character tab: the next level and the experience it needs.
class LevelUpWindow : public ModalWindow {
public:
    // Binds the texts and buttons; hides the window.
    void Init() override;
    // Refreshes (which hides it again at the top level), then activates.
    void Show() override;
    // Raises the player one level after the precheck, announces it and saves.
    void LevelUp();

private:
    void Refresh();

    engine::Text* _title = nullptr;
    engine::Text* _experience = nullptr;
};
