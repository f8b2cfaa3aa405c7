#include "screens/world/smithy/XiangqianWindow.h"

#include <cstddef>
#include <utility>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/WindowManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"

void XiangqianWindow::Init() {
    engine::Object* root = gameObject();
    _currentTitle = RequireComponent<engine::Text>(root, "Content/CurrentContent");
    _yuanbaoDesc = RequireComponent<engine::Text>(root, "Content/Yuanbao");
    _baoshiText = RequireComponent<engine::Text>(root, "Content/Quan/Text");
    _baoshiDesc = RequireComponent<engine::Text>(root, "Content/Quan/Desc");
    _ps = RequireObject(root, "Content/Ps");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Quan/ChooseBtn", [this] { ChooseBaoshi(); });
    BindButton(root, "Content/Btn", [this] { XiangqianClick(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void XiangqianWindow::Show(std::shared_ptr<EquipItem> equipItem, int index) {
    _equipItem = std::move(equipItem);
    _index = index;
    _baoshiId = 0;
    Refresh();
    gameObject()->SetActive(true);
}

void XiangqianWindow::ChooseBaoshi() {
    WindowManager::Instance().ShowList(
        ListType::宝石, [this](const std::any& obj) { ChooseCallBack(obj); }, {}, true, nullptr);
}

void XiangqianWindow::ChooseCallBack(const std::any& obj) {
    _baoshiId = ChosenItemId(obj);
    Refresh();
}

void XiangqianWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    const auto& slots = _equipItem->slots;
    const std::shared_ptr<Slot> slot =
        _index >= 0 && static_cast<std::size_t>(_index) < slots.size() ? slots[static_cast<std::size_t>(_index)] : nullptr;
    if (slot) {
        _currentTitle->SetText(items.ItemNameWithColor(slot->itemId) + "：" +
                               PassiveManager::GetEquipPassiveText(slot->passive));
        _ps->SetActive(true);
    } else {
        _currentTitle->SetText("未镶嵌宝石");
        _ps->SetActive(false);
    }
    if (_baoshiId > 0) {
        _baoshiText->SetText("宝石：" + items.ItemNameWithColor(_baoshiId));
        _baoshiDesc->SetText("宝石属性：" + items.BaoshiEffectText(_baoshiId));
        _yuanbaoDesc->SetText("元宝：" + HoloUtils::CountShow(GameManager::Instance().Yuanbao(),
                                                             DuanzaoManager::Instance().XiangqianYuanbao(_baoshiId)));
    } else {
        _baoshiText->SetText("宝石：<空>");
        _baoshiDesc->SetText("");
        _yuanbaoDesc->SetText("");
    }
}

void XiangqianWindow::XiangqianClick() {
    WindowManager& windows = WindowManager::Instance();
    if (_baoshiId <= 0) {
        windows.Error("请选择镶嵌宝石");
        return;
    }
    GameManager& game = GameManager::Instance();
    const int cost = DuanzaoManager::Instance().XiangqianYuanbao(_baoshiId);
    if (game.Yuanbao() < cost) {
        windows.Error("元宝数量不足！");
        return;
    }
    if (game.GetItemCount(_baoshiId) <= 0) {
        windows.Error(ItemManager::Instance().ItemName(_baoshiId) + " 数量不足");
        return;
    }
    game.AddItem(_baoshiId, -1);
    game.AddYuanbao(-cost);
    game.Xiangqian(*_equipItem, _index, _baoshiId);
    windows.Text("镶嵌成功！");
    SaveManager::Instance().Save();
    Hide();
    EventManager::Instance().Emit(EventText::RefreshDuanzaoList);
}
