#include "screens/world/smithy/ZhujianWindow.h"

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
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"

namespace {

// " Max" when the next value is the top, else the next value.
std::string NextText(int current, int max) {
    return current + 1 == max ? std::string(" Max") : std::to_string(current + 1);
}

// The stone line: the stone's name, then one needed against the held count.
std::string StoneLine(int stone) {
    return ItemManager::Instance().ItemName(stone) + "：" +
           HoloUtils::CountShow(GameManager::Instance().GetItemCount(stone), 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Strengthening
// ---------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------
// Sockets
// ---------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------
// Inlay
// ---------------------------------------------------------------------------------------------

void DuanzaoItem::Init() {
    engine::Object* root = gameObject();
    _text = RequireComponent<engine::Text>(root, "Text");
    _btnImage = RequireComponent<engine::Image>(root, "Btn");
    _btnText = RequireComponent<engine::Text>(root, "Btn/Text");
    BindButton(root, "Btn", [this] { ItemClick(); });
    Hide();
}

void DuanzaoItem::Show(const std::shared_ptr<Slot>& slot, int index) {
    _index = index;
    if (slot)
        _text->SetText("孔槽：" +
                       ColorManager::Instance().SlotEquipAttrColor(PassiveManager::GetEquipPassiveText(slot->passive)));
    else
        _text->SetText("孔槽：<空>");
    _btnText->SetText("镶嵌");
    _btnImage->SetColor(engine::Color::FromBytes(74, 48, 55, 255));
    gameObject()->SetActive(true);
}

void DuanzaoItem::Hide() { gameObject()->SetActive(false); }

void DuanzaoItem::ItemClick() { EventManager::Instance().Emit(EventText::DuanzaoItemClick, std::any(_index)); }

void XilianWindow::Init() {
    engine::Object* root = gameObject();
    _currentDesc = RequireComponent<engine::Text>(root, "Content/CurrentContent");
    _baoshiText = RequireComponent<engine::Text>(root, "Content/Quan/Text");
    _baoshiDesc = RequireComponent<engine::Text>(root, "Content/Quan/Desc");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Quan/ChooseBtn", [this] { ChooseBaoshi(); });
    BindButton(root, "Content/Btn", [this] { XilianClick(); });
    Hide();
}

void XilianWindow::ChooseBaoshi() {}

void XilianWindow::ChooseCallBack(const std::any& obj) {
    _baoshiId = ChosenItemId(obj);
    Refresh();
}

void XilianWindow::Refresh() {
    if (_baoshiId > 0) {
        _baoshiText->SetText("洗炼石：" + ItemManager::Instance().ItemNameWithColor(_baoshiId));
        _baoshiDesc->gameObject()->SetActive(true);
    } else {
        _baoshiText->SetText("洗炼石：<空>");
        _baoshiDesc->gameObject()->SetActive(false);
    }
}

void XilianWindow::XilianClick() {
    WindowManager& windows = WindowManager::Instance();
    if (_baoshiId <= 0) {
        windows.Error("请选择洗炼石");
        return;
    }
    if (GameManager::Instance().GetItemCount(_baoshiId) <= 0) {
        windows.Error(ItemManager::Instance().ItemName(_baoshiId) + " 数量不足");
        return;
    }
    EventManager::Instance().Emit(EventText::XilianClick, std::any(XilianContainer{_baoshiId, 0}));
}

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

void DuanzaoWindow::Init() {
    engine::Object* root = gameObject();
    _duanzaoItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: no row template \"") + kRowTemplate + "\"");
    _content = RequireObject(root, "Content/ScrollView/Viewport/Content");
    _nullDesc = RequireObject(root, "Content/MaxDesc");
    _desc = RequireComponent<engine::Text>(root, "Content/Equip/Text");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Equip/ChooseBtn", [this] { ChooseEquip(); });
    BindButton(root, "Content/Btn", [this] { Hide(); });
    _xilianWindow = RequireComponent<XilianWindow>(root, "Windows/XilianWindow");
    _xilianWindow->Init();
    _xiangqianWindow = RequireComponent<XiangqianWindow>(root, "Windows/XiangqianWindow");
    _xiangqianWindow->Init();
    _subscriptions.Add(EventText::DuanzaoItemClick,
                       EventManager::Action(this, "DuanzaoItemClick", [this](const std::string&, const std::any& udata) {
                           if (const int* index = std::any_cast<int>(&udata); index && _equipItem)
                               _xiangqianWindow->Show(_equipItem, *index);
                       }));
    _subscriptions.Add(EventText::RefreshDuanzaoList,
                       EventManager::Action(this, "RefreshDuanzaoList",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void DuanzaoWindow::Show() {
    _equipItem.reset();
    Refresh();
    gameObject()->SetActive(true);
}

void DuanzaoWindow::ChooseEquip() {
    WindowManager::Instance().ShowList(
        ListType::全部装备, [this](const std::any& obj) { ChooseEquipCallBack(obj); }, {}, true, nullptr);
}

void DuanzaoWindow::ChooseEquipCallBack(const std::any& obj) {
    _equipItem = ChosenItem<EquipItem>(obj);
    if (_equipItem && _equipItem->slots.empty()) {
        WindowManager::Instance().Error("装备没有孔位");
        _equipItem.reset();
    }
    Refresh();
}

void DuanzaoWindow::Refresh() {
    for (DuanzaoItem* row : _duanzaoItems) row->Hide();
    if (!_equipItem) {
        _desc->SetText("镶嵌装备：<空>");
        _nullDesc->SetActive(false);
        return;
    }
    _desc->SetText("镶嵌装备：" + ItemManager::Instance().ItemNameWithColor(_equipItem.get()));
    const auto& slots = _equipItem->slots;
    while (_duanzaoItems.size() < slots.size()) {
        engine::Object* row = engine::Instantiate(_itemTemplate, _content);
        auto* item = RequireComponent<DuanzaoItem>(row, "");
        item->Init();
        _duanzaoItems.push_back(item);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) _duanzaoItems[i]->Show(slots[i], static_cast<int>(i));
    _nullDesc->SetActive(slots.empty());
}

// ---------------------------------------------------------------------------------------------
// Identification
// ---------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------
// The hub
// ---------------------------------------------------------------------------------------------

void ZhujianWindow::Init() {
    engine::Object* root = gameObject();
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/BoxContent/Dazao", [] { PeifangWindowShow(PeifangType::蓝图); });
    BindButton(root, "Content/BoxContent/Qianghua", [this] { _qianghuaWindow->Show(); });
    BindButton(root, "Content/BoxContent/Dakong", [this] { _dakongWindow->Show(); });
    BindButton(root, "Content/BoxContent/Duanzao", [this] { _duanzaoWindow->Show(); });
    BindButton(root, "Content/BoxContent/Jianding", [this] { _jiandingWindow->Show(); });
    _qianghuaWindow = RequireComponent<QianghuaWindow>(root, "Windows/QianghuaWindow");
    _dakongWindow = RequireComponent<DakongWindow>(root, "Windows/DakongWindow");
    _duanzaoWindow = RequireComponent<DuanzaoWindow>(root, "Windows/DuanzaoWindow");
    _jiandingWindow = RequireComponent<JiandingWindow>(root, "Windows/JiandingWindow");
    _qianghuaWindow->Init();
    _dakongWindow->Init();
    _duanzaoWindow->Init();
    _jiandingWindow->Init();
    Hide();
}
