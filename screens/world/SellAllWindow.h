#pragma once
#include <array>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// The bulk sale: grade and kind ticks kept in the save, and one press sells every unlocked match.
class SellAllWindow : public ModalWindow {
public:
    static constexpr int kLevelCount = 9;
    static constexpr int kTypeCount = 7;

    // Finds the sixteen toggles and binds them, the backdrop and the sell button; hides.
    void Init() override;
    // Sets every toggle from its save flag, then activates.
    void Show() override;
    // Tests that a grade and a kind are ticked, sells the matches and hides.
    void SellClick();

private:
    static bool& LevelFlag(Save& save, int index);
    static bool& TypeFlag(Save& save, int itemType);

    std::array<engine::Toggle*, kLevelCount> _levels{};
    // Indexed by ItemType value.
    std::array<engine::Toggle*, kTypeCount> _types{};
};
