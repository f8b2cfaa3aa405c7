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
    void Start() override;
};

// The menu screen on "Canvas/Menu": version text, enter, log and more buttons and the three panels.
class MenuWindow : public engine::Component {
public:
    // Binds the children, initialises the three panels, sets the version text and wires the buttons.
    void Awake() override;
    // Sends the server login; ignored while one is pending. A success sets the five entitlements
    // and loads "Scenes/Main".
    void EnterGame();
    // True while a login request waits for its reply.
    bool LoginPending() const { return _loginPending; }

private:
    void LoadMain();
    void LogBtn();
    void MoreBtn();
    void TiaoshiBtn();
    void EnterGameCallBack(const std::string& err, const std::string& body);

    engine::Text* _version = nullptr;
    LogWindow* _logWindow = nullptr;
    MoreWindow* _moreWindow = nullptr;
    TiaoshiWindow* _tiaoshiWindow = nullptr;
    bool _loginPending = false;
};

// The menu's panel of further actions: cloud load, restart, store authorisation.
class MoreWindow : public UIWindow {
public:
    // Keeps the menu window, binds the buttons and hides.
    void Init(MenuWindow* menuWindow);
    void Show() override;

private:
    void CloudBtn();
    void LoadCloud();
    void CloudLoadCallBack(const std::string& err, const std::string& body);
    void ReStartBtn();
    void ReStart();
    void ShouquanBtn();
    void UserLogin();

    engine::Ref<MenuWindow> _menuWindow;
};

// The hidden support window: uploads the local save for inspection with a support code.
class TiaoshiWindow : public UIWindow {
public:
    // Binds the input and buttons and hides.
    void Init() override;
    void Show() override;
    // Clears the input and hides.
    void Hide() override;

private:
    void Submit();
    void ErrorSaveCallBack(const std::string& err, const std::string& body);
    void ErrorSaveUploadCallBack(const std::string& err, const std::string& body);
    std::string Code() const;

    engine::InputField* _inputField = nullptr;
};

// Adds MoreWindow, TiaoshiWindow and then MenuWindow to the menu part of a freshly made canvas.
void AttachMenuScreen(engine::Object* canvas);

// The text without white space at either end.
std::string TrimText(const std::string& text);
