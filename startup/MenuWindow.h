#pragma once
#include <string>

#include "core/UIWindow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

class LogWindow;
class MoreWindow;
class TiaoshiWindow;

// Root component of "Scenes/Menu": shows the menu part of the canvas when the scene starts.
class Menu : public engine::Component {
public:
    // WindowManager.ShowMenu.
    void Start() override;
};

// The menu screen on "Canvas/Menu": version text, enter, log and more buttons and the three panels.
class MenuWindow : public engine::Component {
public:
    // Binds the children, initialises the three panels, sets the version text and wires the buttons.
    void Awake() override;
    // Sends the server login; ignored while one is pending and for good once a login has asked
    // for the main scene. A success sets the five entitlements and loads "Scenes/Main".
    void EnterGame();
    // True while a login request waits for its reply.
    bool LoginPending() const { return _loginPending; }
    // True once a login has asked for the main scene: the menu's actions and late replies are over.
    bool Closed() const { return _closed; }

private:
    // Sets the version text "当前版本：major.minor".
    void LoadMain();
    // Opens the version history.
    void LogBtn();
    // Opens the panel of further actions.
    void MoreBtn();
    // Opens the support window (long press on "MoreBtn").
    void TiaoshiBtn();
    // Error: dialog. Otherwise fields 1..5 become the entitlements (all or none) and the main scene loads.
    void EnterGameCallBack(const std::string& err, const std::string& body);

    engine::Text* _version = nullptr;
    LogWindow* _logWindow = nullptr;
    MoreWindow* _moreWindow = nullptr;
    TiaoshiWindow* _tiaoshiWindow = nullptr;
    bool _loginPending = false;
    bool _closed = false;
};

// True when the menu is gone or closed: what its windows were waiting for is dropped.
bool MenuClosed(const engine::Ref<MenuWindow>& menuWindow);

// The menu's panel of further actions: cloud load, restart, store authorisation.
class MoreWindow : public UIWindow {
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
    void CloudLoadCallBack(const std::string& err, const std::string& body);
    // Asks before a restart.
    void ReStartBtn();
    // Deletes the local save and logs in, so the main scene starts a new game.
    void ReStart();
    // Starts the store authorisation.
    void ShouquanBtn();
    // Store login; success stores the identity and says so, a failure is an error toast.
    void UserLogin();

    engine::Ref<MenuWindow> _menuWindow;
};

// The hidden support window: uploads the local save for inspection with a support code.
class TiaoshiWindow : public UIWindow {
public:
    // Keeps the menu window, binds the input and buttons and hides.
    void Init(MenuWindow* menuWindow);
    // Shows the window.
    void Show() override;
    // Clears the input and hides.
    void Hide() override;

private:
    // Without a local save an error toast; otherwise posts the support code.
    void Submit();
    // A refused code shows the server's message; an accepted one uploads the save's cloud form.
    void ErrorSaveCallBack(const std::string& err, const std::string& body);
    // Success: the server's message as a toast and the window closes; else an error toast.
    void ErrorSaveUploadCallBack(const std::string& err, const std::string& body);
    // The input text trimmed at both ends.
    std::string Code() const;

    engine::Ref<MenuWindow> _menuWindow;
    engine::InputField* _inputField = nullptr;
};

// Adds MoreWindow, TiaoshiWindow and then MenuWindow to the menu part of a freshly made canvas.
void AttachMenuScreen(engine::Object* canvas);
