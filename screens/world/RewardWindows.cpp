/*
 * Hands out daily item rewards, redeems gift codes, recruits disciples for 声望 and shows the
 * sign-in panel. The first three check before they change anything, then apply the change through
 * GameManager and save last, so the stored game holds the finished result. Video, server reply and
 * confirmation all answer later, and their callbacks hold an engine::Ref instead of a bare this
 * because the window or row may be gone by then. A gift code is sought in the local list first and
 * sent to the server only if absent there; both routes end in Redeemed.
 */
#include "screens/world/RewardWindows.h"

#include <algorithm>
#include <optional>

#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/DetectionManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleOpeners.h"

namespace {

// The number n must be 1 to 5, as n - 1 indexes the table unchecked. The table holds pointers, so
// the result refers to the save's own flag and not to a copy.
bool& FreeFlag(AdSaveData& ad, int n) {
    bool* flags[] = {&ad.Ad1, &ad.Ad2, &ad.Ad3, &ad.Ad4, &ad.Ad5};
    return *flags[n - 1];
}

// Works like FreeFlag, with the same range for n, on the videos left for the slot.
int& VideoCount(AdSaveData& ad, int n) {
    int* counts[] = {&ad.AdTime1, &ad.AdTime2, &ad.AdTime3, &ad.AdTime4, &ad.AdTime5};
    return *counts[n - 1];
}

// Callers must grant the reward only on true. Slot 5 falls to the default branch.
bool ManagerClaim(int n) {
    GameManager& game = GameManager::Instance();
    switch (n) {
        case 1: return game.GetAd1();
        case 2: return game.GetAd2();
        case 3: return game.GetAd3();
        case 4: return game.GetAd4();
        default: return game.GetAd5();
    }
}

// Empty pieces are kept and the result has at least one: "a##b" gives "a", "" and "b", and an
// empty text gives one empty piece. GiftCallBack relies on that when it reads fields[0].
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece, which has no separator after
    // it, is stored too.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A whole decimal integer (optional sign), or nullopt.
std::optional<int> ParseInt(const std::string& s) {
    if (s.empty()) return std::nullopt;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // A sign with no digits after it is no number.
    if (i == s.size()) return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        value = value * 10 + (s[i] - '0');
        // Tested after each digit, so value never grows far enough to overflow a long long. The
        // bound is on the size without its sign: 2147483647 passes, while 2147483648 is refused
        // with a minus as well.
        if (value > 2147483647LL) return std::nullopt;
    }
    return static_cast<int>(s[0] == '-' ? -value : value);
}

