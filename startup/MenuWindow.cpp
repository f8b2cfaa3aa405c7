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

namespace {

void ErrorDialog(const std::string& text) {
    WindowManager::Instance().Dialog(text, DialogType::Normal, TextAnchor::MiddleCenter);
}

// The dialog of a login reply of another shape: the player is told, as for a failed connection.
constexpr const char* kLoginReplyUnreadable = "登录失败：服务器回复无法识别";

// Status and message of a support reply "status#message", or nullopt (logged) when it has
// another shape; such a reply changes nothing and shows nothing.
std::optional<std::pair<int, std::string>> SupportReply(const std::string& body) {
    const std::vector<std::string> fields = SplitReply(body);
    const std::optional<int> status = ParseReplyInt(fields[0]);
    if (!status || fields.size() < 2) {
        engine::Debug::LogError("support reply of an unknown shape: " + body);
        return std::nullopt;
    }
    return std::make_pair(*status, fields[1]);
}

// Says in the log that a menu action or reply came after the menu closed and was dropped.
bool DroppedAfterClose(const engine::Ref<MenuWindow>& menuWindow, const char* what) {
    if (!MenuClosed(menuWindow)) return false;
    engine::Debug::Log(std::string("menu closed: ") + what + " dropped");
    return true;
}

}  // namespace

bool MenuClosed(const engine::Ref<MenuWindow>& menuWindow) {
    const MenuWindow* menu = menuWindow.get();
    return !menu || menu->Closed();
}

void AttachMenuScreen(engine::Object* canvas) {
    engine::Object* menu = RequireObject(canvas, "Menu");
    RequireObject(menu, "MoreWindow")->AddComponent<MoreWindow>();
    RequireObject(menu, "TiaoshiWindow")->AddComponent<TiaoshiWindow>();
    menu->AddComponent<MenuWindow>();
}

void Menu::Start() { WindowManager::Instance().ShowMenu(); }

// ---- MenuWindow

void MenuWindow::Awake() {
    engine::Object* self = gameObject();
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
    if (DroppedAfterClose(engine::Ref<MenuWindow>(this), "login")) return;
    if (_loginPending) return;
    _loginPending = true;
    GameManager& game = GameManager::Instance();
    engine::Ref<MenuWindow> self(this);
    HttpUtils::Post(Param::domain() + "/Morvane/Login",
                    {{"open_id", game.OpenId}, {"union_id", game.UnionId}, {"storo_name", game.StoroName}},
                    [self](const std::string& err, const std::string& body) {
                        if (MenuWindow* w = self.get()) w->EnterGameCallBack(err, body);
                    });
}

void MenuWindow::EnterGameCallBack(const std::string& err, const std::string& body) {
    _loginPending = false;
    if (!err.empty()) {
        ErrorDialog(err);
        return;
    }
    const std::vector<std::string> fields = SplitReply(body);
    if (fields.size() < 6) {
        engine::Debug::LogError("login reply has fewer than six fields: " + body);
        ErrorDialog(kLoginReplyUnreadable);
        return;
    }
    std::array<int, 5> vips{};
    for (std::size_t i = 1; i <= 5; ++i) {
        const std::optional<int> value = ParseReplyInt(fields[i]);
        if (!value) {
            engine::Debug::LogError("login reply field " + std::to_string(i) + " is not a number: " + body);
            ErrorDialog(kLoginReplyUnreadable);
            return;
        }
        vips[i - 1] = *value;
    }
    for (int i = 1; i <= 5; ++i) GameManager::Instance().SetVip(i, vips[static_cast<std::size_t>(i - 1)]);
    // From here on the menu is over for the run: the main scene never leaves.
    _closed = true;
    engine::SceneManager::Instance().LoadScene("Scenes/Main");
}

// ---- MoreWindow

void MoreWindow::Init(MenuWindow* menuWindow) {
    _menuWindow = menuWindow;
    engine::Object* self = gameObject();
    BindButton(self, "Content/CloudBtn", [this] { CloudBtn(); });
    BindButton(self, "Content/ReStartBtn", [this] { ReStartBtn(); });
    BindButton(self, "Content/ShouquanBtn", [this] { ShouquanBtn(); });
    BindButton(self, "Content/CloseBtn", [this] { Hide(); });
    BindButton(self, "Image", [this] { Hide(); });
    Hide();
}

void MoreWindow::Show() { gameObject()->SetActive(true); }

void MoreWindow::CloudBtn() {
    WindowManager::Instance().Confirm(
        "加载云存档每日仅限一次机会。加载云存档，本地存档将丢失，是否加载云存档？",
        [self = engine::Ref<MoreWindow>(this)](const std::any&) {
            if (MoreWindow* w = self.get()) w->LoadCloud();
        },
        {}, nullptr, "确定", "取消");
}

void MoreWindow::LoadCloud() {
    if (DroppedAfterClose(_menuWindow, "cloud load")) return;
    const std::string& openId = GameManager::Instance().OpenId;
    if (openId.empty()) {
        ErrorDialog("账号信息获取失败");
        return;
    }
    HttpUtils::Post(Param::domain() + "/Morvane/LoadCloud", {{"open_id", openId}},
                    [self = engine::Ref<MoreWindow>(this)](const std::string& err, const std::string& body) {
                        if (MoreWindow* w = self.get()) w->CloudLoadCallBack(err, body);
                    });
}

