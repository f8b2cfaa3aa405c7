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

void DiziWuxingWindow::Init() {
    engine::Object* root = gameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    _itemName = RequireComponent<engine::Text>(root, "Content/Guo");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Btn", [this] { BtnClick(); });
    Hide();
}

void DiziWuxingWindow::Show(std::shared_ptr<Dizi> dizi) {
    _dizi = std::move(dizi);
    Refresh();
    gameObject()->SetActive(true);
}

void DiziWuxingWindow::Refresh() {
    _roleName->SetText("");
    _itemName->SetText("");
    if (!_dizi) return;
    const RoleManager& roles = RoleManager::Instance();
    _roleName->SetText(roles.RoleNameWithColor(*_dizi) + "： 悟性 " + roles.ZhihuiTextWithColor(_dizi->wuxing));
    const int fruit = ItemManager::ZhihuiGuoItemId(_dizi->wuxing);
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(fruit) + "：" +
                       HoloUtils::CountShow(GameManager::Instance().GetItemCount(fruit), 1));
}

void DiziWuxingWindow::BtnClick() {
    if (!_dizi) return;
    const int fruit = ItemManager::ZhihuiGuoItemId(_dizi->wuxing);
    GameManager& game = GameManager::Instance();
    WindowManager& windows = WindowManager::Instance();
    if (game.GetItemCount(fruit) <= 0) {
        windows.Error(ItemManager::Instance().ItemName(fruit) + " 数量不足");
        return;
    }
    if (_dizi->wuxing >= Param::wuxingMax) {
        windows.Error("当前悟性已达到上限");
        return;
    }
    game.AddItem(fruit, -1);
    if (HoloUtils::IsInRate(RoleManager::Instance().WuxingLevelUpRate(_dizi->wuxing))) {
        const int old = _dizi->wuxing;
        game.AddWuxing(*_dizi);
        windows.Prompt("悟性提升成功 Lv" + std::to_string(old) + " => Lv" + std::to_string(_dizi->wuxing));
    } else {
        windows.Error("悟性提升失败");
    }
    Refresh();
    SaveManager::Instance().Save();
}
