#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/UIWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"
#include "model/Records.h"
#include "screens/roles/JueseWindow.h"

// The five daily rewards: a free claim a day and then rewarded-video claims, reset on each new
// UTC+8 day of the server's clock.
class EveryDayWindow : public ServerTimeWindow {
public:
    static constexpr int kSlotCount = 5;

    // Finds the twenty slot elements, binds the close buttons and the five claims; hides.
    void Init() override;
    // The day reset against the server time (Unix seconds), refresh, activate.
    void Show(int time) override;
    using ServerTimeWindow::Show;
    void Hide() override;
    // The claim button of slot n (1..5).
    void AdClick(int n);

private:
    void Refresh();
    // One claim of slot n: the manager's claim, then the item, the text, the refresh and the save.
    void GetAd(int n);

    std::array<engine::Text*, kSlotCount> _adText{};
    std::array<engine::Text*, kSlotCount> _btnText{};
    std::array<engine::Image*, kSlotCount> _chooseBtn{};
    std::array<engine::Object*, kSlotCount> _adIcon{};
    RgbaColor _colorFree;
    RgbaColor _colorNormal;
};

// The daily sign-in panel (no screen opens it; its date and streak are fields of the run).
class QiandaoWindow : public UIWindow {
public:
    // Finds its texts and buttons, binds them; hides.
    void Init() override;
    // Refreshes and activates.
    void Show() override;
    // Marks the run as signed and refreshes.
    void QiandaoBtn();

private:
    void Refresh();

    engine::Text* _date = nullptr;
    engine::Text* _desc = nullptr;
    engine::Object* _qiandaoText = nullptr;
    engine::Object* _qiandaoBtn = nullptr;
};

class CodeWindow;

// The reward list of a redeemed gift code.
class GiftWindow : public UIWindow {
public:
    // Keeps the owner, finds the text, binds the close buttons to Close; hides.
    void Init(CodeWindow* codeWindow);
    // Shows the reward lines and activates.
    void Show(const std::string& content);
    // Hides the input window, then itself.
    void Close();

private:
    engine::Text* _desc = nullptr;
    CodeWindow* _codeWindow = nullptr;
};

// The gift-code input: built-in one-time packs, any other code redeemed through the server.
class CodeWindow : public UIWindow {
public:
    // Sets the built-in codes from the settings, in pack order (takes effect at the next Init);
    // without any, every code goes to the server.
    static void SetCodes(std::vector<std::string> codes);

    // Finds the field and the reward window, binds the buttons, takes the codes; hides.
    void Init() override;
    // Empties the field, closes a reward window left from before and activates.
    void Show() override;
    // Redeems the trimmed code: a built-in pack, else a request to the server.
    void Submit();
    // Parses a server reply (status "#" content) and grants what it lists; a reply outside the
    // grammar grants nothing and shows a toast.
    void GiftCallBack(const std::string& err, const std::string& body);

    GiftWindow* giftWindow() const { return _giftWindow; }

private:
    // Shows the reward lines (over the input window, opened again when a late reply finds it
    // closed), saves and tells the character tab.
    void Redeemed(const std::string& lines);

    engine::InputField* _inputField = nullptr;
    GiftWindow* _giftWindow = nullptr;
    std::vector<std::string> _codes;
};

// The recruit sites: one row per dungeon unlocked for recruiting.
class ZhaomuItem : public engine::Component {
public:
    // Finds "AreaName" and "Shengwang", binds the row's button.
    void Init();
    // Fills and activates the row for an area.
    void Show(int areaId);
    // The cap and reputation tests, then the confirmation.
    void ZhaomuItemClick();
    // The confirmation's yes: pays, recruits, opens the new disciple's sheet and saves.
    void Zhaomu(const std::any& obj);
    int areaId() const { return _areaId; }

private:
    int _areaId = 0;
    engine::Text* _areaName = nullptr;
    engine::Text* _shengwang = nullptr;
};

class ZhaomuWindow : public UIWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/ZhaomuItem";

    // Loads the row template, binds the close buttons, finds the notice and the row parent; hides.
    void Init() override;
    // Lists the recruit sites and activates.
    void Show() override;
    const std::vector<ZhaomuItem*>& zhaomuItems() const { return _zhaomuItems; }

private:
    engine::Object* _prompt = nullptr;
    engine::Object* _zhaomuContent = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    std::vector<ZhaomuItem*> _zhaomuItems;
};
