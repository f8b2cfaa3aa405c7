#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "screens/world/PaimingListWindow.h"

// The rankings hub of the world tab: role ranking, sect ranking and a rumour.
class PaimingWindow : public ModalWindow {
public:
    // Finds and initialises the list, binds the close buttons and the three boxes; hides.
    void Init() override;
    void Show() override;
    void Hide() override;
    // Opens the role ranking unless a full roster's weakest entry is at least the player's strength.
    void RolePaiming();
    // Opens the sect ranking once the player has a sect.
    void MenpaiPaiming();
    // Shows one random rumour.
    void Chuanwen();

    PaimingListWindow* GetPaimingListWindow() const { return _paimingListWindow; }

private:
    PaimingListWindow* _paimingListWindow = nullptr;
};
