#pragma once
#include <any>
#include <array>

#include "core/ListWindow.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The hero's four talent slots, each opened at a player level; an open slot takes an awakened talent.
class SwitchTalentWindow : public ModalWindow {
public:
    // Finds the four slot texts and images, binds the slot and close buttons; hides.
    void Init() override;
    // Refreshes and activates.
    void Show() override;
    // Slot n (1 to 4): below its level nothing, else the chooser of awakened talents for it.
    void TalentItemClick(int index);
    // Puts the chosen talent into the slot under way (moving it out of any other) and refreshes.
    void SwitchTalent(const std::any& obj);

    int SelectIndex() const { return _selectIndex; }

private:
    void Refresh();

    std::array<engine::Text*, 4> _talentTexts{};
    std::array<engine::Image*, 4> _colors{};
    int _selectIndex = 0;
};

// The chooser rows of 天赋列表: the awakened talents in awakening order, the id as the value.
std::vector<ListItemData> TalentSelectList(const std::any& obj);
