#pragma once
#include <any>
#include <array>
#include <string>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

// The founding-cost dialog of the world tab: what a sect costs against what the player holds.
class CreateMenpaiConsumeWindow : public UIWindow {
public:
    // Finds the cost text, binds the close buttons and the found button; hides.
    void Init() override;
    // Fills the cost text and activates.
    void Show() override;
    // Checks reputation then silver; opens the name input when both suffice. Pays nothing.
    void CreateMenpaiClick();

private:
    engine::Text* _desc = nullptr;
};

// The sect-name input: checks again, pays, records the sect, saves and announces it.
class CreateMenpaiWindow : public UIWindow {
public:
    // Finds the input, binds the backdrop and the submit button; hides.
    void Init() override;
    // Puts the default name in the field and activates.
    void Show() override;
    // Founds the sect under the trimmed name, or shows why not.
    void Submit();

private:
    engine::InputField* _inputField = nullptr;
};


// One row of the awakening list: a talent's name and whether the player has awakened it.
class TalentJuexingItem : public engine::Component {
public:
    // Finds "Info", "Null", "Info/ItemName" and "Info/StatusName"; binds its button to TalentClick.
    void Init();
    // Fills the row for a talent, or empties it for 0.
    void Show(int talentId);
    // Emits "TalentJuexingItemClick" with the row's talent id.
    void TalentClick();

    int talentId() const { return _talentId; }

private:
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _statusName = nullptr;
    int _talentId = 0;
};

// One talent's description and bonuses and, while not awakened, its cost and awakening button.
class TalentDialogWindow : public UIWindow {
public:
    // Finds its texts and the button, binds close and awaken; hides.
    void Init() override;
    // Shows the talent.
    void Show(int talentId);
    // Checks the item then the ingots, pays, awakens, hides and asks the list to redraw.
    void JuexingClick();

    int talentId() const { return _talentId; }

private:
    void Refresh();

    engine::Text* _talentName = nullptr;
    engine::Text* _talentDesc = nullptr;
    engine::Text* _juexingItem = nullptr;
    engine::Text* _yuanbao = nullptr;
    engine::Object* _juexingBtn = nullptr;
    int _talentId = 0;
};

// Every awakenable talent, ten to a page, marked awakened or not; a row opens the talent dialog.
class JuexingWindow : public UIWindow {
public:
    static constexpr int kRowCount = 10;

    // Collects the ten rows, binds the pager and close buttons, sets up the dialog, listens to
    // "TalentJuexingItemClick" and "JuexingRefresh"; hides.
    void Init() override;
    // Page 1, refresh, activate.
    void Show() override;
    void PrePage();
    void NextPage();

    int currentPage() const { return _currentPage; }
    TalentDialogWindow* talentDialogWindow() const { return _talentDialogWindow; }

private:
    void Refresh();

    std::array<TalentJuexingItem*, kRowCount> _juexingItems{};
    int _currentPage = 1;
    int _totalPage = 1;
    engine::Text* _pageText = nullptr;
    TalentDialogWindow* _talentDialogWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The hero's four talent slots, each opened at a player level; an open slot takes an awakened talent.
class SwitchTalentWindow : public UIWindow {
public:
    // Finds the four slot texts and images, binds the slot and close buttons; hides.
    void Init() override;
    // Refreshes and activates.
    void Show() override;
    // Slot n (1 to 4): below its level nothing, else the chooser of awakened talents for it.
    void TalentItemClick(int index);
    // Puts the chosen talent into the slot under way (moving it out of any other) and refreshes.
    void SwitchTalent(const std::any& obj);

    int selectIndex() const { return _selectIndex; }

private:
    void Refresh();

    std::array<engine::Text*, 4> _talentTexts{};
    std::array<engine::Image*, 4> _colors{};
    int _selectIndex = 0;
};

// The sect hub: name, leader and disciples, and the sect's own arts, awakening and talent slots.
class MenpaiWindow : public UIWindow {
public:
    // Finds its texts, binds its buttons, sets up the child windows; hides.
    void Init() override;
    // Fills the name and the leader and disciple line, then activates.
    void Show() override;
    // Finds the child windows and initialises each ("CreateWuxueMainWindow" only when placed).
    void LoadWindows();
    // The sect's own techniques and inner arts (while the hub holds that window).
    void WuxueShow();
    void XinfaShow();
    void Juexing();
    void Qiehuan();
    // Renaming a sect is not offered: the button changes nothing.
    void Gaiming();

    JuexingWindow* juexingWindow() const { return _juexingWindow; }
    SwitchTalentWindow* switchTalentWindow() const { return _switchTalentWindow; }

private:
    engine::Text* _menpaiName = nullptr;
    engine::Text* _menpaiDesc = nullptr;
    UIWindow* _wuxueWindow = nullptr;
    JuexingWindow* _juexingWindow = nullptr;
    SwitchTalentWindow* _switchTalentWindow = nullptr;
};
