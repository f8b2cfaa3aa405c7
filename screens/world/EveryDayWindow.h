#pragma once
#include <array>

#include "core/Color.h"
#include "engine/Widgets.h"
#include "screens/roles/ServerTimeWindow.h"

// The five daily rewards: a free claim a day and then rewarded-video claims, reset on each new
// UTC+8 day of the server's clock.
class EveryDayWindow : public ServerTimeWindow {
public:
    static constexpr int kSlotCount = 5;

    // Finds the twenty slot elements, binds the close buttons and the five claims; hides.
    void Init() override;
    // The day reset against the server time (Unix seconds), refresh, activate.
    void Show(int time) override;
    using ServerTimeWindow::Show;
    void Hide() override;
    // The claim button of slot n (1..5).
    void AdClick(int n);

private:
    void Refresh();
    // One claim of slot n: the manager's claim, then the item, the text, the refresh and the save.
    void GetAd(int n);

    std::array<engine::Text*, kSlotCount> _adText{};
    std::array<engine::Text*, kSlotCount> _btnText{};
    std::array<engine::Image*, kSlotCount> _chooseBtn{};
    std::array<engine::Object*, kSlotCount> _adIcon{};
    RgbaColor _colorFree;
    RgbaColor _colorNormal;
};
