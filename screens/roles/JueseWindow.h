#pragma once
#include <functional>
#include <string>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "screens/roles/AboutWindow.h"
#include "screens/roles/ServerTimeWindow.h"
#include "screens/roles/XiuweiWindow.h"

class LevelUpWindow;

// The character tab: the player's sheet, and the box of buttons that open the player's windows,
// the daily rewards, gift codes, the cloud upload, the manual save, the about panel and the chat link.
class JueseWindow : public NormalWindow {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // Lays the tab out, binds the sheet, inits the sub-windows under the character container,
    // binds the box, listens to "RefreshJueseWindow" and "RefreshShoAdIcon"; hides the tab.
    void Init() override;
    // Refreshes, then activates the tab.
    void Show() override;
    // Rewrites every text of the sheet from the save.
    void Refresh();
    // Shows the daily-rewards marker exactly while a free claim is left.
    void RefreshAdIcon();
    // Draws the save box's bar from the save cycle.
    void Update(float dt) override;
    // It only follows the save cycle, which moves in frames that run anyway.
    double FrameWorkDue() const override { return kNoFrameWork; }

    // Box actions.
    void LevelUpClick();
    void DailyClick();
    void UploadClick();
    void SaveClick();
    void ChatGroupClick();

    // Replaces how a link is opened in the system browser (the platform installs its own at start-up).
    static void SetUrlOpener(UrlOpener opener);

    LevelUpWindow* levelUpWindow() const { return _levelUpWindow; }
    XiuweiWindow* xiuweiWindow() const { return _xiuweiWindow; }
    AboutWindow* aboutWindow() const { return _aboutWindow; }

private:
    void LoadWindows();

    engine::Object* _icon = nullptr;
    engine::Object* _adIcon = nullptr;
    engine::Text* _playerName = nullptr;
    engine::Text* _playerGender = nullptr;
    engine::Text* _playerLevel = nullptr;
    engine::Text* _playerShengwang = nullptr;
    engine::Text* _playerExperience = nullptr;
    engine::Text* _playerJinqian = nullptr;
    engine::Text* _playerBatlePoint = nullptr;
    engine::Text* _playerYuanbao = nullptr;
    engine::Text* _playerTianfu = nullptr;
    engine::Text* _attrTexts[16] = {};
    engine::Text* _qianneng = nullptr;
    engine::Image* _progress = nullptr;
    LevelUpWindow* _levelUpWindow = nullptr;
    XiuweiWindow* _xiuweiWindow = nullptr;
    UIWindow* _qiandaoWindow = nullptr;
    ServerTimeWindow* _everyDayWindow = nullptr;
    UIWindow* _codeWindow = nullptr;
    AboutWindow* _aboutWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
