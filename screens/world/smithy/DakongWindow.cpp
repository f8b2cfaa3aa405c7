#include "screens/world/smithy/DakongWindow.h"

#include <string>

#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"

DakongWindow::DakongWindow() : SmithyWorkWindow({"Content/Desc", "打孔装备", ListType::打孔装备, "请选择打孔装备"}) {}

void DakongWindow::FindLines(engine::Object* root) {
    _dakong = RequireComponent<engine::Text>(root, "Content/DakongCount");
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqianLine = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _topNotice = RequireComponent<engine::Text>(root, "Content/MaxDesc");
}

SmithyCost DakongWindow::Cost() const {
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    return {duanzao.DakongQuan(*_choice), duanzao.DakongJinqian(*_choice), std::nullopt};
}

bool DakongWindow::AtTop() const { return static_cast<int>(_choice->slots.size()) >= Param::SlotMax; }

bool DakongWindow::Precheck() { return DetectionManager::Instance().Dakong(*_choice); }

void DakongWindow::Act() {
    const int n = static_cast<int>(_choice->slots.size());
    GameManager::Instance().DakongEquip(*_choice);
    WindowManager::Instance().Prompt("打孔成功,装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax));
}

void DakongWindow::Refresh() {
    SmithyWorkWindow::Refresh();
    const bool costs = Chosen() && !AtTop();
    _dakong->gameObject()->SetActive(costs);
    if (!costs) return;
    const int n = static_cast<int>(_choice->slots.size());
    _dakong->SetText("装备孔位：" + std::to_string(n) + " => " + NextText(n, Param::SlotMax));
}
