#pragma once
#include <memory>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class Wuxue;

// A level-up view of an inner art that fills its texts; its level-up button does nothing.
class XinfaLevelUpWindow : public ModalWindow {
public:
    // Finds the texts, binds the buttons; hides.
    void Init() override;
    // Keeps the art, refreshes, activates (stays closed at the top level).
    void Show(std::shared_ptr<Wuxue> wuxue);
    using UIWindow::Show;
    // Title, both effect texts, manual and experience lines; false at the top level.
    bool Refresh();
    // Does nothing.
    void LevelUpClick() {}

private:
    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _title = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _nextDesc = nullptr;
    engine::Text* _needMiji = nullptr;
    engine::Text* _needExperience = nullptr;
};
