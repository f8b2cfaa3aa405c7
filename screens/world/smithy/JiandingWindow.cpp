#include "screens/world/smithy/JiandingWindow.h"

#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"

JiandingWindow::JiandingWindow()
    : SmithyWorkWindow({"Content/Desc", "鉴定装备", ListType::鉴定装备, "请选择需要鉴定的装备"}) {}

void JiandingWindow::FindLines(engine::Object* root) {
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
}

SmithyCost JiandingWindow::Cost() const { return {DuanzaoManager::Instance().JiandingQuan(*_choice), {}, {}}; }

bool JiandingWindow::Precheck() { return DetectionManager::Instance().Jianding(*_choice); }

void JiandingWindow::Act() {
    GameManager::Instance().JiandingEquip(*_choice);
    WindowManager::Instance().EquipShow(*_choice);
    _choice.reset();
}
