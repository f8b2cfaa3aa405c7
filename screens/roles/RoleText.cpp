/*
 * Binds and fills the attribute panel shared by role screens, and picks the form of a role's name.
 * One table drives both panel functions, so a text bound at index i later shows the attribute of
 * row i.
 */
#include "screens/roles/RoleText.h"

#include "core/HoloUtils.h"
#include "model/Records.h"
#include "model/RoleManager.h"

namespace {

// Ties a text's path below the panel to its label and to the RoleAttr member it shows.
struct AttrLine {
    const char* path;
    const char* label;
    int RoleAttr::*field;
};

// A new row also needs the 16 changed in both loops and in the array parameters.
const AttrLine kAttrLines[16] = {
    {"Shuxing/Hp", "生命：", &RoleAttr::hp},           {"Shuxing/Mp", "内力：", &RoleAttr::mp},
    {"Shuxing/Atk", "外攻：", &RoleAttr::wgAtk},       {"Shuxing/Def", "外防：", &RoleAttr::wgDef},
    {"Shuxing/PAtk", "内攻：", &RoleAttr::ngAtk},      {"Shuxing/PDef", "内防：", &RoleAttr::ngDef},
    {"Shuxing/Hit", "命中：", &RoleAttr::hit},         {"Shuxing/Dodge", "闪避：", &RoleAttr::dodge},
    {"Shuxing/Critical", "暴击：", &RoleAttr::critical}, {"Shuxing/Action", "行动：", &RoleAttr::action},
    {"Point/Liliang", "力量：", &RoleAttr::liliang},   {"Point/Tipo", "体魄：", &RoleAttr::tipo},
    {"Point/Neigong", "内功：", &RoleAttr::neigong},   {"Point/Zhenqi", "真气：", &RoleAttr::zhenqi},
    {"Point/Shenfa", "身法：", &RoleAttr::shenfa},     {"Point/Qinggong", "轻功：", &RoleAttr::qinggong},
};

}  // namespace

void BindRoleAttrTexts(engine::Object* panel, engine::Text* (&texts)[16]) {
    for (int i = 0; i < 16; ++i) texts[i] = RequireComponent<engine::Text>(panel, kAttrLines[i].path);
}

void ShowRoleAttrTexts(engine::Text* const (&texts)[16], const RoleAttr& all, const RoleAttr& base) {
    for (int i = 0; i < 16; ++i)
        texts[i]->SetText(kAttrLines[i].label + HoloUtils::AttrValueText(all.*kAttrLines[i].field, base.*kAttrLines[i].field));
}

// The dynamic_cast tells a disciple from the hero, so callers can pass either.
std::string RoleDisplayName(const Role& role) {
    if (const auto* dizi = dynamic_cast<const Dizi*>(&role)) return RoleManager::Instance().RoleNameWithColor(*dizi);
    return role.RoleName;
}
