/*
 * Fills the player's sheet from the current save and routes the box buttons to sub-windows, role
 * openers, the server or the save manager. Init finds the widgets and sub-windows once; after that
 * Refresh rewrites the sheet when the tab is shown or when another screen emits the refresh event.
 * The daily marker has its own event, so it can change without redrawing the sheet. Update only
 * moves the save bar. How links are opened is shared by the whole process through a replaceable
 * function, not held by the window.
 */
#include "screens/roles/JueseWindow.h"
#include "core/ProcessState.h"

#include <charconv>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "platform/Settings.h"
#include "screens/Icons.h"
#include "screens/roles/AboutWindow.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/ServerTimeWindow.h"
#include "screens/roles/XiuweiWindow.h"

namespace {

// The function-local static is built on first use, and the returned reference lets SetUrlOpener
// replace it in place. Until then a link is only logged.
JueseWindow::UrlOpener& UrlOpenerSlot() {
    static JueseWindow::UrlOpener opener = [](const std::string& url) {
        engine::Debug::Log("open in browser: " + url);
    };
    return opener;
}

// The sub-windows are optional in the layout, so a button whose window was not found does nothing.
void ShowIfPresent(UIWindow* window) {
    if (window) window->Show();
}

}  // namespace

void JueseWindow::SetUrlOpener(UrlOpener opener) {
    // Registers a reset that brings back the logging opener, so one installed earlier does not
    // outlive a process-state reset.
    ProcessState::OnReset(&UrlOpenerSlot(), [] { SetUrlOpener(nullptr); });
    // An empty opener is swapped for the logging one. The slot therefore never holds an empty
    // std::function, which would throw when ChatGroupClick calls it.
    UrlOpenerSlot() = opener ? std::move(opener) : UrlOpener([](const std::string& url) {
        engine::Debug::Log("open in browser: " + url);
    });
}

