/*
 * Shows one talent with its bonuses and, until it is awakened, its price and the button that
 * awakens it. Show stores the id, and both the drawing and the button work from that stored id. A
 * successful awakening closes the dialog and emits an event so that listeners can redraw; a
 * refusal leaves it open.
 */
#include "screens/world/smithy/TalentDialogWindow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "screens/Refusal.h"

namespace {

// The talent's record; an id outside the catalogue is a data error.
const TalentData& TalentRecord(int talentId) {
    std::shared_ptr<const TalentData> data = TalentManager::Instance().TalentDatas().Find(talentId);
    // Throwing here stops a bad id before any text of the dialog is written.
    if (!data) throw GameError("TalentDialogWindow: no talent " + std::to_string(talentId));
    return *data;
}

}  // namespace

void TalentDialogWindow::Init() {
    engine::Object* root = GameObject();
    _talentName = RequireComponent<engine::Text>(root, "Content/TalentName");
    _talentDesc = RequireComponent<engine::Text>(root, "Content/TalentDesc");
    _juexingItem = RequireComponent<engine::Text>(root, "Content/JuexingItem");
    _yuanbao = RequireComponent<engine::Text>(root, "Content/Yuanbao");
    // Kept as an object besides being bound as a button, so that Refresh can hide it.
    _juexingBtn = RequireObject(root, "Content/JuexingBtn");
    BindModal();
    BindButton(root, "Content/JuexingBtn", [this] { JuexingClick(); });
    Hide();
}

void TalentDialogWindow::Show(int talentId) {
    _talentId = talentId;
    // Runs before activation, so an unknown id throws before this call activates the window.
    Refresh();
    GameObject()->SetActive(true);
}

void TalentDialogWindow::Refresh() {
    const TalentManager& talents = TalentManager::Instance();
    const TalentData& data = TalentRecord(_talentId);
    _talentName->SetText(talents.TalentNameWithColor(_talentId));
    _talentDesc->SetText(data.talentDesc + "\n" + PassiveManager::GetEquipPassiveText(data.Passives, ","));
    const GameManager& game = GameManager::Instance();
    // An awakened talent has nothing left to pay, so both cost lines and the button go and the
    // rest is skipped.
    if (game.TalentIsJuexing(_talentId)) {
        _juexingItem->GameObject()->SetActive(false);
        _yuanbao->GameObject()->SetActive(false);
        _juexingBtn->SetActive(false);
        return;
    }
    // Each cost line is switched on or off every time, since the dialog is reused and the talent
    // shown before may have hidden it. With item id 0 and 50 ingots, only the ingot line shows.
    _juexingItem->GameObject()->SetActive(data.juexingItemId > 0);
    if (data.juexingItemId > 0)
        _juexingItem->SetText(ItemManager::Instance().ItemName(data.juexingItemId) + "：" +
                              HoloUtils::CountShow(game.GetItemCount(data.juexingItemId), 1));
    _yuanbao->GameObject()->SetActive(data.yuanbao > 0);
    if (data.yuanbao > 0) _yuanbao->SetText("元宝：" + HoloUtils::CountShow(game.Yuanbao(), data.yuanbao));
    _juexingBtn->SetActive(true);
}

void TalentDialogWindow::JuexingClick() {
    const play::Outcome awoken = play::JuexingTalent(_talentId);
    // On a refusal the dialog stays open with the same talent, so the player can try again.
    if (Refused(awoken)) return;
    WindowManager::Instance().Text(awoken.text);
    Hide();
    // Sent after the operation has succeeded, so listeners redraw with the talent already
    // awakened.
    EventManager::Instance().Emit(EventText::JuexingRefresh);
}
