#pragma once
#include <memory>

#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

class Wuxue;

// The hero's own copy of an invented art (an inner art among the inner arts), or null.
std::shared_ptr<Wuxue> HeroWuxueCopy(int wuxueId);

// One invented art: its type tag and name, level-up and forget buttons.
class CreateWuxueItem : public engine::Component {
public:
    // Finds "Type" and "Name", binds "LevelUp", "Remove" and the row's click; hides.
    void Init();
    // Fills and activates the row.
    void Show(int wuxueId);
    // Deactivates the row.
    void Hide();
    // Emits "LevelUpCustomWuxue" with the art.
    void LevelUp();
    // Asks, then forgets the art everywhere.
    void Remove();
    // Opens the detail of the hero's copy of the art.
    void ItemClick();
    int WuxueId() const { return _wuxueId; }

private:
    int _wuxueId = 0;
    engine::Text* _type = nullptr;
    engine::Text* _name = nullptr;
};

// The chooser of the kind of a new invented move.
class CreateWuxueWindow : public ModalWindow {
public:
    // Binds the close buttons and the eight kind buttons (each emits "CreateCustomWuxue"); hides.
    void Init() override;
};
