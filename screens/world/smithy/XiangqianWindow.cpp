/*
 * Inlays a gem from the bag into one socket of a given piece, using the shared choose and work
 * cycle with the gem's item id as the choice. Show sets the piece and socket, and the redraw then
 * describes the socket's present gem and the newly chosen one. A success closes the window and
 * emits an event for the equipment list.
 */
#include "screens/world/smithy/XiangqianWindow.h"

#include <cstddef>
#include <utility>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "screens/ChooserRows.h"

XiangqianWindow::XiangqianWindow() : SmithyWorkWindow({"Content/Quan", "宝石", ListType::宝石}) {}

void XiangqianWindow::FindLines(engine::Object* root) {
    _currentTitle = RequireComponent<engine::Text>(root, "Content/CurrentContent");
    _yuanbaoLine = RequireComponent<engine::Text>(root, "Content/Yuanbao");
    _baoshiDesc = RequireComponent<engine::Text>(root, "Content/Quan/Desc");
    _ps = RequireObject(root, "Content/Ps");
}

void XiangqianWindow::Show(std::shared_ptr<EquipItem> equipItem, int index) {
    // Piece and socket must be set before Open, which redraws at once and reads the sockets
    // through this pointer, so the piece must not be null.
    _equipItem = std::move(equipItem);
    _index = index;
    Open();
}

// Silver is left unset, and the window finds no stone line, so WriteCost writes the ingots only.
SmithyCost XiangqianWindow::Cost() const { return {_choice, {}, DuanzaoManager::Instance().XiangqianYuanbao(_choice)}; }

play::Outcome XiangqianWindow::Perform() { return play::Xiangqian(_equipItem, _index, _choice); }

void XiangqianWindow::Worked(const play::Outcome& outcome) {
    WindowManager::Instance().Text(outcome.text);
    Hide();
    EventManager::Instance().Emit(EventText::RefreshDuanzaoList);
}

void XiangqianWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    const auto& slots = _equipItem->slots;
    // The sign is tested before the cast, which would turn -1 into a huge number. With three
    // sockets, index 2 reads the last one, while 3 or -1 gives null and is shown as an empty
    // socket.
    const std::shared_ptr<Slot> slot =
        _index >= 0 && static_cast<std::size_t>(_index) < slots.size() ? slots[static_cast<std::size_t>(_index)] : nullptr;
    if (slot) {
        _currentTitle->SetText(items.ItemNameWithColor(slot->itemId) + "：" +
                               PassiveManager::GetEquipPassiveText(slot->passive));
        // The notice shows only when the socket already holds a gem.
        _ps->SetActive(true);
    } else {
        _currentTitle->SetText("未镶嵌宝石");
        _ps->SetActive(false);
    }
    ShowChoice();
    if (Chosen()) {
        _baoshiDesc->SetText("宝石属性：" + items.BaoshiEffectText(_choice));
        WriteCost(Cost());
    } else {
        // This override does not toggle the lines' visibility as the base does, so the old bonus
        // and price are blanked here instead.
        _baoshiDesc->SetText("");
        _yuanbaoLine->SetText("");
    }
}

std::vector<ListItemData> BaoshiList(const std::any&) {
    return BagRows<MaterialItem>([](const MaterialItem&) { return true; }, true);
}
