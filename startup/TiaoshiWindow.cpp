#include "startup/TiaoshiWindow.h"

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

// The reply to a support request of the window's menu, or nullopt when the menu has closed
// meanwhile, the request failed (logged) or the reply has another shape.
std::optional<std::pair<int, std::string>> SupportAnswer(const engine::Ref<MenuWindow>& menuWindow, const char* what,
                                                         const std::string& err, const std::string& body) {
    if (MenuDroppedAfterClose(menuWindow, what)) return std::nullopt;
    if (!err.empty()) {
        engine::Debug::Log(err);
        return std::nullopt;
    }
    return SupportReply(body);
}

// Posts a support request; its reply goes to `answer` of the window, when it still exists.
void PostSupport(TiaoshiWindow* window, const std::string& path, const HttpUtils::Form& form,
                 void (TiaoshiWindow::*answer)(const std::string&, const std::string&)) {
    HttpUtils::Post(Param::domain() + path, form,
                    [self = engine::Ref<TiaoshiWindow>(window), answer](const std::string& err, const std::string& body) {
                        if (TiaoshiWindow* w = self.get()) (w->*answer)(err, body);
                    });
}

}  // namespace

void TiaoshiWindow::Init(MenuWindow* menuWindow) {
    _menuWindow = menuWindow;
    engine::Object* self = GameObject();
    _inputField = RequireComponent<engine::InputField>(self, "Content/Input");
    BindModal();
    BindButton(self, "Content/Submit", [this] { Submit(); });
    Hide();
}

void TiaoshiWindow::Show() { GameObject()->SetActive(true); }

void TiaoshiWindow::Hide() {
    if (_inputField) _inputField->SetText("");
    GameObject()->SetActive(false);
}

std::string TiaoshiWindow::Code() const { return _inputField ? HoloUtils::TrimWhiteSpace(_inputField->GetText()) : std::string(); }

void TiaoshiWindow::Submit() {
    if (MenuDroppedAfterClose(_menuWindow, "support upload")) return;
    if (!SaveManager::Instance().HasSave()) {
        WindowManager::Instance().Error("当前数据无法调试");
        return;
    }
    PostSupport(this, "/Morvane/ErrorSave", {{"open_id", GameManager::Instance().OpenId}, {"code", Code()}},
                &TiaoshiWindow::ErrorSaveCallBack);
}

void TiaoshiWindow::ErrorSaveCallBack(const std::string& err, const std::string& body) {
    const auto reply = SupportAnswer(_menuWindow, "support code reply", err, body);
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
    PostSupport(this, "/Morvane/ErrorSaveUpload",
                {{"open_id", GameManager::Instance().OpenId}, {"code", Code()}, {"content", *content}},
                &TiaoshiWindow::ErrorSaveUploadCallBack);
}

void TiaoshiWindow::ErrorSaveUploadCallBack(const std::string& err, const std::string& body) {
    const auto reply = SupportAnswer(_menuWindow, "support upload reply", err, body);
    if (!reply) return;
    if (reply->first == 200) {
        WindowManager::Instance().Prompt(reply->second);
        Hide();
    } else {
        WindowManager::Instance().Error(reply->second);
    }
}
