#pragma once

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// Base of the level-up views of an art: the title, the effects at this level and the next, and
// the manual and experience lines.
class ArtLevelUpView : public ModalWindow {
protected:
    // Finds the five texts; a missing one is a layout error.
    void BindLevelUpTexts();

    engine::Text* _title = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _nextDesc = nullptr;
    engine::Text* _needMiji = nullptr;
    engine::Text* _needExperience = nullptr;
};
