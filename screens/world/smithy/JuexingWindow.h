#pragma once
#include <array>

#include "core/EventManager.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "screens/world/smithy/TalentDialogWindow.h"

// One row of the awakening list: a talent's name and whether the player has awakened it.
class TalentJuexingItem : public engine::Component {
public:
    // Finds "Info", "Null", "Info/ItemName" and "Info/StatusName"; binds its button to TalentClick.
    void Init();
    // Fills the row for a talent, or empties it for 0.
    void Show(int talentId);
    // Emits "TalentJuexingItemClick" with the row's talent id.
    void TalentClick();

    int TalentId() const { return _talentId; }

private:
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _statusName = nullptr;
    int _talentId = 0;
};

// Every awakenable talent, ten to a page, marked awakened or not; a row opens the talent dialog.
class JuexingWindow : public ModalWindow {
public:
    static constexpr int kRowCount = 10;

    // Collects the ten rows, binds the pager and close buttons, sets up the dialog, listens to
    // "TalentJuexingItemClick" and "JuexingRefresh"; hides.
    void Init() override;
    // Page 1, refresh, activate.
    void Show() override;
    void PrePage() { _pager.PrePage(); }
    void NextPage() { _pager.NextPage(); }

    int CurrentPage() const { return _pager.CurrentPage(); }
    TalentDialogWindow* GetTalentDialogWindow() const { return _talentDialogWindow; }

private:
    void Refresh();

    std::array<TalentJuexingItem*, kRowCount> _juexingItems{};
    PagedList _pager;
    TalentDialogWindow* _talentDialogWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
