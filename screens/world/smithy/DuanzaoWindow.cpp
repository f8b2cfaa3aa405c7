/*
 * Shows the sockets of one chosen equipment and passes a click on a socket to the inlay window.
 * Rows do not know their window: they emit their index on the event bus, and DuanzaoWindow joins
 * that index with its own _equipItem. A RefreshDuanzaoList event redraws the rows from the piece's
 * current slots.
 */
#include "screens/world/smithy/DuanzaoWindow.h"

#include <cstddef>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "screens/world/smithy/XiangqianWindow.h"
#include "screens/world/smithy/XilianWindow.h"
#include "screens/ChooserRows.h"

void DuanzaoItem::Init() {
    engine::Object* root = GameObject();
    _text = RequireComponent<engine::Text>(root, "Text");
    _btnImage = RequireComponent<engine::Image>(root, "Btn");
    _btnText = RequireComponent<engine::Text>(root, "Btn/Text");
    BindButton(root, "Btn", [this] { ItemClick(); });
    Hide();
}

// A null slot is an open socket with no gem, so it still gets a row and can be clicked. The index
// is the position in the piece's slots and is what ItemClick sends.
void DuanzaoItem::Show(const std::shared_ptr<Slot>& slot, int index) {
    _index = index;
    if (slot)
        _text->SetText("孔槽：" +
                       ColorManager::Instance().SlotEquipAttrColor(PassiveManager::GetEquipPassiveText(slot->passive)));
    else
        _text->SetText("孔槽：<空>");
    _btnText->SetText("镶嵌");
    _btnImage->SetColor(engine::Color::FromBytes(74, 48, 55, 255));
    GameObject()->SetActive(true);
}

void DuanzaoItem::Hide() { GameObject()->SetActive(false); }

void DuanzaoItem::ItemClick() { EventManager::Instance().Emit(EventText::DuanzaoItemClick, std::any(_index)); }

void DuanzaoWindow::Init() {
    engine::Object* root = GameObject();
    _duanzaoItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: no row template \"") + kRowTemplate + "\"");
    _content = RequireObject(root, "Content/ScrollView/Viewport/Content");
    _nullDesc = RequireObject(root, "Content/MaxDesc");
    _desc = RequireComponent<engine::Text>(root, "Content/Equip/Text");
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(root, "Content/Equip/ChooseBtn", [this] { ChooseEquip(); });
    BindButton(root, "Content/Btn", [this] { Hide(); });
    // The child windows are found and initialised before the listeners are added, since the click
    // listener opens _xiangqianWindow directly.
    _xilianWindow = RequireComponent<XilianWindow>(root, "Windows/XilianWindow");
    _xilianWindow->Init();
    _xiangqianWindow = RequireComponent<XiangqianWindow>(root, "Windows/XiangqianWindow");
    _xiangqianWindow->Init();
    _subscriptions.Add(EventText::DuanzaoItemClick,
                       EventManager::Action(this, "DuanzaoItemClick", [this](const std::string&, const std::any& udata) {
                           // Both tests are needed: the pointer form of any_cast gives null for a
                           // payload that is not an int, and without a chosen piece the index
                           // refers to nothing.
                           if (const int* index = std::any_cast<int>(&udata); index && _equipItem)
                               _xiangqianWindow->Show(_equipItem, *index);
                       }));
    _subscriptions.Add(EventText::RefreshDuanzaoList,
                       EventManager::Action(this, "RefreshDuanzaoList",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void DuanzaoWindow::Show() {
    // Clearing the choice before Refresh makes each opening start from the empty form.
    _equipItem.reset();
    Refresh();
    GameObject()->SetActive(true);
}

void DuanzaoWindow::ChooseEquip() {
    WindowManager::Instance().ShowList(
        ListType::全部装备, [this](const std::any& obj) { ChooseEquipCallBack(obj); }, {}, true, nullptr);
}

void DuanzaoWindow::ChooseEquipCallBack(const std::any& obj) {
    // The old choice is replaced at once. If no equipment comes back, or the piece has no sockets,
    // the window ends up with no choice rather than the previous one.
    _equipItem = ChosenItem<EquipItem>(obj);
    if (_equipItem && _equipItem->slots.empty()) {
        WindowManager::Instance().Error("装备没有孔位");
        _equipItem.reset();
    }
    Refresh();
}

void DuanzaoWindow::Refresh() {
    // Hiding comes before the early return, so clearing the choice also clears the list. Going
    // from a piece with four sockets to one with two leaves rows 2 and 3 hidden.
    for (DuanzaoItem* row : _duanzaoItems) row->Hide();
    if (!_equipItem) {
        _desc->SetText("镶嵌装备：<空>");
        _nullDesc->SetActive(false);
        return;
    }
    _desc->SetText("镶嵌装备：" + ItemManager::Instance().ItemNameWithColor(_equipItem.get()));
    const auto& slots = _equipItem->slots;
    GrowRows(_duanzaoItems, slots.size(), _itemTemplate, _content, RowNames::Template);
    for (std::size_t i = 0; i < slots.size(); ++i) _duanzaoItems[i]->Show(slots[i], static_cast<int>(i));
    _nullDesc->SetActive(slots.empty());
}

std::vector<ListItemData> EquipList(const std::any&) {
    // Accepts pieces without sockets too; ChooseEquipCallBack turns those away with a message.
    return BagRows<EquipItem>([](const EquipItem&) { return true; });
}
