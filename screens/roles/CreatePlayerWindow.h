#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"
#include "screens/roles/TalentWindow.h"

class CreatePlayerWindow;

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
