/*
 * Runs the menu screen and turns a login reply into the start of the main scene. AttachMenuScreen
 * puts the components on the canvas, and Awake wires the child windows and buttons. EnterGame
 * posts the stored identity, and its callback checks the reply, stores the five values and loads
 * the scene. Two flags guard this path: _loginPending allows one request at a time, and _closed,
 * once set, stays set in this code and makes later menu work drop out.
 */
#include "startup/MenuWindow.h"

#include <array>
#include <optional>
#include <utility>
#include <string_view>

#include "core/ButtonPress.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/LayoutBind.h"
#include "core/LogWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "startup/Boot.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/SaveManager.h"
#include "platform/StoreService.h"
#include "startup/MoreWindow.h"
#include "startup/TiaoshiWindow.h"

namespace {
// The dialog of a login reply of another shape: the player is told, as for a failed connection.
constexpr const char* kLoginReplyUnreadable = "登录失败：服务器回复无法识别";

}  // namespace

// Meant as a guard at the top of a step: true tells the caller to return, and the log line names
// what was skipped.
bool MenuDroppedAfterClose(const engine::Ref<MenuWindow>& menuWindow, const char* what) {
    if (!MenuClosed(menuWindow)) return false;
    engine::Debug::Log(std::string("menu closed: ") + what + " dropped");
    return true;
}

void MenuErrorDialog(const std::string& text) {
    WindowManager::Instance().Dialog(text, DialogType::Normal, TextAnchor::MiddleCenter);
}

// A window that no longer exists counts as closed, so late callbacks need one test for both cases.
bool MenuClosed(const engine::Ref<MenuWindow>& menuWindow) {
    const MenuWindow* menu = menuWindow.get();
    return !menu || menu->Closed();
}

void AttachMenuScreen(engine::Object* canvas) {
    engine::Object* menu = RequireObject(canvas, "Menu");
    RequireObject(menu, "MoreWindow")->AddComponent<MoreWindow>();
    RequireObject(menu, "TiaoshiWindow")->AddComponent<TiaoshiWindow>();
    // Added last, because MenuWindow's Awake requires the two components attached above.
    menu->AddComponent<MenuWindow>();
}

void Menu::Start() { WindowManager::Instance().ShowMenu(); }

// ---- MenuWindow

void MenuWindow::Awake() {
    engine::Object* self = GameObject();
    _version = RequireComponent<engine::Text>(self, "Version");
    _logWindow = RequireComponent<LogWindow>(self, "LogWindow");
    _moreWindow = RequireComponent<MoreWindow>(self, "MoreWindow");
    _tiaoshiWindow = RequireComponent<TiaoshiWindow>(self, "TiaoshiWindow");
    _logWindow->Init();
    _moreWindow->Init(this);
    _tiaoshiWindow->Init(this);
    LoadMain();
    BindButton(self, "EnterGame", [this] { EnterGame(); });
    BindButton(self, "LogBtn", [this] { LogBtn(); });
    // One button, two windows: a click opens MoreWindow and a press opens TiaoshiWindow, which is
    // why it needs ButtonPress instead of BindButton.
    auto* more = RequireComponent<ButtonPress>(self, "MoreBtn");
    more->onClick.AddListener([this] { MoreBtn(); });
    more->onPress.AddListener([this] { TiaoshiBtn(); });
}

void MenuWindow::LoadMain() {
    _version->SetText("当前版本：" + std::to_string(Param::MajorVersion) + "." + std::to_string(Param::MinorVersion));
}

void MenuWindow::LogBtn() { _logWindow->Show(); }
void MenuWindow::MoreBtn() { _moreWindow->Show(); }
void MenuWindow::TiaoshiBtn() { _tiaoshiWindow->Show(); }

void MenuWindow::EnterGame() {
    // Each successful reply would load the main scene again: one login at a time, and none once
    // the game has begun (a late cloud load or restart must not start it a second time).
    if (MenuDroppedAfterClose(engine::Ref<MenuWindow>(this), "login")) return;
    if (_loginPending) return;
    _loginPending = true;
    GameManager& game = GameManager::Instance();
    // The callback holds a Ref instead of `this`, since the window may be gone when the reply
    // comes; get() is then null and the reply is ignored.
    engine::Ref<MenuWindow> self(this);
    HttpUtils::Post(Param::domain() + "/Morvane/Login",
                    {{"open_id", game.OpenId}, {"union_id", game.UnionId}, {"storo_name", game.StoroName}},
                    [self](const std::string& err, const std::string& body) {
                        if (MenuWindow* w = self.get()) w->EnterGameCallBack(err, body);
                    });
}

void MenuWindow::EnterGameCallBack(const std::string& err, const std::string& body) {
    // Cleared before any check, so each early return below leaves the player able to try again.
    _loginPending = false;
    if (!err.empty()) {
        MenuErrorDialog(err);
        return;
    }
    const std::vector<std::string> fields = SplitReply(body);
    // Field 0 is not read here. Fields 1 to 5 carry the values, hence at least six, and further
    // fields are ignored.
    if (fields.size() < 6) {
        engine::Debug::LogError("login reply has fewer than six fields: " + body);
        MenuErrorDialog(kLoginReplyUnreadable);
        return;
    }
    // All five are parsed before any is stored: if field 3 is not a number, GameManager keeps its
    // old values instead of a mix of old and new.
    std::array<int, 5> vips{};
    for (std::size_t i = 1; i <= 5; ++i) {
        const std::optional<int> value = ParseReplyInt(fields[i]);
        if (!value) {
            engine::Debug::LogError("login reply field " + std::to_string(i) + " is not a number: " + body);
            MenuErrorDialog(kLoginReplyUnreadable);
            return;
        }
        vips[i - 1] = *value;
    }
    // SetVip counts from 1 and the array from 0, so vips[0], taken from field 1, goes to number 1.
    for (int i = 1; i <= 5; ++i) GameManager::Instance().SetVip(i, vips[static_cast<std::size_t>(i - 1)]);
    // From here on the menu is over for the run: the main scene never leaves.
    _closed = true;
    engine::SceneManager::Instance().LoadScene("Scenes/Main");
}
