#pragma once
#include <memory>

#include "screens/roles/ArtLevelUpView.h"

class Wuxue;

// A level-up view of an inner art that fills its texts; its level-up button does nothing.
class XinfaLevelUpWindow : public ArtLevelUpView {
public:
    // Finds the texts, binds the buttons; hides.
    void Init() override;
    // Keeps the art, refreshes, activates (stays closed at the top level).
    void Show(std::shared_ptr<Wuxue> wuxue);
    using UIWindow::Show;
    // Title, both effect texts, manual and experience lines; false at the top level.
    bool Refresh();
    // Does nothing: the view only shows what the next level needs; raising happens in the art windows.
    void LevelUpClick() {}

private:
    std::shared_ptr<Wuxue> _wuxue;
};
