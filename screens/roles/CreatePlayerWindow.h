#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

class CreatePlayerWindow;

// One row of the talent picker: a rolled talent's coloured name and the marker of the viewed one.
class SwitchTalentItem : public engine::Component {
public:
    // Finds "Text" and "Icon", makes a click emit "SwitchTalent" with the row's talent; hides the row.
    void Init();
    // Shows the talent, the marker only when selected; activates the row.
    void Load(int talentId, bool selected);
    // Deactivates the row.
    void Hide();
    // The talent the row stands for.
    int talentId() const { return _talentId; }

private:
    int _talentId = 0;
    engine::Text* _text = nullptr;
    engine::Object* _icon = nullptr;
};

// The picker of the talents rolled in the new-character window; views one at a time.
class TalentWindow : public UIWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/PromptLayer/PromptItem/SwitchTalentItem";

    // Keeps the owner, finds its children, loads the row template, binds the two close buttons,
    // listens to "SwitchTalent"; hides the picker.
    void Init(CreatePlayerWindow* createPlayerWindow);
    // Views the given talent, refreshes and activates the picker.
    void Show(int talentId);
    // Rows for exactly the owner's rolled talents, the viewed one marked, and its description.
    void Refresh();
    // The talent being viewed (a working copy of the owner's choice).
    int currentTalentId() const { return _currentTalentId; }
    // The rows made so far (the pool only grows).
    const std::vector<SwitchTalentItem*>& switchTalentItems() const { return _switchTalentItems; }

private:
    int _currentTalentId = 0;
    engine::Text* _text = nullptr;
    engine::Object* _content = nullptr;
    std::vector<SwitchTalentItem*> _switchTalentItems;
    CreatePlayerWindow* _createPlayerWindow = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The new-character form: name, gender and a starting talent, rolled one at a time for a video.
// A valid submit hides it and emits "GameStart" with a CreatePlayerData.
class CreatePlayerWindow : public UIWindow {
public:
    // The name the form starts with.
    static constexpr const char* kDefaultName = "柳无尘";

    // Binds the form, inits the picker, keeps the gender toggles opposite; hides the window.
    void Init() override;
    // Resets the form (default name, 男, the default talent only) and activates the window.
    void Show() override;
    // Makes the talent the choice and shows its name.
    void SetTalentId(int talentId);
    // Rolls one more talent after a rewarded video, or says that none is left.
    void SwitchTalent();
    // Refuses an empty name, else hides the window and emits "GameStart".
    void Submit();

    // The talent that a submit would send.
    int CurrentTalentId() const { return _currentTalentId; }
    // The talents rolled in this window, in roll order, the default one first.
    const std::vector<int>& TalentIds() const { return _talentIds; }
    TalentWindow* talentWindow() const { return _talentWindow; }

private:
    void RefreshTalentName();

    engine::InputField* _inputField = nullptr;
    engine::Toggle* _man = nullptr;
    engine::Toggle* _woman = nullptr;
    engine::Text* _talentName = nullptr;
    int _currentTalentId = 0;
    std::vector<int> _talentIds;
    TalentWindow* _talentWindow = nullptr;
};
