#include "screens/roles/LevelUpWindow.h"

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

namespace {

// "Lv" + the level, or " Max" in place of the number at the top level.
std::string LevelText(int level) {
    return "Lv" + (level == Param::MaxLevel ? std::string(" Max") : std::to_string(level));
}

struct AttrRow {
    const char* item;
    const char* label;
    const char* text;
};

// The six rows in PlayerAttrType order.
constexpr AttrRow kAttrRows[6] = {
    {"AddLiliangItem", "力量：", "力量增加！"}, {"AddTipoItem", "体魄：", "体魄增加！"},
    {"AddNeigongItem", "内功：", "内功增加！"}, {"AddZhenqiItem", "真气：", "真气增加！"},
    {"AddShenfaItem", "身法：", "身法增加！"},  {"AddQinggongItem", "轻功：", "轻功增加！"},
};

int AttrValue(const Role& role, int index) {
    const int values[6] = {role.liliang, role.tipo, role.neigong, role.zhenqi, role.shenfa, role.qinggong};
    return values[index];
}

}  // namespace

void LevelUpWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/LevelUpTitle");
    _experience = RequireComponent<engine::Text>(root, "Content/Content");
    BindButton(root, "Content/LevelUp", [this] { LevelUp(); });
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void LevelUpWindow::Show() {
    gameObject()->SetActive(true);
    Refresh();
}

void LevelUpWindow::Refresh() {
    const Player& player = *GameManager::Instance().Player();
    const int level = player.Level;
    if (level == Param::MaxLevel) {
        Hide();
        return;
    }
    _title->SetText("Lv" + std::to_string(level) + " => " + LevelText(level + 1));
    _experience->SetText("需要经验：" + HoloUtils::CountShow(player.Experience,
                                                         ExperienceManager::Instance().GetExperience(level)));
}

void LevelUpWindow::LevelUp() {
    if (!DetectionManager::Instance().LevelUp()) return;
    GameManager& game = GameManager::Instance();
    const int oldLevel = game.Player()->Level;
    game.LevelUp();
    Refresh();
    WindowManager::Instance().Prompt("升级成功：Lv" + std::to_string(oldLevel) + " => " +
                                     LevelText(game.Player()->Level));
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
    SaveManager::Instance().Save();
}

void AddPointWindow::Init() {
    engine::Object* root = gameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    for (int i = 0; i < 6; ++i) {
        const std::string item = std::string("Content/Content/") + kAttrRows[i].item;
        _attrTexts[i] = RequireComponent<engine::Text>(root, item + "/Attr");
        BindButton(root, item + "/Btn", [this, i] { AddPoint(static_cast<PlayerAttrType>(i)); });
    }
    _qiannengText = RequireComponent<engine::Text>(root, "Content/Desc");
    BindButton(root, "Content/CloseBtn", [this] { Close(); });
    Hide();
}

void AddPointWindow::Show(std::shared_ptr<Role> role) {
    _role = std::move(role);
    Refresh();
    gameObject()->SetActive(true);
}

void AddPointWindow::Refresh() {
    if (!_role) return;
    _roleName->SetText(_role->RoleName + " 属性提升");
    for (int i = 0; i < 6; ++i) _attrTexts[i]->SetText(kAttrRows[i].label + std::to_string(AttrValue(*_role, i)));
    _qiannengText->SetText("剩余潜能点数：<color=#F39D34>" + std::to_string(_role->qianneng) + "</color>");
}

void AddPointWindow::AddPoint(PlayerAttrType type) {
    if (!_role) return;
    if (_role->qianneng <= 0) {
        WindowManager::Instance().Error("潜能点不足！");
        return;
    }
    GameManager::Instance().LevelUpAttr(*_role, type);
    WindowManager::Instance().Text(kAttrRows[static_cast<int>(type)].text);
    Refresh();
    SaveManager::Instance().Save();
}

void AddPointWindow::Close() {
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
    EventManager::Instance().Emit(EventText::DiziStatusRefresh);
    Hide();
}
