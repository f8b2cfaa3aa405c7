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

// Shows a plain dialog with the text centred.
void MenuErrorDialog(const std::string& text);

// Says in the log that a menu action or reply came after the menu closed and was dropped.
bool MenuDroppedAfterClose(const engine::Ref<MenuWindow>& menuWindow, const char* what);

// Adds MoreWindow, TiaoshiWindow and then MenuWindow to the menu part of a freshly made canvas.
void AttachMenuScreen(engine::Object* canvas);
