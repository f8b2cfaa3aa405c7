#include "screens/world/smithy/DakongWindow.h"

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

void DakongWindow::Init() {
    engine::Object* root = gameObject();
    _desc = RequireComponent<engine::Text>(root, "Content/Desc/Text");
    _dakong = RequireComponent<engine::Text>(root, "Content/DakongCount");
    _quan = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqian = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _maxDesc = RequireComponent<engine::Text>(root, "Content/MaxDesc");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Desc/ChooseBtn", [this] { ChooseEquip(); });
    BindButton(root, "Content/Btn", [this] { DakongClick(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void DakongWindow::Show() {
    _equipItem.reset();
    Refresh();
    gameObject()->SetActive(true);
}

void DakongWindow::ChooseEquip() {
    WindowManager::Instance().ShowList(
        ListType::打孔装备, [this](const std::any& obj) { ChooseEquipCallBack(obj); }, {}, true, nullptr);
}

void DakongWindow::ChooseEquipCallBack(const std::any& obj) {
    _equipItem = ChosenItem<EquipItem>(obj);
    Refresh();
}

void DakongWindow::Refresh() {
    auto show = [](engine::Text* text, bool on) { text->gameObject()->SetActive(on); };
    if (!_equipItem) {
        _desc->SetText("打孔装备：<空>");
        for (engine::Text* text : {_dakong, _quan, _jinqian, _maxDesc}) show(text, false);
        return;
    }
    _desc->SetText("打孔装备：" + ItemManager::Instance().ItemNameWithColor(_equipItem.get()));
    const int n = static_cast<int>(_equipItem->slots.size());
    const bool full = n >= Param::SlotMax;
    for (engine::Text* text : {_dakong, _quan, _jinqian}) show(text, !full);
    show(_maxDesc, full);
    if (full) return;
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    _dakong->SetText("装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax));
    _quan->SetText(StoneLine(duanzao.DakongQuan(*_equipItem)));
    _jinqian->SetText("金钱：" +
                      HoloUtils::CountShow(GameManager::Instance().Jinqian(), duanzao.DakongJinqian(*_equipItem)));
}

void DakongWindow::DakongClick() {
    if (!_equipItem) {
        WindowManager::Instance().Error("请选择打孔装备");
        return;
    }
    // All sockets open: the window shows its notice and takes nothing.
    const int n = static_cast<int>(_equipItem->slots.size());
    if (n >= Param::SlotMax) return;
    if (!DetectionManager::Instance().Dakong(*_equipItem)) return;
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    GameManager& game = GameManager::Instance();
    game.AddItem(duanzao.DakongQuan(*_equipItem), -1);
    game.AddJinqian(-duanzao.DakongJinqian(*_equipItem));
    game.DakongEquip(*_equipItem);
    WindowManager::Instance().Prompt("打孔成功,装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax));
    SaveManager::Instance().Save();
    Refresh();
}
