/*
 * Supplies the strengthening details to the shared smithy window: its lines, its price, the
 * operation and the report. The base calls these hooks: a pick leads to a refresh, which asks
 * AtTop first and Cost only below the top, and the work button leads to Perform and then Worked.
 * The chosen piece stays chosen after a success, so the button can be pressed again at once.
 */
#include "screens/world/smithy/QianghuaWindow.h"

#include <string>

#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "screens/ChooserRows.h"

QianghuaWindow::QianghuaWindow()
    : SmithyWorkWindow({"Content/Desc", "强化装备", ListType::强化装备}) {}

void QianghuaWindow::FindLines(engine::Object* root) {
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqianLine = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _topNotice = RequireComponent<engine::Text>(root, "Content/MaxDesc");
}

// Needs a chosen piece, since it reads both levels through the pointer. Ingots stay unset.
SmithyCost QianghuaWindow::Cost() const {
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    return {duanzao.QianghuaQuan(_choice->qianghuaLevel),
            duanzao.QianghuaJinqian(_choice->itemLevel, _choice->qianghuaLevel), std::nullopt};
}

bool QianghuaWindow::AtTop() const { return play::QianghuaAtTop(*_choice); }

play::Outcome QianghuaWindow::Perform() { return play::Qianghua(_choice); }

void QianghuaWindow::Worked(const play::Outcome& outcome) {
    WindowManager& windows = WindowManager::Instance();
    windows.Prompt(outcome.text);
    windows.Text("强化成功");
    // The piece may just have reached the top, which swaps the cost lines for the top notice.
    Refresh();
}

std::vector<ListItemData> QianghuaList(const std::any&) {
    return BagRows<EquipItem>([](const EquipItem& item) { return item.qianghuaLevel < Param::QianghuaMax; });
}
