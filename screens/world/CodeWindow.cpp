/*
 * Redeems a code typed by the player, first against a local list and then through the server.
 * Submit claims a locally known code directly; any other is posted with the account's id, and
 * GiftCallBack reads the reply once it arrives. Both ways end in Redeemed, which shows the reward
 * text. SetCodes has to run before Init, because the window works on the copy Init takes.
 */
#include "screens/world/CodeWindow.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/ProcessState.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/DetectionManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/ItemData.h"
#include "model/Operations.h"
#include "platform/GiftRewards.h"
#include "screens/Refusal.h"
#include "screens/world/GiftWindow.h"

namespace {

// The reward list's numbering is the game's own.
static_assert(static_cast<int>(GiftType::权益) == platform::kGiftEntitlement);
static_assert(static_cast<int>(GiftType::物品) == platform::kGiftItem);
// Ties the value of 经验 to the number of reward kinds, so a change to kGiftKinds alone stops the
// build.
static_assert(static_cast<int>(GiftType::经验) == platform::kGiftKinds - 1);
// GiftCallBack hands item types to the reward reader as plain ints, so both sides must number them
// alike.
static_assert(static_cast<int>(ItemType::装备) == platform::kItemTypeEquipment);
static_assert(static_cast<int>(ItemType::残页) == platform::kItemTypeCanye);
static_assert(Param::ItemCountMax == platform::kGiftItemCountMax);

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one step past the last character, so the end closes a part just as a separator
    // does. "a#b#" gives "a", "b" and an empty part, and an empty string gives one empty part, so
    // the result has at least one element.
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
    if (i == s.size()) return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        value = value * 10 + (s[i] - '0');
        // Testing after each digit keeps the value far below the limit of long long, however long
        // the input is. The bound applies to the magnitude, so -2147483647 is the lowest number
        // accepted.
        if (value > 2147483647LL) return std::nullopt;
    }
    return static_cast<int>(s[0] == '-' ? -value : value);
}

std::vector<std::string>& CodeSetting() {
    static std::vector<std::string> codes;
    return codes;
}

}  // namespace

void CodeWindow::SetCodes(std::vector<std::string> codes) {
    // The list is static and outlives the windows, so an action that clears it is registered along
    // with the new value.
    ProcessState::OnReset(&CodeSetting(), [] { CodeSetting().clear(); });
    CodeSetting() = std::move(codes);
}

void CodeWindow::Init() {
    _inputField = RequireComponent<engine::InputField>(GameObject(), "Content/Input");
    _giftWindow = RequireComponent<GiftWindow>(GameObject(), "GiftWindow");
    _giftWindow->Init(this);
    BindModal();
    BindButton(GameObject(), "Content/Submit", [this] { Submit(); });
    // A later SetCodes does not reach a window that is already initialised.
    _codes = CodeSetting();
    Hide();
}

void CodeWindow::Show() {
    _inputField->SetText("");
    _giftWindow->Hide();
    GameObject()->SetActive(true);
}

void CodeWindow::Submit() {
    WindowManager& windows = WindowManager::Instance();
    const std::string code = HoloUtils::TrimWhiteSpace(_inputField->GetText());
    if (code.empty()) {
        windows.Error("请输入兑换码");
        return;
    }
    // The trimmed text must match a code exactly, including upper and lower case.
    const auto it = std::find(_codes.begin(), _codes.end(), code);
    if (it != _codes.end()) {
        // Gift packs are numbered from 1 by position: the third code claims pack 3. The order of
        // the list is therefore part of its meaning, and moving a code changes what it grants.
        const play::Outcome redeemed = play::ClaimLiBao(static_cast<int>(it - _codes.begin()) + 1);
        if (Refused(redeemed)) return;
        Redeemed(redeemed.text);
        return;
    }
    const std::string& openId = GameManager::Instance().OpenId;
    // Only codes sent to the server need the account's id; a local code has been handled by now.
    if (openId.empty()) {
        windows.Error("账号信息获取失败");
        return;
    }
    // The reply comes later, when the window may be gone. The Ref is tested before use, so a reply
    // for a destroyed window is dropped, while one that is merely closed still handles it.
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
    // The reply is a status and a content joined by "#". Anything after a second "#" lands in
    // further parts, which are not read.
    const std::vector<std::string> fields = Split(body, '#');
    const std::optional<int> status = ParseInt(fields[0]);
    // Split guarantees fields[0] but not fields[1], so the size is checked before the content is
    // read.
    if (!status || fields.size() < 2) {
        engine::Debug::LogError("兑换码回复无法识别: " + body);
        WindowManager::Instance().Error("兑换失败，请稍后再试");
        return;
    }
    const std::string& content = fields[1];
    // For any other status the content is the message shown to the player.
    if (*status != 200) {
        WindowManager::Instance().Error(content);
        return;
    }
    engine::Debug::LogDebug(content);
    // The whole list is checked before anything is granted, by the rule the server stores codes
    // by: a list with any entry the game cannot grant grants nothing.
    const ItemManager& items = ItemManager::Instance();
    const platform::GiftRewardList list = platform::ReadGiftRewards(content, [&items](int itemId) -> std::optional<int> {
        // An unknown item id yields no type, and the check comes first so that GetItemType is
        // asked only about ids in the item table.
        if (!items.ItemDatas().count(itemId)) return std::nullopt;
        return static_cast<int>(items.GetItemType(itemId));
    });
    if (!list.fault.empty()) {
        engine::Debug::LogError("兑换码回复无法识别: " + body + " (" + list.fault + ")");
        WindowManager::Instance().Error("兑换失败，请稍后再试");
        return;
    }
    // The numeric types can be cast straight to GiftType because the assertions at the top pin the
    // numbering.
    std::vector<GiftData> gifts;
    for (const platform::GiftReward& reward : list.rewards)
        gifts.push_back(GiftData{static_cast<GiftType>(reward.type), reward.id, reward.count});
    Redeemed(play::ApplyGifts(gifts).text);
}

void CodeWindow::Redeemed(const std::string& lines) {
    // The reward window lives inside the input window: a reply that lands after the player
    // closed it opens both again, so the rewards are seen when they are granted. The field
    // keeps whatever it holds.
    GameObject()->SetActive(true);
    _giftWindow->Show(lines);
    // Sent after local and server codes alike, since both come through here.
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
}
