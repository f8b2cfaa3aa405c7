/*
 * Draws the equipment slots and computed attributes of one role and lets the player change its
 * pieces. Init ties widgets to fixed tables, so one index stands for the same slot in kSlots, the
 * rectangles, the texts and the role's own slot list. A press goes through SlotClick to the bag
 * chooser or the item dialog, whose callbacks run a play operation and then redraw with Refresh.
 * The handlers share _role, which the role picker can replace while the window stays open.
 */
#include "screens/roles/ZhuangbeiWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/SwitchEquipWindow.h"
#include "screens/world/WorldOpeners.h"
#include "screens/Refusal.h"
#include "screens/ChooserRows.h"

namespace {

// name is both the slot's object under the equipment box and the parent of its "Text" child; empty
// is the placeholder drawn while the slot holds no piece.
struct SlotInfo {
    const char* name;
    EquipType type;
    const char* empty;
};

// The slots in the order of the role's fields.
constexpr SlotInfo kSlots[8] = {
    {"Wuqi", EquipType::武器, "< 武器 >"},   {"Hujian", EquipType::护肩, "< 护肩 >"},
    {"Fangju", EquipType::防具, "< 防具 >"}, {"Yaodai", EquipType::腰带, "< 腰带 >"},
    {"Xiezi", EquipType::鞋子, "< 鞋子 >"},  {"Jiezi", EquipType::戒子, "< 戒子 >"},
    {"Yupei", EquipType::玉佩, "< 玉佩 >"},  {"Xianglian", EquipType::项链, "< 项链 >"},
};

// The slot index of a kind of equipment (0 for a value outside the kinds).
int SlotOf(EquipType type) {
    // The result indexes kSlots, the widgets and the role's slot list alike: 鞋子 is the fifth
    // entry, so it gives 4.
    for (int i = 0; i < 8; ++i)
        if (kSlots[i].type == type) return i;
    return 0;
}

// field is a pointer to member, so one entry can read the same attribute from both the total and
// the base RoleAttr.
struct AttrLine {
    const char* name;
    const char* label;
    int RoleAttr::*field;
};

// Init and Refresh walk this table and _attrs with one index. Another line needs the size here,
// the array in the header and both loop bounds raised together.
const AttrLine kAttrLines[11] = {
    {"Hp", "生命：", &RoleAttr::hp},       {"Mp", "内力：", &RoleAttr::mp},         {"Atk", "外攻：", &RoleAttr::wgAtk},
    {"Def", "外防：", &RoleAttr::wgDef},   {"PAtk", "内功：", &RoleAttr::ngAtk},    {"PDef", "内防：", &RoleAttr::ngDef},
    {"Hit", "命中：", &RoleAttr::hit},     {"Dodge", "闪避：", &RoleAttr::dodge},   {"Critical", "暴击：", &RoleAttr::critical},
    {"DuDef", "毒抗：", &RoleAttr::duDef}, {"Action", "行动：", &RoleAttr::action},
};

// Unlike AttrLine, the number behind such a line is looked up among the role's passives, not in
// RoleAttr.
struct RateLine {
    const char* name;
    const char* label;
    PassiveType type;
};

// The label and the passive kind need not share a name: 散功 shows the value of 打蓝.
const RateLine kRateLines[6] = {
    {"Lianji", "连击：", PassiveType::连击}, {"Fanji", "反击：", PassiveType::反击}, {"Fanzhen", "反震：", PassiveType::反震},
    {"Xixue", "吸血：", PassiveType::吸血},  {"Xinei", "吸内：", PassiveType::吸内}, {"sangong", "散功：", PassiveType::打蓝},
};

// A percentage of an attribute: the 32-bit product as a float over 100, raised to the next integer.
int PercentCeil(int value, int percent) {
    // Multiplying as unsigned makes an overflowing product wrap to 32 bits, where a signed
    // overflow would be undefined behaviour.
    const auto product = static_cast<int>(static_cast<unsigned>(value) * static_cast<unsigned>(percent));
    // Any fraction counts as a whole point: 3 percent of 250 is 750 / 100 = 7.5 and gives 8, while
    // 5 percent of 200 gives exactly 10. A percent of 0 gives 0.
    return static_cast<int>(std::ceil(static_cast<float>(product) / 100.0f));
}

}  // namespace

void ZhuangbeiWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/RoleName");
    engine::Object* box = RequireObject(root, "Content/EquipBox");
    for (int i = 0; i < 8; ++i) {
        _slotRects[i] = RequireObject(box, kSlots[i].name);
        _slotTexts[i] = RequireComponent<engine::Text>(box, std::string(kSlots[i].name) + "/Text");
        // The kind is copied into a local and captured by value, because the lambda runs long
        // after the loop variable is gone.
        const EquipType type = kSlots[i].type;
        BindButton(box, kSlots[i].name, [this, type] { SlotClick(type); });
    }
    engine::Object* info = RequireObject(root, "Content/Info/Content");
    for (int i = 0; i < 11; ++i) _attrs[i] = RequireComponent<engine::Text>(info, kAttrLines[i].name);
    _hpPre = RequireComponent<engine::Text>(info, "HpPre");
    _mpPre = RequireComponent<engine::Text>(info, "MpPre");
    for (int i = 0; i < 6; ++i) _rates[i] = RequireComponent<engine::Text>(info, kRateLines[i].name);
    _switchEquipWindow = RequireComponent<SwitchEquipWindow>(root, "Windows/SwitchEquipWindow");
    _switchEquipWindow->Init();
    // Closing through the modal binding runs CloseWindow, not a bare Hide, so the other windows
    // still get their refresh events.
    BindModal([this] { CloseWindow(); });
    BindButton(root, "Content/SwitchRoleBtn", [this] { SwitchRoleBtnClick(); });
    Hide();
}

