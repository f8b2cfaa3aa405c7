/*
 * Changes the active inner art of one role in two steps. A pick from the chooser is held in
 * _chooseXinfa and shown beside the active art; a separate button then writes it to the role and
 * saves. Refresh redraws both panels from these two pointers, so handlers change the pointers
 * first and call it afterwards.
 */
#include "screens/roles/XinfaWindow.h"

#include <string>

#include "core/WindowManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/ChooserRows.h"

namespace {

// The title and effect text of one panel: the art's coloured name and level, or "无".
void ShowPanel(engine::Text* title, engine::Text* desc, const std::string& label, const Wuxue* art) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    if (!art) {
        title->SetText(label + "无");
        // Clears the text left by the art shown before.
        desc->SetText("");
        return;
    }
    title->SetText(label + wuxues.WuxueNameWithColorAndLv(art));
    desc->SetText(wuxues.WuxueEffectText(art->wuxueId, art->level));
}

}  // namespace

void XinfaWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/TitleBox/Title");
    _currentTitle = RequireComponent<engine::Text>(root, "Content/CurrentEquip/EquipItem");
    _currentDesc = RequireComponent<engine::Text>(root, "Content/CurrentEquip/Content/ScrollView/Viewport/Content/Text");
    _chooseTitle = RequireComponent<engine::Text>(root, "Content/ChooseEquip/EquipItem");
    _chooseDesc = RequireComponent<engine::Text>(root, "Content/ChooseEquip/Content/ScrollView/Viewport/Content/Text");
    BindModal();
    BindButton(root, "Content/TitleBox/SwitchBtn", [this] { SwitchRoleClick(); });
    BindButton(root, "Content/SwitchXinfaBtn", [this] { ChooseXinfaClick(); });
    BindButton(root, "Content/XinfaBtn", [this] { XinfaClick(); });
    BindButton(root, "Content/RemoveBtn", [this] { RemoveXinfa(); });
    Hide();
}

void XinfaWindow::Show(std::shared_ptr<Role> role) {
    _role = std::move(role);
    // A pending pick comes from the previous role's arts, so it is dropped before another role is
    // shown.
    _chooseXinfa.reset();
    Refresh();
    GameObject()->SetActive(true);
}

void XinfaWindow::Refresh() {
    if (!_role) return;
    _roleName->SetText(_role->RoleName);
    ShowPanel(_currentTitle, _currentDesc, "当前：", _role->CurrentXinfa.get());
    ShowPanel(_chooseTitle, _chooseDesc, "选择：", _chooseXinfa.get());
}

void XinfaWindow::ChooseXinfaClick() {
    // The role travels to the chooser inside a std::any, the form in which LearnedXinfaList
    // receives its argument.
    WindowManager::Instance().ShowList(
        ListType::所学心法, [this](const std::any& obj) { ChooseXinfaCallBack(obj); }, std::any(_role), false,
        nullptr);
}

void XinfaWindow::ChooseXinfaCallBack(const std::any& obj) {
    const auto* art = std::any_cast<std::shared_ptr<Wuxue>>(&obj);
    // A value of any other type clears the pick, and the panel goes back to "无".
    _chooseXinfa = art ? *art : nullptr;
    Refresh();
}

void XinfaWindow::XinfaClick() {
    if (!_role) return;
    if (!_chooseXinfa) {
        WindowManager::Instance().Error("尚未选择心法");
        return;
    }
    // Copies the pointer, not the art, so the role's active art is the very object that was
    // picked.
    _role->CurrentXinfa = _chooseXinfa;
    // The pick is used up only after the assignment; a second click then reports that nothing is
    // chosen instead of saving again.
    _chooseXinfa.reset();
    WindowManager::Instance().Prompt("心法切换成功");
    Refresh();
    SaveManager::Instance().Save();
}

void XinfaWindow::RemoveXinfa() {
    if (!_role) return;
    // Drops just the reference to the active art; the role's Xinfas list is untouched, so the art
    // can be chosen again.
    _role->CurrentXinfa.reset();
    _chooseXinfa.reset();
    Refresh();
    SaveManager::Instance().Save();
}

void XinfaWindow::SwitchRoleClick() {
    ShowRoleSwitch(_role, [this](std::shared_ptr<Role> role) {
        // A null result leaves the current role and its pending pick as they are.
        if (!role) return;
        _role = std::move(role);
        _chooseXinfa.reset();
        Refresh();
    });
}

// Each row's value is a shared_ptr<Wuxue> in a std::any, the exact type ChooseXinfaCallBack casts
// to; changing one side alone would make every pick come back empty.
std::vector<ListItemData> LearnedXinfaList(const std::any& obj) {
    std::vector<ListItemData> rows;
    if (const std::shared_ptr<Role> role = ChooserRole(obj))
        ForEachKnownWuxue(role->Xinfas, [&rows](const std::shared_ptr<Wuxue>& art, const auto& data) {
            rows.push_back({std::any(art), data.wuxueName + " " + WuxueManager::LvText(*art), data.wuxueLevel,
                            WuxueSchoolSprite(data.WuxueType)});
        });
    return rows;
}