void MoreWindow::CloudLoadCallBack(const std::string& err, const std::string& body) {
    // A reply after the game has begun would replace the state being played.
    if (DroppedAfterClose(_menuWindow, "cloud load reply")) return;
    if (!err.empty()) {
        ErrorDialog(err);
        return;
    }
    if (body == "Null") {
        WindowManager::Instance().Error("暂无云存档数据");
        return;
    }
    if (body == "Loaded") {
        WindowManager::Instance().Error("今日已加载过一次云存档，无法再次加载。");
        return;
    }
    // An invalid form, or a state that cannot be written, changes nothing; the save manager says
    // which in a toast and its log.
    if (!SaveManager::Instance().JsonSaveToSave(std::string_view(body))) {
        engine::Debug::LogError("cloud load: the reply was not taken");
        return;
    }
    if (MenuWindow* menu = _menuWindow.get()) menu->EnterGame();
}

void MoreWindow::ReStartBtn() {
    WindowManager::Instance().Confirm(
        "重新开始游戏后,原存档将丢失。是否重新开始游戏?",
        [self = engine::Ref<MoreWindow>(this)](const std::any&) {
            if (MoreWindow* w = self.get()) w->ReStart();
        },
        {}, nullptr, "确定", "取消");
}

void MoreWindow::ReStart() {
    // Past this point the save is the one being played.
    if (DroppedAfterClose(_menuWindow, "restart")) return;
    SaveManager::Instance().DeleteSaveFile();
    if (MenuWindow* menu = _menuWindow.get()) menu->EnterGame();
}

void MoreWindow::ShouquanBtn() { UserLogin(); }

void MoreWindow::UserLogin() {
    if (DroppedAfterClose(_menuWindow, "authorisation")) return;
    try {
        StoroService::Service().Login({"public_profile"}, [menu = _menuWindow](const platform::StoreLoginResult& result) {
            // The account of a game already begun stays the one it logged in with.
            if (DroppedAfterClose(menu, "authorisation reply")) return;
            try {
                if (result.status == platform::StoreLoginStatus::Cancelled)
                    throw GameError(result.message.empty() ? "授权已取消" : result.message);
                if (result.status != platform::StoreLoginStatus::Success) throw GameError(result.message);
                const platform::StoreAccount& account = result.account;
                GameManager::Instance().RefreshStoroIdentifier(account.openId, account.unionId, account.displayName);
                StoroService::Service().StartCompliance(account.unionId);
                WindowManager::Instance().Prompt(account.displayName + "账号授权成功");
            } catch (const std::exception& e) {
                WindowManager::Instance().Error(e.what());
            }
        });
    } catch (const std::exception& e) {
        WindowManager::Instance().Error(e.what());
    }
}

// ---- TiaoshiWindow

void TiaoshiWindow::Init(MenuWindow* menuWindow) {
    _menuWindow = menuWindow;
    engine::Object* self = gameObject();
    _inputField = RequireComponent<engine::InputField>(self, "Content/Input");
    BindButton(self, "Image", [this] { Hide(); });
    BindButton(self, "Content/CloseBtn", [this] { Hide(); });
    BindButton(self, "Content/Submit", [this] { Submit(); });
    Hide();
}

void TiaoshiWindow::Show() { gameObject()->SetActive(true); }

void TiaoshiWindow::Hide() {
    if (_inputField) _inputField->SetText("");
    gameObject()->SetActive(false);
}

std::string TiaoshiWindow::Code() const { return _inputField ? HoloUtils::TrimWhiteSpace(_inputField->text()) : std::string(); }

void TiaoshiWindow::Submit() {
    if (DroppedAfterClose(_menuWindow, "support upload")) return;
    if (!SaveManager::Instance().HasSave()) {
        WindowManager::Instance().Error("当前数据无法调试");
        return;
    }
    HttpUtils::Post(Param::domain() + "/Morvane/ErrorSave",
                    {{"open_id", GameManager::Instance().OpenId}, {"code", Code()}},
                    [self = engine::Ref<TiaoshiWindow>(this)](const std::string& err, const std::string& body) {
                        if (TiaoshiWindow* w = self.get()) w->ErrorSaveCallBack(err, body);
                    });
}

void TiaoshiWindow::ErrorSaveCallBack(const std::string& err, const std::string& body) {
    if (DroppedAfterClose(_menuWindow, "support code reply")) return;
    if (!err.empty()) {
        engine::Debug::Log(err);
        return;
    }
    const auto reply = SupportReply(body);
    if (!reply) return;
    if (reply->first != 200) {
        WindowManager::Instance().Error(reply->second);
        return;
    }
    // A file that no longer reads cannot be sent.
    const std::optional<std::string> content = SaveManager::Instance().GetJsonSave();
    if (!content) {
        WindowManager::Instance().Error("当前数据无法调试");
        return;
    }
    HttpUtils::Post(Param::domain() + "/Morvane/ErrorSaveUpload",
                    {{"open_id", GameManager::Instance().OpenId}, {"code", Code()}, {"content", *content}},
                    [self = engine::Ref<TiaoshiWindow>(this)](const std::string& err, const std::string& body) {
                        if (TiaoshiWindow* w = self.get()) w->ErrorSaveUploadCallBack(err, body);
                    });
}

void TiaoshiWindow::ErrorSaveUploadCallBack(const std::string& err, const std::string& body) {
    if (DroppedAfterClose(_menuWindow, "support upload reply")) return;
    if (!err.empty()) {
        engine::Debug::Log(err);
        return;
    }
    const auto reply = SupportReply(body);
    if (!reply) return;
    if (reply->first == 200) {
        WindowManager::Instance().Prompt(reply->second);
        Hide();
    } else {
        WindowManager::Instance().Error(reply->second);
    }
}
