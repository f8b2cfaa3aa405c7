#include "screens/world/smithy/JiandingWindow.h"

#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "screens/world/smithy/SmithyText.h"

void JiandingWindow::Init() {
    engine::Object* root = gameObject();
    _desc = RequireComponent<engine::Text>(root, "Content/Desc/Text");
    _quan = RequireComponent<engine::Text>(root, "Content/QuanCount");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Desc/ChooseBtn", [this] { ChooseEquip(); });
    BindButton(root, "Content/Btn", [this] { JiandingClick(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void JiandingWindow::Show() {
    _equipItem.reset();
    Refresh();
    gameObject()->SetActive(true);
}

void JiandingWindow::ChooseEquip() {
    WindowManager::Instance().ShowList(
        ListType::鉴定装备, [this](const std::any& obj) { ChooseEquipCallBack(obj); }, {}, true, nullptr);
}

void JiandingWindow::ChooseEquipCallBack(const std::any& obj) {
    _equipItem = ChosenItem<EquipItem>(obj);
    Refresh();
}

void JiandingWindow::Refresh() {
    if (!_equipItem) {
        _desc->SetText("鉴定装备：<空>");
        _quan->gameObject()->SetActive(false);
        return;
    }
    _desc->SetText("鉴定装备：" + ItemManager::Instance().ItemNameWithColor(_equipItem.get()));
    _quan->gameObject()->SetActive(true);
    _quan->SetText(StoneLine(DuanzaoManager::Instance().JiandingQuan(*_equipItem)));
}

void JiandingWindow::JiandingClick() {
    if (!_equipItem) {
        WindowManager::Instance().Error("请选择需要鉴定的装备");
        return;
    }
    if (!DetectionManager::Instance().Jianding(*_equipItem)) return;
    GameManager& game = GameManager::Instance();
    game.AddItem(DuanzaoManager::Instance().JiandingQuan(*_equipItem), -1);
    game.JiandingEquip(*_equipItem);
    WindowManager::Instance().EquipShow(*_equipItem);
    _equipItem.reset();
    SaveManager::Instance().Save();
    Refresh();
}
