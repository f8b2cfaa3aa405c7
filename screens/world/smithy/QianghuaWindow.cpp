#include "screens/world/smithy/QianghuaWindow.h"

#include <string>

#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"

QianghuaWindow::QianghuaWindow()
    : SmithyWorkWindow({"Content/Desc", "强化装备", ListType::强化装备, "请选择强化装备", "已强化到最高等级！"}) {}

void QianghuaWindow::FindLines(engine::Object* root) {
    _stoneLine = RequireComponent<engine::Text>(root, "Content/QuanCount");
    _jinqianLine = RequireComponent<engine::Text>(root, "Content/JinqianCount");
    _topNotice = RequireComponent<engine::Text>(root, "Content/MaxDesc");
}

SmithyCost QianghuaWindow::Cost() const {
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    return {duanzao.QianghuaQuan(_choice->qianghuaLevel),
            duanzao.QianghuaJinqian(_choice->itemLevel, _choice->qianghuaLevel), std::nullopt};
}

bool QianghuaWindow::AtTop() const { return _choice->qianghuaLevel >= Param::QianghuaMax; }

bool QianghuaWindow::Precheck() { return DetectionManager::Instance().Qianghua(*_choice); }

void QianghuaWindow::Act() {
    const int level = _choice->qianghuaLevel;
    GameManager::Instance().QianghuaEquip(*_choice);
    WindowManager& windows = WindowManager::Instance();
    windows.Prompt(ItemManager::Instance().ItemName(_choice->itemId) + "Lv" + std::to_string(level) + " => " +
                   NextText(level, Param::QianghuaMax));
    windows.Text("强化成功");
}
