#include "startup/MoreWindow.h"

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
#include "startup/MenuWindow.h"

namespace {

// Asks `question` with the usual 确定 and 取消; on 确定 runs `step` of the window, when it still exists.
void ConfirmThen(MoreWindow* window, const std::string& question, void (MoreWindow::*step)()) {
    WindowManager::Instance().Confirm(
        question,
        [self = engine::Ref<MoreWindow>(window), step](const std::any&) {
            if (MoreWindow* w = self.get()) (w->*step)();
        },
        {}, nullptr, "确定", "取消");
}

}  // namespace

void MoreWindow::Init(MenuWindow* menuWindow) {
    _menuWindow = menuWindow;
    engine::Object* self = GameObject();
    BindButton(self, "Content/CloudBtn", [this] { CloudBtn(); });
    BindButton(self, "Content/ReStartBtn", [this] { ReStartBtn(); });
    BindButton(self, "Content/ShouquanBtn", [this] { ShouquanBtn(); });
    BindModal();
    Hide();
}

void MoreWindow::Show() { GameObject()->SetActive(true); }

void MoreWindow::CloudBtn() {
    ConfirmThen(this, "加载云存档每日仅限一次机会。加载云存档，本地存档将丢失，是否加载云存档？", &MoreWindow::LoadCloud);
}

void MoreWindow::LoadCloud() {
    if (MenuDroppedAfterClose(_menuWindow, "cloud load")) return;
    const std::string& openId = GameManager::Instance().OpenId;
    if (openId.empty()) {
        MenuErrorDialog("账号信息获取失败");
        return;
    }
    HttpUtils::Post(Param::domain() + "/Morvane/LoadCloud", {{"open_id", openId}},
                    [self = engine::Ref<MoreWindow>(this)](const std::string& err, const std::string& body) {
                        if (MoreWindow* w = self.get()) {
                            w->CloudLoadCallBack(err, body);
                        } else {
                            LateCloudReply();
                        }
                    });
}

void MoreWindow::LateCloudReply() {
    engine::Debug::Log("menu closed: cloud load reply dropped");
    WindowManager::Instance().Error(kLateCloudReply);
}

void MoreWindow::CloudLoadCallBack(const std::string& err, const std::string& body) {
    // A reply after the game has begun would replace the state being played: it is dropped, and
    // the player (the day's load may be spent) is told in the game.
    if (MenuClosed(_menuWindow)) {
        LateCloudReply();
        return;
    }
    if (!err.empty()) {
        MenuErrorDialog(err);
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
    ConfirmThen(this, "重新开始游戏后,原存档将丢失。是否重新开始游戏?", &MoreWindow::ReStart);
}

void MoreWindow::ReStart() {
    // Past this point the save is the one being played.
    if (MenuDroppedAfterClose(_menuWindow, "restart")) return;
    SaveManager::Instance().DeleteSaveFile();
    if (MenuWindow* menu = _menuWindow.get()) menu->EnterGame();
}

void MoreWindow::ShouquanBtn() { UserLogin(); }

void MoreWindow::UserLogin() {
    if (MenuDroppedAfterClose(_menuWindow, "authorisation")) return;
    try {
        StoroService::Service().Login({"public_profile"}, [menu = _menuWindow](const platform::StoreLoginResult& result) {
            // The account of a game already begun stays the one it logged in with.
            if (MenuDroppedAfterClose(menu, "authorisation reply")) return;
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
