/*
 * Raises the six attributes of the inherited _role through one button per row. A press goes to
 * play::AddPoint, which decides whether the point may be spent, and Refresh then rereads the role,
 * so the window keeps no copy of the values. The row index ties label, value and PlayerAttrType
 * together, so the three orders must agree.
 */
#include "screens/roles/AddPointWindow.h"

#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/ExperienceManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"

namespace {

struct AttrRow {
    const char* item;
    const char* label;
};

// The six rows in PlayerAttrType order.
constexpr AttrRow kAttrRows[6] = {
    {"AddLiliangItem", "力量："}, {"AddTipoItem", "体魄："},   {"AddNeigongItem", "内功："},
    {"AddZhenqiItem", "真气："},  {"AddShenfaItem", "身法："}, {"AddQinggongItem", "轻功："},
};

// The values must stand in the order of kAttrRows. Index 2, for example, is 内功 in the table and
// neigong here. An index outside 0 to 5 would read past the array.
int AttrValue(const Role& role, int index) {
    const int values[6] = {role.liliang, role.tipo, role.neigong, role.zhenqi, role.shenfa, role.qinggong};
    return values[index];
}

}  // namespace

void AddPointWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    for (int i = 0; i < 6; ++i) {
        const std::string item = std::string("Content/Content/") + kAttrRows[i].item;
        _attrTexts[i] = RequireComponent<engine::Text>(root, item + "/Attr");
        // The index is captured by value, because the loop variable is gone when the button is
        // pressed; it is then cast straight to the attribute type.
        BindButton(root, item + "/Btn", [this, i] { AddPoint(static_cast<PlayerAttrType>(i)); });
    }
    _qiannengText = RequireComponent<engine::Text>(root, "Content/Desc");
    BindButton(root, "Content/CloseBtn", [this] { Close(); });
    Hide();
}

void AddPointWindow::Refresh() {
    if (!_role) return;
    _roleName->SetText(_role->RoleName + " 属性提升");
    for (int i = 0; i < 6; ++i) _attrTexts[i]->SetText(kAttrRows[i].label + std::to_string(AttrValue(*_role, i)));
    _qiannengText->SetText("剩余潜能点数：<color=#F39D34>" + std::to_string(_role->qianneng) + "</color>");
}

void AddPointWindow::AddPoint(PlayerAttrType type) {
    if (!_role) return;
    const play::Outcome added = play::AddPoint(*_role, type);
    // A refused point leaves the texts as they are. Only an accepted one shows its message and
    // redraws.
    if (Refused(added)) return;
    WindowManager::Instance().Text(added.text);
    Refresh();
}

void AddPointWindow::Close() {
    // Other screens are told on closing, not after each point, so several points cost them one
    // refresh.
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
    EventManager::Instance().Emit(EventText::DiziStatusRefresh);
    Hide();
}
