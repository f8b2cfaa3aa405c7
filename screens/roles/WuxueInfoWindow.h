#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/WuxueData.h"
#include "screens/roles/WuxueActionWindow.h"

class Role;
class Wuxue;

// The 3x3 preview of the cells an art reaches.
class WuxueRange : public engine::Component {
public:
    // Takes the images of "Item0" to "Item8".
    void Init();
    // Marks the cells of the range and activates the preview.
    void Show(RangeType rangeType);
    // Deactivates the preview.
    void Hide();

private:
    std::vector<engine::Image*> _ranges;
};

// The detail pop-up of one learned art of one role: title, effect, range, and the level-up (hero)
// or teaching (disciple) button.
class WuxueInfoWindow : public ModalWindow {
public:
    // Binds the texts, the preview and the buttons, inits the two child windows, listens to
    // "WuxueInfoRefresh"; hides.
    void Init() override;
    // Keeps the role and the art, refreshes and activates.
    void Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue);
    // Redraws from the stored art (nothing without one).
    void Refresh();
    // The hero's level-up or a disciple's teaching, after their checks.
    void LevelUpClick();

private:
    std::shared_ptr<Wuxue> _wuxue;
    std::shared_ptr<Role> _role;
    engine::Text* _wuxueName = nullptr;
    engine::Text* _desc = nullptr;
    WuxueRange* _wuxueRange = nullptr;
    engine::Text* _rangeText = nullptr;
    engine::Object* _levelBtnObj = nullptr;
    engine::Object* _levelDescObj = nullptr;
    engine::Text* _levelBtnText = nullptr;
    WuxueActionWindow* _wuxueLevelUpWindow = nullptr;
    WuxueActionWindow* _wuxueChuanshouWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
