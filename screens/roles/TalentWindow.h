#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/ModalWindow.h"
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
class TalentWindow : public ModalWindow {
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
