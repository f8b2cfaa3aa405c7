/*
 * Supplies the identification part of the shared smithy window: a stone cost, the operation and
 * the follow-up once it has worked. The chosen piece lives in the base class as _choice.
 */
#include "screens/world/smithy/JiandingWindow.h"

#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "screens/ChooserRows.h"

JiandingWindow::JiandingWindow()
    : SmithyWorkWindow({"Content/Desc", "鉴定装备", ListType::鉴定装备}) {}

void JiandingWindow::FindLines(engine::Object* root) {
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
}

// Needs a chosen piece. The other two cost fields stay empty, as identification charges a stone
// alone.
SmithyCost JiandingWindow::Cost() const { return {DuanzaoManager::Instance().JiandingQuan(*_choice), {}, {}}; }

play::Outcome JiandingWindow::Perform() { return play::Jianding(_choice); }

void JiandingWindow::Worked(const play::Outcome& outcome) {
    if (outcome.piece) WindowManager::Instance().EquipShow(*outcome.piece);
    // The piece just identified no longer fits JiandingList, so the choice is dropped before the
    // redraw.
    _choice.reset();
    Refresh();
}

std::vector<ListItemData> JiandingList(const std::any&) {
    return BagRows<EquipItem>([](const EquipItem& item) { return item.identifyType == IdentifyType::未鉴定; });
}
