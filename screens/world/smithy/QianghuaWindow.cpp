#include "screens/world/smithy/QianghuaWindow.h"

#include <string>

#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "screens/world/smithy/SmithyText.h"

void QianghuaWindow::Init() {
    engine::Object* root = gameObject();
    _desc = RequireComponent<engine::Text>(root, "Content/Desc/Text");
    _quan = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqian = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _maxDesc = RequireComponent<engine::Text>(root, "Content/MaxDesc");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Desc/ChooseBtn", [this] { ChooseEquip(); });
    BindButton(root, "Content/Btn", [this] { QianghuaClick(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void QianghuaWindow::Show() {
    _equipItem.reset();
    _desc->SetText("强化装备：<空>");
    _quan->gameObject()->SetActive(false);
    _jinqian->gameObject()->SetActive(false);
    _maxDesc->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void QianghuaWindow::ChooseEquip() {
    WindowManager::Instance().ShowList(
        ListType::强化装备, [this](const std::any& obj) { ChooseEquipCallBack(obj); }, {}, true, nullptr);
}

void QianghuaWindow::ChooseEquipCallBack(const std::any& obj) {
    _equipItem = ChosenItem<EquipItem>(obj);
    if (_equipItem) Refresh();
}

void QianghuaWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    _desc->SetText("强化装备：" + items.ItemNameWithColor(_equipItem.get()));
    const bool atMax = _equipItem->qianghuaLevel >= Param::QianghuaMax;
    _quan->gameObject()->SetActive(!atMax);
    _jinqian->gameObject()->SetActive(!atMax);
    _maxDesc->gameObject()->SetActive(atMax);
    if (atMax) return;
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    const int stone = duanzao.QianghuaQuan(_equipItem->qianghuaLevel);
    const int cost = duanzao.QianghuaJinqian(_equipItem->itemLevel, _equipItem->qianghuaLevel);
    _quan->SetText(StoneLine(stone));
    _jinqian->SetText("金钱：" + HoloUtils::CountShow(GameManager::Instance().Jinqian(), cost));
}

void QianghuaWindow::QianghuaClick() {
    WindowManager& windows = WindowManager::Instance();
    if (!_equipItem) {
        windows.Error("请选择强化装备");
        return;
    }
    if (_equipItem->qianghuaLevel >= Param::QianghuaMax) {
        windows.Error("已强化到最高等级！");
        return;
    }
    if (!DetectionManager::Instance().Qianghua(*_equipItem)) return;
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    const int level = _equipItem->qianghuaLevel;
    const int stone = duanzao.QianghuaQuan(level);
    const int cost = duanzao.QianghuaJinqian(_equipItem->itemLevel, level);
    GameManager& game = GameManager::Instance();
    game.AddItem(stone, -1);
    game.AddJinqian(-cost);
    game.QianghuaEquip(*_equipItem);
    windows.Prompt(ItemManager::Instance().ItemName(_equipItem->itemId) + "Lv" + std::to_string(level) + " => " +
                   NextText(level, Param::QianghuaMax));
    windows.Text("强化成功");
    SaveManager::Instance().Save();
    Refresh();
}
