#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

class BattleRole;

// One party member in the pill target picker: name, HP and MP with bars and preview bars.
class PillToRoleItem : public engine::Component {
public:
    // Binds the row's objects, connects its button "Image" and hides the row.
    void Init();
    // Sets the row's role (none empties it).
    void Load(std::shared_ptr<::BattleRole> role) { _battleRole = std::move(role); }
    // The row unselected: current values, empty previews, white border.
    void NormalShow();
    // The row selected: the values after the pill, green border.
    void UsePillShow(int pillId);
    void Hide();
    const std::shared_ptr<::BattleRole>& BattleRole() const { return _battleRole; }
    bool IsShown() const { return GameObject()->ActiveSelf(); }

private:
    std::shared_ptr<::BattleRole> _battleRole;
    engine::Text* _roleName = nullptr;
    engine::Text* _hpText = nullptr;
    engine::Text* _mpText = nullptr;
    engine::Image* _hpPillToImage = nullptr;
    engine::Image* _hpImage = nullptr;
    engine::Image* _mpPillToImage = nullptr;
    engine::Image* _mpImage = nullptr;
    engine::Image* _border = nullptr;
};

// The pill target picker: lists the party members a chosen pill may be used on, previews it on
// the selected ones and hands them to the battle engine.
class PillToRoleWindow : public engine::Component {
public:
    // Binds the title and rows, connects cancel and use, listens for row presses and hides.
    void Init();
    // Fills the rows for the pill and shows the picker; with no possible target it says so and cancels.
    void Show(int pillId);
    void Hide();
    // Tells the battle screen the picker was cancelled ("BattleUsePillClick"), then hides.
    void Cancel();
    // Gives the pill to the selected roles, in selection order; with none, a prompt.
    void UseBtn();

    int PillId() const { return _pillId; }
    const std::vector<PillToRoleItem*>& Items() const { return _pillToRoleItems; }
    const std::vector<PillToRoleItem*>& Selected() const { return _selectedPillToRoleItems; }

private:
    void ItemClick(PillToRoleItem* item);
    void RefreshItems();

    engine::Text* _title = nullptr;
    int _pillId = 0;
    std::vector<PillToRoleItem*> _pillToRoleItems;
    std::vector<PillToRoleItem*> _selectedPillToRoleItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