void JueseWindow::Init() {
    NormalWindow::Init();
    engine::Object* root = GameObject();
    _playerName = RequireComponent<engine::Text>(root, "Base/Content/Name");
    _playerGender = RequireComponent<engine::Text>(root, "Base/Content/Gender");
    _playerLevel = RequireComponent<engine::Text>(root, "Base/Content/Level");
    _playerShengwang = RequireComponent<engine::Text>(root, "Base/Content/Shengwang");
    _playerExperience = RequireComponent<engine::Text>(root, "Base/Content/Experience");
    _playerJinqian = RequireComponent<engine::Text>(root, "Base/Content/Jinqian");
    _playerBatlePoint = RequireComponent<engine::Text>(root, "Base/Content/Zhandouli");
    _playerYuanbao = RequireComponent<engine::Text>(root, "Base/Content/Yuanbao");
    _playerTianfu = RequireComponent<engine::Text>(root, "Base/Content/Tianfu");
    _icon = RequireObject(root, "Content/Point/QiannengBtn/Btn/PointIcon");
    _adIcon = RequireObject(root, "BoxContent/每日/PointIcon");
    BindRoleAttrTexts(RequireObject(root, "Content"), _attrTexts);
    _qianneng = RequireComponent<engine::Text>(root, "Content/Point/Qianneng");
    _progress = RequireComponent<engine::Image>(root, "BoxContent/保存/Progress");
    LoadWindows();

    // This handler and those below that pass the player on look it up at click time. Capturing it
    // here would tie the button to whichever save was loaded during Init.
    BindButton(root, "Base/Content/Tianfu", [] {
        const Player& p = *GameManager::Instance().Player();
        TalentShow(p.RoleName, p.TalentId, p.TalentId2, p.TalentId3, p.TalentId4);
    });
    BindButton(root, "Content/Point/QiannengBtn/Btn", [] { AddPointWindowShow(GameManager::Instance().Player()); });
    BindButton(root, "BoxContent/升级", [this] { LevelUpClick(); });
    BindButton(root, "BoxContent/状态", [] { StatusWindowShow(GameManager::Instance().Player()); });
    // The handler captures this and reads the pointer when pressed, so a null from LoadWindows is
    // dealt with at the click.
    BindButton(root, "BoxContent/修为", [this] { ShowIfPresent(_xiuweiWindow); });
    BindButton(root, "BoxContent/装备", [] { EquipWindowShow(GameManager::Instance().Player()); });
    BindButton(root, "BoxContent/心法", [] { XinfaWindowShow(GameManager::Instance().Player()); });
    BindButton(root, "BoxContent/招式", [] { ZhaoshiWindowShow(GameManager::Instance().Player()); });
    BindButton(root, "BoxContent/加群", [this] { ChatGroupClick(); });
    BindButton(root, "BoxContent/兑换", [this] { ShowIfPresent(_codeWindow); });
    BindButton(root, "BoxContent/上传", [this] { UploadClick(); });
    BindButton(root, "BoxContent/每日", [this] { DailyClick(); });
    BindButton(root, "BoxContent/保存", [this] { SaveClick(); });
    BindButton(root, "BoxContent/关于", [this] { ShowIfPresent(_aboutWindow); });

    // LevelUpWindow emits this after a successful raise, which is how the sheet behind it gets the
    // new level and experience.
    _subscriptions.Add(EventText::RefreshJueseWindow,
                       EventManager::Action(this, "RefreshJueseWindow",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    _subscriptions.Add(EventText::RefreshShoAdIcon,
                       EventManager::Action(this, "RefreshShoAdIcon",
                                            [this](const std::string&, const std::any&) { RefreshAdIcon(); }));
    Hide();
}

// A window absent from the container stays null here, and the code that opens it has to test for
// that.
void JueseWindow::LoadWindows() {
    engine::Object* container = WindowManager::Instance().juese();
    _levelUpWindow = OptionalComponent<LevelUpWindow>(container, "LevelUpWindow");
    _xiuweiWindow = OptionalComponent<XiuweiWindow>(container, "XiuweiWindow");
    _qiandaoWindow = OptionalComponent<UIWindow>(container, "QiandaoWindow");
    _everyDayWindow = OptionalComponent<ServerTimeWindow>(container, "EveryDayWindow");
    _codeWindow = OptionalComponent<UIWindow>(container, "CodeWindow");
    _aboutWindow = OptionalComponent<AboutWindow>(container, "AboutWindow");
    // The array size is written by hand: a seventh window needs it raised, while a missing entry
    // would only be a null that the loop skips.
    UIWindow* windows[6] = {_levelUpWindow, _xiuweiWindow, _qiandaoWindow, _everyDayWindow, _codeWindow, _aboutWindow};
    for (UIWindow* window : windows)
        if (window) window->Init();
}

void JueseWindow::Show() {
    // The texts are written before the tab becomes active, so it does not appear with old values.
    Refresh();
    GameObject()->SetActive(true);
}

void JueseWindow::Refresh() {
    const std::shared_ptr<Save>& save = GameManager::Instance().save;
    // The refresh event can arrive with no save loaded; the sheet then keeps its last texts.
    // Reputation, silver and yuanbao come from the save itself, the other values from its player.
    if (!save || !save->player) return;
    const Player& p = *save->player;
    const RoleManager& roles = RoleManager::Instance();
    _playerName->SetText("姓名：" + p.RoleName);
    _playerGender->SetText("性别：" + GenderName(p.Gender));
    ShowPicture(GameObject(), "Base/Portrait", RolePortraitSprite(0, p.Gender));
    _playerLevel->SetText("等级：" + std::to_string(p.Level));
    _playerShengwang->SetText("声望：" + std::to_string(save->shengwang));
    _playerExperience->SetText("经验：" + std::to_string(p.Experience));
    _playerJinqian->SetText("银两：" + std::to_string(save->jinqian));
    _playerBatlePoint->SetText("战斗力：" + std::to_string(roles.BattleValue(p)));
    _playerYuanbao->SetText("元宝：" + std::to_string(save->yuanbao));
    // Only the first talent is named on the sheet; the button bound in Init passes all four to the
    // talent view.
    _playerTianfu->SetText("天赋：" + TalentManager::Instance().TalentName(p.TalentId));
    // Both sets are computed because the attribute texts are written from the full values together
    // with the base ones.
    const RoleAttr all = roles.RoleToAllRoleAttr(p);
    const RoleAttr base = roles.RoleToBaseRoleAttr(p);
    ShowRoleAttrTexts(_attrTexts, all, base);
    _qianneng->SetText("潜能：<color=#F39D34>" + std::to_string(p.qianneng) + "</color>");
    _icon->SetActive(p.qianneng > 0);
    RefreshAdIcon();
}

void JueseWindow::RefreshAdIcon() {
    // Checked here as well as in Refresh, since the marker's own event calls this method directly.
    if (!GameManager::Instance().save) return;
    _adIcon->SetActive(GameManager::Instance().ShowFreeAdIcon());
}

void JueseWindow::Update(float) {
    // The bar is full when autoSaveTime reaches the interval. This only reads the counter and does
    // not advance it.
    _progress->SetFillAmount(GameManager::Instance().autoSaveTime / Param::AutoSaveInterval);
}

void JueseWindow::LevelUpClick() {
    // LevelUpWindow hides itself at the top level, so opening it there would show nothing; the
    // player gets a message instead. One level below the maximum still opens it.
    if (GameManager::Instance().Player()->Level < Param::MaxLevel) {
        ShowIfPresent(_levelUpWindow);
        return;
    }
    WindowManager::Instance().Error("玩家已达到最大等级");
}

void JueseWindow::DailyClick() {
    // The reply may come after this window is gone, so the callback holds a Ref and tests it
    // rather than using a raw this.
    engine::Ref<JueseWindow> self(this);
    HttpUtils::Post(Param::domain() + "/Common/Time", HttpUtils::Form{},
                    [self](const std::string& err, const std::string& body) {
                        // Without a server time the daily window stays closed; the failure is
                        // logged and the player sees no message.
                        if (!err.empty()) {
                            engine::Debug::Log(err);
                            return;
                        }
                        int time = 0;
                        const char* end = body.data() + body.size();
                        const auto [ptr, ec] = std::from_chars(body.data(), end, time);
                        // The whole body must be one integer that fits an int. "120" passes;
                        // "120s" stops before the end, an empty body is invalid, and a number too
                        // large is reported as out of range. from_chars skips no leading spaces
                        // either.
                        if (ec != std::errc() || ptr != end) {
                            engine::Debug::Log("server time is not a whole number: " + body);
                            return;
                        }
                        if (self && self->_everyDayWindow) self->_everyDayWindow->Show(time);
                    });
}

void JueseWindow::UploadClick() {
    // Nothing is uploaded by the click itself; CloudSave runs from the confirm callback.
    WindowManager::Instance().Confirm(
        "是否上传云存档?\n(在游戏登陆界面可以加载云存档)", [](const std::any&) { SaveManager::Instance().CloudSave(); },
        {}, nullptr, "确定", "取消");
}

void JueseWindow::SaveClick() {
    // Success is announced only when Save returns true; this method adds no message of its own on
    // failure.
    if (SaveManager::Instance().Save()) WindowManager::Instance().Prompt("保存成功");
}

// The link and the opener are both read at the press, so a change to either takes effect without
// binding the button again.
void JueseWindow::ChatGroupClick() { UrlOpenerSlot()(Param::Settings().ChatGroupLink()); }
