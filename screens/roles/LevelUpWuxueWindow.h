#pragma once

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class WuxueRange;

// A level-up view of a martial art whose refresh and level-up button do nothing.
class LevelUpWuxueWindow : public ModalWindow {
public:
    // Finds the texts and both range previews (initialising them), binds the buttons; hides.
    void Init() override;
    // Keeps the art and activates without refreshing.
    void Show(int wuxueId);
    using UIWindow::Show;
    // Does nothing.
    void Refresh() {}
    // Does nothing.
    void LevelUpClick() {}
    int wuxueId() const { return _wuxueId; }

private:
    int _wuxueId = 0;
    engine::Text* _title = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _nextDesc = nullptr;
    engine::Text* _needMiji = nullptr;
    engine::Text* _needExperience = nullptr;
    WuxueRange* _currentRange = nullptr;
    WuxueRange* _nextRange = nullptr;
};
