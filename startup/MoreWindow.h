#pragma once
#include <string>

#include "core/ModalWindow.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "startup/MenuWindow.h"

// The toast of a cloud load whose reply came after the game had begun.
inline constexpr const char* kLateCloudReply = "云存档回复过迟，未载入";

// The menu's panel of further actions: cloud load, restart, store authorisation.
class MoreWindow : public ModalWindow {
public:
    // Keeps the menu window, binds the buttons and hides.
    void Init(MenuWindow* menuWindow);
    // Shows the panel.
    void Show() override;

private:
    // Asks before a cloud load.
    void CloudBtn();
    // Posts the cloud load with the account's open ID; without one, a dialog.
    void LoadCloud();
    // "Null" and "Loaded" are toasts; a valid save replaces the state and logs in; anything else changes nothing.
    // After the menu has closed any reply is dropped with LateCloudReply.
    void CloudLoadCallBack(const std::string& err, const std::string& body);
    // Drops a cloud load reply that came after the game had begun, with the toast kLateCloudReply.
    static void LateCloudReply();
    // Asks before a restart.
    void ReStartBtn();
    // Puts the local save aside (a dated copy stays) and logs in, so the main scene starts a new game.
    void ReStart();
    // Starts the store authorisation.
    void ShouquanBtn();
    // Store login; success stores the identity and says so, a failure is an error toast.
    void UserLogin();

    engine::Ref<MenuWindow> _menuWindow;
};
