/*
 * Supplies the socket-opening part of the shared smithy window: which texts to fill, what the work
 * costs, when a piece is full and which operation to run. The base class holds the chosen piece in
 * _choice, and the overrides here read it.
 */
#include "screens/world/smithy/DakongWindow.h"

#include <string>

#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "screens/ChooserRows.h"

DakongWindow::DakongWindow() : SmithyWorkWindow({"Content/Desc", "打孔装备", ListType::打孔装备}) {}

void DakongWindow::FindLines(engine::Object* root) {
    _dakong = RequireComponent<engine::Text>(root, "Content/DakongCount");
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqianLine = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _topNotice = RequireComponent<engine::Text>(root, "Content/MaxDesc");
}

// Dereferences _choice, so a piece must be chosen first; the same holds for AtTop.
SmithyCost DakongWindow::Cost() const {
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    return {duanzao.DakongQuan(*_choice), duanzao.DakongJinqian(*_choice), std::nullopt};
}

bool DakongWindow::AtTop() const { return play::DakongAtTop(*_choice); }

play::Outcome DakongWindow::Perform() { return play::Dakong(_choice); }

void DakongWindow::Refresh() {
    SmithyWorkWindow::Refresh();
    // Chosen() has to come first: the short circuit keeps AtTop from dereferencing an empty
    // choice.
    const bool costs = Chosen() && !AtTop();
    _dakong->GameObject()->SetActive(costs);
    if (!costs) return;
    const int n = static_cast<int>(_choice->slots.size());
    // A piece with two sockets gives a line beginning "装备孔位：2 => ".
    _dakong->SetText("装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax));
}

std::vector<ListItemData> DakongList(const std::any&) {
    return BagRows<EquipItem>(
        [](const EquipItem& item) { return item.slots.size() < static_cast<std::size_t>(Param::SlotMax); });
}
