#pragma once

#include "screens/roles/ArtLevelUpView.h"

class WuxueRange;

// A level-up view of a martial art whose refresh and level-up button do nothing.
class LevelUpWuxueWindow : public ArtLevelUpView {
public:
    // Finds the texts and both range previews (initialising them), binds the buttons; hides.
    void Init() override;
    // Keeps the art and activates without refreshing.
    void Show(int wuxueId);
    using UIWindow::Show;
    // Does nothing: arts are raised in WuxueLevelUpWindow; this window keeps only its layout and ID.
    void Refresh() {}
    // Does nothing, for the same reason: the button has no operation behind it.
    void LevelUpClick() {}
    int WuxueId() const { return _wuxueId; }

private:
    int _wuxueId = 0;
    WuxueRange* _currentRange = nullptr;
    WuxueRange* _nextRange = nullptr;
};