void ZhuangbeiWindow::Refresh() {
    // Without a role the texts keep what they last showed.
    if (!_role) return;
    const Role& role = *_role;
    _roleName->SetText(role.RoleName);
    // The elements point at the role's own slot fields, in the order kSlots must follow; a
    // mismatch would draw pieces under the wrong slot.
    const auto slots = role.EquipSlots();
    for (int i = 0; i < 8; ++i) {
        const std::shared_ptr<EquipItem>& item = *slots[i];
        _slotTexts[i]->SetText(item ? ItemManager::Instance().ItemNameWithColor(item.get()) : kSlots[i].empty);
    }
    const RoleManager& roles = RoleManager::Instance();
    // Both sets are computed once for the whole list; the lines below pass the total first and the
    // base second.
    const RoleAttr base = roles.RoleToBaseRoleAttr(role);
    const RoleAttr all = roles.RoleToAllRoleAttr(role);
    for (int i = 0; i < 11; ++i)
        _attrs[i]->SetText(kAttrLines[i].label +
                           HoloUtils::AttrValueText(all.*kAttrLines[i].field, base.*kAttrLines[i].field));
    const PassiveMap passives = roles.GetRolePassives(role);
    const auto P = [&](PassiveType type) { return RoleManager::GetPassiveValue(passives, type); };
    // The flat amount and the percentage are added, and the percentage is taken from the total
    // attribute, not the base. With 20 flat, 3 percent and 250 total life the line shows 20 + 8 =
    // 28.
    _hpPre->SetText("自愈：" + std::to_string(P(PassiveType::每回合恢复生命值) +
                                           PercentCeil(all.hp, P(PassiveType::每回合恢复生命值百分比))));
    _mpPre->SetText("调息：" + std::to_string(P(PassiveType::每回合恢复内力值) +
                                           PercentCeil(all.mp, P(PassiveType::每回合恢复内力值百分比))));
    for (int i = 0; i < 6; ++i) _rates[i]->SetText(kRateLines[i].label + std::to_string(P(kRateLines[i].type)));
}

void ZhuangbeiWindow::CloseWindow() {
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
    EventManager::Instance().Emit(EventText::DiziStatusRefresh);
    Hide();
}

void ZhuangbeiWindow::SwitchRoleBtnClick() {
    ShowRoleSwitch(_role, [this](std::shared_ptr<Role> role) {
        // A null pick leaves the current role on screen. Otherwise _role must change before
        // Refresh, which draws whatever _role holds.
        if (!role) return;
        _role = std::move(role);
        Refresh();
    });
}

void ZhuangbeiWindow::SlotClick(EquipType equipType) {
    if (!_role) return;
    const int slot = SlotOf(equipType);
    const std::shared_ptr<EquipItem>& item = *_role->EquipSlots()[slot];
    if (!item) {
        ChangeEquipCallBack(equipType);
        return;
    }
    // The dialog gets the slot's world rectangle and two actions, first the one for changing the
    // piece, then the one for removing it.
    ItemDialogShow(_slotRects[slot]->GetRectTransform().WorldRect(), item,
                   [this](EquipType type) { ChangeEquipCallBack(type); },
                   [this](EquipType type) { RemoveEquipCallBack(type); });
}

void ZhuangbeiWindow::ChangeEquipCallBack(EquipType equipType) {
    // The kind travels as std::any and must be stored as exactly EquipType, since EquipSelectList
    // and EquipSelectTitle cast it back to that type.
    WindowManager::Instance().ShowList(
        ListType::装备选择, [this](const std::any& obj) { EquipClickCallBack(obj); }, std::any(equipType), true,
        nullptr);
}

void ZhuangbeiWindow::RemoveEquipCallBack(EquipType equipType) {
    if (!_role) return;
    // A refused operation ends here without a redraw; only a completed one reaches Refresh.
    if (Refused(play::Unequip(*_role, equipType))) return;
    Refresh();
}

void ZhuangbeiWindow::EquipClickCallBack(const std::any& obj) {
    // The role is read when the pick arrives, not when the chooser opened, so the piece goes to
    // the role this window holds at that moment.
    if (!_role) return;
    if (Refused(play::Equip(*_role, ChosenItem<EquipItem>(obj)))) return;
    Refresh();
}

std::vector<ListItemData> EquipSelectList(const std::any& obj) {
    // The pointer form of any_cast returns null for an empty or differently typed obj where the
    // value form would throw, so a wrong argument gives an empty list.
    const auto* type = std::any_cast<EquipType>(&obj);
    if (!type) return {};
    const EquipType wanted = *type;
    return BagRows<EquipItem>([wanted](const EquipItem& item) { return item.equipType == wanted; });
}

std::string EquipSelectTitle(const std::any& obj) {
    const auto* type = std::any_cast<EquipType>(&obj);
    // Without a valid kind the title is just the prefix.
    return std::string("选择") + (type ? EquipTypeName(*type) : "");
}
