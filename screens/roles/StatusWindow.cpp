/*
 * Fills a one-page sheet from a role's derived attributes, its passives and its equipment. Init
 * binds the texts by walking constant tables, and Refresh walks the same tables to write them, so
 * table order links each widget to its value. Switching role replaces _role through the picker's
 * callback and refreshes in place, without reopening the window.
 */
#include "screens/roles/StatusWindow.h"

#include <string>

#include "core/ColorManager.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

namespace {

// The unnamed namespace keeps this type apart from the AttrLine in RoleText.cpp.
struct AttrLine {
    const char* name;
    const char* label;
    int RoleAttr::*field;
};

// The names are looked up as children of Content/AttrContent and must match the layout letter for
// letter, "CirticalDef" included.
const AttrLine kAttrLines[12] = {
    {"Hp", "生命：", &RoleAttr::hp},          {"Mp", "内力：", &RoleAttr::mp},
    {"Atk", "外攻：", &RoleAttr::wgAtk},      {"Def", "外防：", &RoleAttr::wgDef},
    {"PAtk", "内攻：", &RoleAttr::ngAtk},     {"PDef", "内防：", &RoleAttr::ngDef},
    {"Hit", "命中：", &RoleAttr::hit},        {"Dodge", "闪避：", &RoleAttr::dodge},
    {"Critical", "暴击：", &RoleAttr::critical}, {"CirticalDef", "暴击防御：", &RoleAttr::cirticalDef},
    {"Action", "行动：", &RoleAttr::action},  {"DuDef", "毒抗：", &RoleAttr::duDef},
};

struct RateLine {
    const char* name;
    const char* label;
    PassiveType type;
};

// Each line shows the summed value of one passive type; 散功 reads the type 打蓝.
const RateLine kRateLines[7] = {
    {"Lianji", "连击：", PassiveType::连击}, {"Fanji", "反击：", PassiveType::反击},
    {"Fanzhen", "反震：", PassiveType::反震}, {"Xixue", "吸血：", PassiveType::吸血},
    {"Xinei", "吸内：", PassiveType::吸内},   {"Sangong", "散功：", PassiveType::打蓝},
    {"Qidun", "气盾：", PassiveType::气盾},
};

// Names and labels share an index with each other and with the slots returned by Role::EquipSlots,
// so all three must keep the same order.
constexpr const char* kEquipNames[8] = {"Wuqi", "Hujian", "Fangju", "Yaodai", "Xiezi", "Jiezi", "Yupei", "Xianglian"};
constexpr const char* kEquipLabels[8] = {"武器：", "护肩：", "防具：", "腰带：", "鞋子：", "戒子：", "玉佩：", "项链："};

// A percentage of an attribute: the 32-bit product as a float over 100, truncated toward zero.
int PercentOf(int percent, int value) {
    // Multiplying as unsigned makes a product beyond the int range wrap instead of being undefined
    // behaviour. For example, 5 percent of 1250 is 6250 / 100 = 62.5, returned as 62.
    const auto product = static_cast<int>(static_cast<unsigned>(percent) * static_cast<unsigned>(value));
    return static_cast<int>(static_cast<float>(product) / 100.0f);
}

}  // namespace

void StatusWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/RoleName");
    engine::Object* attrs = RequireObject(root, "Content/AttrContent");
    for (int i = 0; i < 12; ++i) _attrs[i] = RequireComponent<engine::Text>(attrs, kAttrLines[i].name);
    _hpPre = RequireComponent<engine::Text>(attrs, "HpPre");
    _mpPre = RequireComponent<engine::Text>(attrs, "MpPre");
    for (int i = 0; i < 7; ++i) _rates[i] = RequireComponent<engine::Text>(attrs, kRateLines[i].name);
    engine::Object* equips = RequireObject(root, "Content/EquipContent");
    for (int i = 0; i < 8; ++i) _equips[i] = RequireComponent<engine::Text>(equips, kEquipNames[i]);
    _xinFa = RequireComponent<engine::Text>(equips, "Xinfa");
    BindModal();
    // The picker opens with the current role marked. A null pick leaves the sheet as it is.
    BindButton(root, "Content/SwitchBtn", [this] {
        ShowRoleSwitch(_role, [this](std::shared_ptr<Role> role) {
            if (!role) return;
            _role = std::move(role);
            Refresh();
        });
    });
    BindButton(root, "Content/InfoBtn", [this] { InfoClick(); });
    Hide();
}

void StatusWindow::Refresh() {
    if (!_role) return;
    const Role& role = *_role;
    const RoleManager& roles = RoleManager::Instance();
    // Attributes and passives are worked out once per refresh, and every line below reads from
    // these two results.
    const RoleAttr a = roles.RoleToAllRoleAttr(role);
    const PassiveMap passives = roles.GetRolePassives(role);
    const auto P = [&](PassiveType type) { return RoleManager::GetPassiveValue(passives, type); };
    // The plain name is used here, so a disciple's name has no quality colour on this sheet.
    _roleName->SetText(role.RoleName);
    for (int i = 0; i < 12; ++i) _attrs[i]->SetText(kAttrLines[i].label + std::to_string(a.*kAttrLines[i].field));
    // Flat recovery plus a percentage of the derived hp: 20 flat and 5 percent of 1250 give 20 +
    // 62 = 82. The mp line below works the same way.
    _hpPre->SetText("自愈：" + std::to_string(P(PassiveType::每回合恢复生命值) +
                                           PercentOf(P(PassiveType::每回合恢复生命值百分比), a.hp)));
    _mpPre->SetText("调息：" + std::to_string(P(PassiveType::每回合恢复内力值) +
                                           PercentOf(P(PassiveType::每回合恢复内力值百分比), a.mp)));
    for (int i = 0; i < 7; ++i)
        _rates[i]->SetText(kRateLines[i].label + std::to_string(P(kRateLines[i].type)) + "%");
    const auto slots = role.EquipSlots();
    for (int i = 0; i < 8; ++i) {
        // Each slot entry points at the role's own equipment pointer, which is empty when nothing
        // is worn.
        const std::shared_ptr<EquipItem>& item = *slots[i];
        _equips[i]->SetText(kEquipLabels[i] + (item ? ItemManager::Instance().ItemNameWithColor(item.get()) : "无"));
    }
    _xinFa->SetText("心法：" +
                    (role.CurrentXinfa ? WuxueManager::Instance().WuxueName(role.CurrentXinfa->wuxueId) : "无"));
}

// The text is fixed and lists the terms in sheet order, the two recovery lines and then
// kRateLines, so a new rate line needs its entry added here by hand.
void StatusWindow::InfoClick() {
    WindowManager::Instance().Dialog(
        "自愈：每回合恢复生命值\n"
        "调息：每回合恢复内力值\n"
        "连击：普通攻击时可进行多次攻击\n"
        "反击：受到攻击时对攻击者进行反击，溢出部分转化为伤害\n"
        "反震：使攻击者受到部分伤害\n"
        "吸血：伤害转化为生命值\n"
        "吸内：伤害转化为内力值\n"
        "散功：攻击时减少目标内力值\n"
        "气盾：使用内力抵挡部分伤害",
        DialogType::Big, TextAnchor::MiddleLeft);
}
