#pragma once
#include <memory>
#include <string>

#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueActionWindow.h"
#include "screens/roles/WuxueInfoWindow.h"


// The hero raises one of the hero's arts by a level: both levels' effects and ranges, and the cost.
class WuxueLevelUpWindow : public WuxueActionWindow {
public:
    // Binds the texts, both previews and the buttons; hides.
    void Init() override;
    // Keeps the art (the role is the hero), refreshes and activates.
    void Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) override;
    // "LvMax" at the top level, else "Lv" and the level.
    static std::string LvText(int lv);
    // Spends the step's cost, announces, tells the detail and the tab, saves.
    void LevelUpClick();

private:
    void Refresh();

    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _wuxueName = nullptr;
    engine::Text* _descCurrent = nullptr;
    engine::Text* _descNext = nullptr;
    WuxueRange* _rangeCurrent = nullptr;
    WuxueRange* _rangeNext = nullptr;
    engine::Text* _mijiText = nullptr;
    engine::Text* _experienceText = nullptr;
    engine::Text* _xinfaDesc = nullptr;
};
