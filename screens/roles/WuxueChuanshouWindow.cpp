/*
 * Handles teaching one art to a disciple, showing the next level and the manual it takes. Show
 * stores the role and the art, and Refresh rebuilds both text lines from the art's current level.
 * The button hands the art to play::ChuanshouWuxue, then broadcasts WuxueInfoRefresh so that the
 * detail pop-up redraws too.
 */
#include "screens/roles/WuxueChuanshouWindow.h"

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueLevelUpWindow.h"
#include "model/Operations.h"
#include "screens/Refusal.h"

void WuxueChuanshouWindow::Init() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _itemDesc = RequireComponent<engine::Text>(root, "Content/ItemDesc");
    BindModal();
    BindButton(root, "Content/ChuanshouBtn", [this] { ChuanshouBtn(); });
    Hide();
}

void WuxueChuanshouWindow::Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) {
    _dizi = std::move(role);
    _wuxue = std::move(wuxue);
    Refresh();
    GameObject()->SetActive(true);
}

void WuxueChuanshouWindow::Refresh() {
    if (!_wuxue) return;
    const int level = _wuxue->level;
    // The step into the top level is written as Max: if wuxueLevelMax were 10, level 9 would read
    // "Lv9 => LvMax" and level 8 "Lv8 => Lv9".
    _title->SetText(WuxueManager::Instance().WuxueName(_wuxue->wuxueId) + " Lv" + std::to_string(level) + " => Lv" +
                    (level + 1 == Param::wuxueLevelMax ? std::string("Max") : std::to_string(level + 1)));
    const WuxueLevelUpStage* stage = play::NextStage(*_wuxue);
    // An art without a next stage has no manual to name, so the line is blanked rather than left
    // showing the previous art's.
    if (!stage) {
        _itemDesc->SetText("");
        return;
    }
    _itemDesc->SetText(ItemManager::Instance().ItemName(stage->mijiId) + "：" +
                       HoloUtils::CountShow(GameManager::Instance().GetItemCount(stage->mijiId), 1));
}

void WuxueChuanshouWindow::ChuanshouBtn() {
    const play::Outcome taught = play::ChuanshouWuxue(_wuxue);
    // A refused outcome ends here, with no announcement, event or redraw.
    if (Refused(taught)) return;
    WindowManager::Instance().Text(taught.text);
    EventManager::Instance().Emit(EventText::WuxueInfoRefresh);
    Refresh();
}