// A function-local static is built on first use, so SetCodes can store the list before any
// CodeWindow exists.
std::vector<std::string>& CodeSetting() {
    static std::vector<std::string> codes;
    return codes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Daily rewards

void EveryDayWindow::Init() {
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string slot = "Content/Content/Jiangpin" + std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        _adText[k] = RequireComponent<engine::Text>(gameObject(), slot + "/Text");
        _chooseBtn[k] = RequireComponent<engine::Image>(gameObject(), slot + "/ChooseBtn");
        _btnText[k] = RequireComponent<engine::Text>(gameObject(), slot + "/ChooseBtn/Text");
        _adIcon[k] = RequireObject(gameObject(), slot + "/ChooseBtn/Image");
        // The index is captured by value, so each button keeps its own slot number from 1 to 5
        // after the loop has ended.
        BindButton(gameObject(), slot + "/ChooseBtn", [this, i] { AdClick(i + 1); });
    }
    _colorFree = ColorManager::HtmlToColor("#0BB65C");
    _colorNormal = ColorManager::HtmlToColor("#D92251");
    BindButton(gameObject(), "Image", [this] { Hide(); });
    BindButton(gameObject(), "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void EveryDayWindow::Show(int time) {
    GameManager& game = GameManager::Instance();
    // Dates are compared, not raw times: opening the window again on the same date, or with an
    // earlier one, leaves the slots as they are.
    if (HoloUtils::TimeToDateInt(game.save->adSaveData.RefreshTime) < HoloUtils::TimeToDateInt(time)) {
        game.RefreshAdTime(time);
        game.RefreshAd();
    }
    Refresh();
    gameObject()->SetActive(true);
}

void EveryDayWindow::Hide() { gameObject()->SetActive(false); }

void EveryDayWindow::Refresh() {
    AdSaveData& ad = GameManager::Instance().save->adSaveData;
    for (int n = 1; n <= kSlotCount; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        // The flag drives the whole slot: amount, caption, colour and whether the icon shows. Slot
        // 1 reads x 5 while free and x 1 afterwards.
        const bool free = FreeFlag(ad, n);
        _adText[k]->SetText(ItemManager::Instance().ItemName(GameManager::AdItemId(n)) +
                            (n == 1 && free ? " x 5" : " x 1"));
        _btnText[k]->SetText(free ? "免费" : "剩余:" + std::to_string(VideoCount(ad, n)));
        _chooseBtn[k]->SetColor(free ? _colorFree : _colorNormal);
        _adIcon[k]->SetActive(!free);
    }
}

void EveryDayWindow::AdClick(int n) {
    AdSaveData& ad = GameManager::Instance().save->adSaveData;
    // A slot is used up only when its free claim and its videos are both gone.
    if (!FreeFlag(ad, n) && VideoCount(ad, n) <= 0) {
        WindowManager::Instance().Error("今日已领取完毕");
        return;
    }
    // The free claim goes first and needs no video, so the video path below is reached only with
    // the flag down.
    if (FreeFlag(ad, n)) {
        GetAd(n);
        EventManager::Instance().Emit(EventText::RefreshShoAdIcon);
        return;
    }
    // A bag that cannot take the reward is told before the video plays, not after.
    if (!GameManager::Instance().AbleAddItem(GameManager::AdItemId(n), GameManager::Instance().AdItemCount(n))) {
        ManagerClaim(n);  // refuses with the bag-full toast and uses up nothing
        return;
    }
    // The claim may arrive after the window has gone; it is granted and saved all the same.
    AdvoManager::Instance().ShowRewardAD([self = engine::Ref<EveryDayWindow>(this), n] {
        if (self) {
            self->GetAd(n);
            return;
        }
        // The save is tested first because ManagerClaim works on it, and without a window nothing
        // else vouches for a loaded game.
        if (!GameManager::Instance().save || !ManagerClaim(n)) return;
        GameManager::Instance().AddItem(GameManager::AdItemId(n), 1);
        SaveManager::Instance().Save();
    });
}

void EveryDayWindow::GetAd(int n) {
    GameManager& game = GameManager::Instance();
    // Read before ManagerClaim: the amount Refresh shows for slot 1 hangs on the free flag, which
    // a claim may use up.
    const int count = game.AdItemCount(n);
    const int itemId = GameManager::AdItemId(n);
    // The manager refuses a claim whose reward the bag cannot take, and then nothing is used.
    if (!ManagerClaim(n)) return;
    WindowManager::Instance().Text("获得" + ItemManager::Instance().ItemNameWithColor(itemId) + " x " +
                                   std::to_string(count));
    game.AddItem(itemId, count);
    // Follows the claim, so the slot shows its new flag and count.
    Refresh();
    SaveManager::Instance().Save();
}

void QiandaoWindow::Init() {
    _date = RequireComponent<engine::Text>(gameObject(), "Content/Date");
    _desc = RequireComponent<engine::Text>(gameObject(), "Content/Desc");
    _qiandaoText = RequireObject(gameObject(), "Content/QiandaoText");
    _qiandaoBtn = RequireObject(gameObject(), "Content/QiandaoBtn");
    BindButton(gameObject(), "Content/QiandaoBtn", [this] { QiandaoBtn(); });
    BindButton(gameObject(), "Image", [this] { Hide(); });
    BindButton(gameObject(), "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void QiandaoWindow::Show() {
    Refresh();
    gameObject()->SetActive(true);
}

void QiandaoWindow::Refresh() {
    const GameManager& game = GameManager::Instance();
    _date->SetText("今日日期：" + game.todayDate);
    _desc->SetText("连续签到 " + std::to_string(game.conSignDays) + " 天");
    _qiandaoBtn->SetActive(!game.Signed);
    _qiandaoText->SetActive(game.Signed);
}

void QiandaoWindow::QiandaoBtn() {
    GameManager::Instance().Signed = true;
    Refresh();
}

// ---------------------------------------------------------------------------------------------
// Gift codes

void CodeWindow::SetCodes(std::vector<std::string> codes) { CodeSetting() = std::move(codes); }

void GiftWindow::Init(CodeWindow* codeWindow) {
    // A plain back pointer without ownership; Close accepts null.
    _codeWindow = codeWindow;
    _desc = RequireComponent<engine::Text>(gameObject(), "Content/Desc");
    BindButton(gameObject(), "Image", [this] { Close(); });
    BindButton(gameObject(), "Content/CloseBtn", [this] { Close(); });
    Hide();
}

void GiftWindow::Show(const std::string& content) {
    _desc->SetText(content);
    gameObject()->SetActive(true);
}

// Dismissing the reward takes the input window down with it, whereas Hide removes the reward
// alone, as CodeWindow::Show needs.
void GiftWindow::Close() {
    if (_codeWindow) _codeWindow->Hide();
    Hide();
}

void CodeWindow::Init() {
    _inputField = RequireComponent<engine::InputField>(gameObject(), "Content/Input");
    _giftWindow = RequireComponent<GiftWindow>(gameObject(), "GiftWindow");
    _giftWindow->Init(this);
    BindButton(gameObject(), "Image", [this] { Hide(); });
    BindButton(gameObject(), "Content/CloseBtn", [this] { Hide(); });
    BindButton(gameObject(), "Content/Submit", [this] { Submit(); });
    // A copy taken once, so SetCodes has to run before Init; a later call does not reach this
    // window.
    _codes = CodeSetting();
    Hide();
}

void CodeWindow::Show() {
    // The last code and its reward are cleared so that each opening starts at an empty field.
    _inputField->SetText("");
    _giftWindow->Hide();
    gameObject()->SetActive(true);
}

void CodeWindow::Submit() {
    WindowManager& windows = WindowManager::Instance();
    // Blanks around a pasted code would otherwise defeat the exact match below.
    const std::string code = HoloUtils::TrimWhiteSpace(_inputField->text());
    if (code.empty()) {
        windows.Error("请输入兑换码");
        return;
    }
    const auto it = std::find(_codes.begin(), _codes.end(), code);
    if (it != _codes.end()) {
        // The place in the list is the pack number, so the order given to SetCodes decides the
        // reward: the first code is pack 1.
        const int pack = static_cast<int>(it - _codes.begin()) + 1;
        GameManager& game = GameManager::Instance();
        // Must precede the grant: a false answer ends the attempt with nothing added.
        if (!game.GetLiBao(pack)) return;
        const ItemManager& items = ItemManager::Instance();
        std::string line;
        switch (pack) {
            case 1: game.AddShengwang(500); line = "声望 + 500"; break;
            case 2: game.AddJinqian(1000); line = "金钱 + 1000"; break;
            case 3: game.AddYuanbao(10); line = "元宝 + 10"; break;
            default: {
                // Packs 4 to 8 index this table from 0, so pack 6 gives ten of itemIds[2], which
                // is 20020. The code list must not exceed eight entries, or the index would run
                // past the end.
                const int itemIds[] = {20013, 20001, 20020, 20017, 20006};
                const int itemId = itemIds[pack - 4];
                game.AddItem(itemId, 10);
                line = items.ItemNameWithColor(itemId) + " x 10";
                break;
            }
        }
        Redeemed(line);
        return;
    }
    const std::string& openId = GameManager::Instance().OpenId;
    // Only server codes need the account id; the local ones above work without it.
    if (openId.empty()) {
        windows.Error("账号信息获取失败");
        return;
    }
    HttpUtils::Post(Param::domain() + "/Morvane/Code", {{"open_id", openId}, {"code", code}},
                    [self = engine::Ref<CodeWindow>(this)](const std::string& err, const std::string& body) {
                        if (self) self->GiftCallBack(err, body);
                    });
}

void CodeWindow::GiftCallBack(const std::string& err, const std::string& body) {
    if (!err.empty()) {
        engine::Debug::LogError("兑换码请求失败: " + err);
        return;
    }
    // A reply has the form status#content. On success the content is a list of gifts separated by
    // $, each written as type&id&count.
    const std::vector<std::string> fields = Split(body, '#');
    const std::optional<int> status = ParseInt(fields[0]);
    if (!status || fields.size() < 2) {
        engine::Debug::LogError("兑换码回复无法识别: " + body);
        WindowManager::Instance().Error("兑换失败，请稍后再试");
        return;
    }
    // Anything after a second # is ignored.
    const std::string& content = fields[1];
    // For other statuses the content is the message shown to the player.
    if (*status != 200) {
        WindowManager::Instance().Error(content);
        return;
    }
    engine::Debug::LogDebug(content);
    // Every entry is read before anything is granted: a malformed reply grants nothing.
    std::vector<GiftData> gifts;
    for (const std::string& entry : Split(content, '$')) {
        const std::vector<std::string> parts = Split(entry, '&');
        std::optional<int> type, id, count;
        // With fewer than three parts the optionals stay empty and the entry fails the test below;
        // extra parts are ignored. Empty content yields one empty entry, so it is refused too.
        if (parts.size() >= 3) {
            type = ParseInt(parts[0]);
            id = ParseInt(parts[1]);
            count = ParseInt(parts[2]);
        }
        // A count of 0 or less would take away, and no stack holds more than the cap: the server
        // never means either, so the whole reply is refused.
        const bool valid = type && id && count && *count > 0 &&
                           (*type != static_cast<int>(GiftType::物品) || *count <= Param::ItemCountMax);
        if (!valid) {
            engine::Debug::LogError("兑换码回复无法识别: " + body);
            WindowManager::Instance().Error("兑换失败，请稍后再试");
            return;
        }
        gifts.push_back(GiftData{static_cast<GiftType>(*type), *id, *count});
    }
    GameManager& game = GameManager::Instance();
    const ItemManager& items = ItemManager::Instance();
    std::vector<std::string> lines;
    for (const GiftData& gift : gifts) {
        const std::string count = std::to_string(gift.GiftCount);
        switch (gift.GiftType) {
            case GiftType::权益:
                // GiftId selects the entitlement. The count plays no part, hence the fixed x 1 in
                // the line.
                game.SetVip(gift.GiftId, 1);
                lines.push_back(GameManager::VipName(gift.GiftId) + " x 1");
                break;
            case GiftType::物品:
                // Unknown items, equipment and pages cannot be added as a stack: left out, and logged.
                if (!items.ItemDatas().count(gift.GiftId) || items.IsEquip(gift.GiftId) || items.IsCanye(gift.GiftId)) {
                    engine::Debug::LogError("兑换码奖励不是可堆叠物品，已跳过: " + std::to_string(gift.GiftId));
                    break;
                }
                // Checked like a daily reward: a stack that would pass the cap, or a full bag, takes nothing.
                if (game.AbleAddItem(gift.GiftId, gift.GiftCount)) {
                    game.AddItem(gift.GiftId, gift.GiftCount);
                } else {
                    DetectionManager::Instance().AddItem(gift.GiftId, gift.GiftCount);
                }
                lines.push_back(items.ItemNameWithColor(gift.GiftId) + " x " + count);
                break;
            case GiftType::金钱: game.AddJinqian(gift.GiftCount); lines.push_back("金钱 + " + count); break;
            case GiftType::元宝: game.AddYuanbao(gift.GiftCount); lines.push_back("元宝 + " + count); break;
            case GiftType::声望: game.AddShengwang(gift.GiftCount); lines.push_back("声望 + " + count); break;
            case GiftType::经验: game.AddExperience(gift.GiftCount); lines.push_back("经验 + " + count); break;
            // The parser does not compare the type with the enumeration, so an unknown one gets
            // this far and is dropped without a grant or a line.
            default: break;
        }
    }
    std::string text;
    // The line break goes before every line but the first, so none trails at the end.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    Redeemed(text);
}

// The common end of local and server codes. Both callers grant first, so the save below includes
// the rewards.
void CodeWindow::Redeemed(const std::string& lines) {
    // The reward window lives inside the input window: a reply that lands after the player
    // closed it opens both again, so the rewards are seen when they are granted. The field
    // keeps whatever it holds.
    gameObject()->SetActive(true);
    _giftWindow->Show(lines);
    SaveManager::Instance().Save();
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
}

// ---------------------------------------------------------------------------------------------
// Recruiting

void ZhaomuItem::Init() {
    _areaName = RequireComponent<engine::Text>(gameObject(), "AreaName");
    _shengwang = RequireComponent<engine::Text>(gameObject(), "Shengwang");
    RequireComponent<engine::Button>(gameObject(), "")->onClick.AddListener([this] { ZhaomuItemClick(); });
}

void ZhaomuItem::Show(int areaId) {
    _areaId = areaId;
    const auto& areas = JianghuManager::Instance().AreaDatas();
    const auto it = areas.find(areaId);
    // Only a DungeonData carries a recruiting price. An unknown id and an area of another kind
    // both become null, and the row shows placeholders.
    const auto* dungeon = it == areas.end() ? nullptr : dynamic_cast<const DungeonData*>(it->second.get());
    if (dungeon) {
        _areaName->SetText(dungeon->areaName);
        _shengwang->SetText("<color=white>声望：</color>" + std::to_string(dungeon->ZhaomuShengwang));
    } else {
        _areaName->SetText("未知");
        _shengwang->SetText("-");
    }
    gameObject()->SetActive(true);
}

void ZhaomuItem::ZhaomuItemClick() {
    GameManager& game = GameManager::Instance();
    WindowManager& windows = WindowManager::Instance();
    // Tested before the price, so a player at the disciple limit is told that first.
    if (!game.AbleZhaomu()) {
        windows.Error("弟子已达到上限，无法进行招募。");
        return;
    }
    const auto& areas = JianghuManager::Instance().AreaDatas();
    const auto it = areas.find(_areaId);
    const auto* dungeon = it == areas.end() ? nullptr : dynamic_cast<const DungeonData*>(it->second.get());
    // A placeholder row from Show stays clickable, and its click ends here.
    if (!dungeon) return;
    const int cost = dungeon->ZhaomuShengwang;
    // The exact price is enough: with a cost of 300, holding 300 passes and 299 is refused.
    if (game.Shengwang() < cost) {
        windows.Error("声望不足，无法进行招募。");
        return;
    }
    windows.Confirm("是否花费" + std::to_string(cost) + "声望在" + dungeon->areaName + "进行弟子招募?",
                    [self = engine::Ref<ZhaomuItem>(this)](const std::any& obj) {
                        if (self) self->Zhaomu(obj);
                    },
                    {}, nullptr, "确定", "取消");
}

void ZhaomuItem::Zhaomu(const std::any&) {
    GameManager& game = GameManager::Instance();
    // The area needs no new test for its kind, because the click handler asks for confirmation
    // only on a dungeon.
    const auto& dungeon = JianghuManager::Instance().AreaAs<DungeonData>(_areaId);
    // Spending is adding a negative amount.
    game.AddShengwang(-dungeon.ZhaomuShengwang);
    DiziStatusWindowShow(game.Zhaomu(_areaId));
    WindowManager::Instance().Text("招募成功");
    // Saved once the price is paid and the disciple has joined, so neither is stored without the
    // other.
    SaveManager::Instance().Save();
}

void ZhaomuWindow::Init() {
    _zhaomuItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    BindButton(gameObject(), "Image", [this] { Hide(); });
    BindButton(gameObject(), "Content/CloseBtn", [this] { Hide(); });
    _prompt = RequireObject(gameObject(), "Content/Prompt");
    _zhaomuContent = RequireObject(gameObject(), "Content/ZhaomuContent");
    Hide();
}

void ZhaomuWindow::Show() {
    // Rows from earlier openings are kept, so all are hidden before those needed today are filled.
    for (ZhaomuItem* item : _zhaomuItems) item->gameObject()->SetActive(false);
    const std::vector<int> sites = GameManager::Instance().ZhaomuAreaIds();
    // Adds only the missing rows: with 4 made and 6 sites, two more appear, named ZhaomuItem4 and
    // ZhaomuItem5.
    while (_zhaomuItems.size() < sites.size()) {
        engine::Object* row = engine::Instantiate(_itemTemplate, _zhaomuContent);
        row->SetName("ZhaomuItem" + std::to_string(_zhaomuItems.size()));  // rows are told apart by name
        auto* item = RequireComponent<ZhaomuItem>(row, "");
        // Runs once in a row's life. Init adds a click listener, so calling it again on a reused
        // row would make one press count twice.
        item->Init();
        _zhaomuItems.push_back(item);
    }
    for (std::size_t i = 0; i < sites.size(); ++i) _zhaomuItems[i]->Show(sites[i]);
    // The prompt stands in for the list when no site offers recruiting.
    _prompt->SetActive(sites.empty());
    gameObject()->SetActive(true);
}
