/*
 * Lets the player try to raise a disciple's insight with a fruit. Refresh shows the present
 * insight and the stock of the fruit it calls for; BtnClick leaves the attempt to play::Wuxing,
 * reports the roll and refreshes.
 */
#include "screens/roles/DiziWuxingWindow.h"

#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"

void DiziWuxingWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    _itemName = RequireComponent<engine::Text>(root, "Content/Guo");
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(root, "Content/Btn", [this] { BtnClick(); });
    Hide();
}

void DiziWuxingWindow::Refresh() {
    // Both lines are cleared first, so that without a disciple nothing of the previous one
    // remains.
    _roleName->SetText("");
    _itemName->SetText("");
    if (!_dizi) return;
    const RoleManager& roles = RoleManager::Instance();
    _roleName->SetText(roles.RoleNameWithColor(*_dizi) + "： 悟性 " + roles.ZhihuiTextWithColor(_dizi->wuxing));
    // Which fruit is needed depends on the present insight, so it is worked out anew at each
    // refresh.
    const int fruit = ItemManager::ZhihuiGuoItemId(_dizi->wuxing);
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(fruit) + "：" +
                       HoloUtils::CountShow(GameManager::Instance().GetItemCount(fruit), 1));
}

void DiziWuxingWindow::BtnClick() {
    if (!_dizi) return;
    const play::Outcome rolled = play::Wuxing(*_dizi);
    // A refused attempt stops here, before any roll is shown.
    if (Refused(rolled)) return;
    ShowRoll(rolled);
    // Needed after each roll: the stock, the insight and even the kind of fruit may differ now.
    Refresh();
}
