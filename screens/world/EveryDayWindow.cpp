/*
 * Runs five daily reward slots, numbered 1 to 5 in calls and 0 to 4 in the arrays. Show resets the
 * slots when the server's date has moved on, then Refresh draws them from the ad data in the save,
 * which is the state shared by both. AdClick picks the path for a slot: refuse, claim for free, or
 * play a rewarded video first. Either claim ends in play::ClaimAd, and the slots are drawn again
 * after it succeeds while the window exists.
 */
#include "screens/world/EveryDayWindow.h"

#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/DetectionManager.h"
#include "screens/Refusal.h"

namespace {

// Gives a reference into the save, so n picks the stored flag itself: n = 1 is Ad1, n = 5 is Ad5.
// There is no range check, and n must stay within 1 to 5.
bool& FreeFlag(AdSaveData& ad, int n) {
    bool* flags[] = {&ad.Ad1, &ad.Ad2, &ad.Ad3, &ad.Ad4, &ad.Ad5};
    return *flags[n - 1];
}

int& VideoCount(AdSaveData& ad, int n) {
    int* counts[] = {&ad.AdTime1, &ad.AdTime2, &ad.AdTime3, &ad.AdTime4, &ad.AdTime5};
    return *counts[n - 1];
}

}  // namespace

void EveryDayWindow::Init() {
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string slot = "Content/Content/Jiangpin" + std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        _adText[k] = RequireComponent<engine::Text>(GameObject(), slot + "/Text");
        _chooseBtn[k] = RequireComponent<engine::Image>(GameObject(), slot + "/ChooseBtn");
        _btnText[k] = RequireComponent<engine::Text>(GameObject(), slot + "/ChooseBtn/Text");
        _adIcon[k] = RequireObject(GameObject(), slot + "/ChooseBtn/Image");
        BindButton(GameObject(), slot + "/ChooseBtn", [this, i] { AdClick(i + 1); });
    }
    _colorFree = ColorManager::HtmlToColor("#0BB65C");
    _colorNormal = ColorManager::HtmlToColor("#D92251");
    BindModal();
    Hide();
}

void EveryDayWindow::Show(int time) {
    GameManager& game = GameManager::Instance();
    // Dates are compared, not seconds, so opening twice on one day keeps the counts. A server time
    // earlier than the stored one resets nothing.
    if (HoloUtils::TimeToDateInt(game.save->adSaveData.RefreshTime) < HoloUtils::TimeToDateInt(time)) {
        game.RefreshAdTime(time);
        game.RefreshAd();
    }
    Refresh();
    GameObject()->SetActive(true);
}

void EveryDayWindow::Hide() { GameObject()->SetActive(false); }

void EveryDayWindow::Refresh() {
    AdSaveData& ad = GameManager::Instance().save->adSaveData;
    for (int n = 1; n <= kSlotCount; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const bool free = FreeFlag(ad, n);
        // Slot 1 reads x 5 while its free claim is open and x 1 after it; slots 2 to 5 read x 1
        // throughout.
        _adText[k]->SetText(ItemManager::Instance().ItemName(GameManager::AdItemId(n)) +
                            (n == 1 && free ? " x 5" : " x 1"));
        _btnText[k]->SetText(free ? "免费" : "剩余:" + std::to_string(VideoCount(ad, n)));
        _chooseBtn[k]->SetColor(free ? _colorFree : _colorNormal);
        _adIcon[k]->SetActive(!free);
    }
}

void EveryDayWindow::AdClick(int n) {
    AdSaveData& ad = GameManager::Instance().save->adSaveData;
    if (!FreeFlag(ad, n) && VideoCount(ad, n) <= 0) {
        WindowManager::Instance().Error("今日已领取完毕");
        return;
    }
    if (FreeFlag(ad, n)) {
        GetAd(n);
        EventManager::Instance().Emit(EventText::RefreshShoAdIcon);
        return;
    }
    // A bag that cannot take the reward is told before the video plays, not after.
    const int itemId = GameManager::AdItemId(n);
    if (const auto refusal = DetectionManager::Instance().AddItemRefusal(itemId, GameManager::Instance().AdItemCount(n))) {
        WindowManager::Instance().Error(*refusal);
        return;
    }
    // The claim may arrive after the window has gone; it is granted and saved all the same.
    AdvoManager::Instance().ShowRewardAD([self = engine::Ref<EveryDayWindow>(this), n] {
        // The reference tests false once the window is destroyed; the claim then goes straight to
        // the model, provided a save is still loaded.
        if (self) {
            self->GetAd(n);
            return;
        }
        if (GameManager::Instance().save) play::ClaimAd(n);
    });
}

void EveryDayWindow::GetAd(int n) {
    const play::Outcome claimed = play::ClaimAd(n);
    if (Refused(claimed)) return;
    WindowManager::Instance().Text(claimed.text);
    Refresh();
}
