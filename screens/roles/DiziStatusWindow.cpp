/*
 * Shows one disciple in full and is the starting point for the actions on it. Init binds the
 * buttons once, and their handlers read the current disciple at click time, so the sheet can be
 * reopened on another without binding again. Child windows and other screens change the disciple
 * and emit DiziStatusRefresh, which makes Refresh rewrite the texts from the record. Closing or
 * dismissing emits DiziRefresh for the disciple tab.
 */
#include "screens/roles/DiziStatusWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleData.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"

void DiziStatusWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    engine::Object* attrs = RequireObject(root, "Content/AttrContent");
    _shenFen = RequireComponent<engine::Text>(attrs, "Shenfen");
    _ziZhi = RequireComponent<engine::Text>(attrs, "Zizhi");
    _gender = RequireComponent<engine::Text>(attrs, "Gender");
    _wuXing = RequireComponent<engine::Text>(attrs, "Wuxing");
    for (int i = 0; i < 4; ++i) {
        // The layout counts from 1 and the array from 0: i = 0 binds "Talent1" and i = 3 binds
        // "Talent4". A click on any of the four opens the same view with all four talents.
        const std::string name = "Talent" + std::to_string(i + 1);
        _talents[i] = RequireComponent<engine::Text>(attrs, name);
        BindButton(attrs, name, [this] {
            if (_dizi) TalentShow(_dizi->RoleName, _dizi->TalentId, _dizi->TalentId2, _dizi->TalentId3, _dizi->TalentId4);
        });
    }
    engine::Object* content = RequireObject(root, "Content/Content");
    BindRoleAttrTexts(content, _attrs);
    _qianneng = RequireComponent<engine::Text>(content, "Point/Qianneng");
    _xinFa = RequireComponent<engine::Text>(content, "Point/Xinfa");
    _wuXue = RequireComponent<engine::Text>(content, "Point/Wuxue");
    _pointIcon = RequireObject(root, "Content/BoxContent/加点/PointIcon");
    // Closing goes through Close rather than a bare Hide, so that the tab is told to refresh.
    BindModal([this] { Close(); });
    BindButton(root, "Content/BoxContent/加点", [this] { AddPointWindowShow(_dizi); });
    BindButton(root, "Content/BoxContent/状态", [this] { StatusWindowShow(_dizi); });
    BindButton(root, "Content/BoxContent/装备", [this] { EquipWindowShow(_dizi); });
    BindButton(root, "Content/BoxContent/心法", [this] { XinfaWindowShow(_dizi); });
    BindButton(root, "Content/BoxContent/招式", [this] { ZhaoshiWindowShow(_dizi); });
    // The child windows are looked up further down in Init. That works because the lambda captures
    // this and reads the pointer only when clicked.
    BindButton(root, "Content/BoxContent/改名", [this] {
        if (_diziRenameWindow) _diziRenameWindow->Show(_dizi);
    });
    BindButton(root, "Content/BoxContent/武学", [this] {
        if (_diziWuxueWindow) _diziWuxueWindow->Show(_dizi);
    });
    BindButton(root, "Content/BoxContent/悟性", [this] {
        if (_diziWuxingWindow) _diziWuxingWindow->Show(_dizi);
    });
    BindButton(root, "Content/BoxContent/逐出师门", [this] { ZhuchuBtnClick(); });
    // The teaching and insight windows may be absent from the layout, and their buttons then do
    // nothing. The rename window is required.
    _diziWuxueWindow = OptionalComponent<DiziChildWindow>(root, "Windows/DiziWuxueWindow");
    _diziWuxingWindow = OptionalComponent<DiziChildWindow>(root, "Windows/DiziWuxingWindow");
    _diziRenameWindow = RequireComponent<DiziRenameWindow>(root, "Windows/DiziRenameWindow");
    if (_diziWuxueWindow) _diziWuxueWindow->Init();
    if (_diziWuxingWindow) _diziWuxingWindow->Init();
    _diziRenameWindow->Init();
    // Keeps the sheet current while it stays open beneath a child window, for example after a
    // rename.
    _subscriptions.Add(
        EventText::DiziStatusRefresh,
        EventManager::Action(this, "DiziStatusRefresh", [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void DiziStatusWindow::Refresh() {
    if (!_dizi) return;
    const Dizi& dizi = *_dizi;
    const RoleManager& roles = RoleManager::Instance();
    // At level 7 the title ends in "Lv7"; at Param::MaxLevel it ends in "Lv Max" instead of the
    // number.
    _roleName->SetText(dizi.RoleName + " Lv" +
                       (dizi.Level == Param::MaxLevel ? std::string(" Max") : std::to_string(dizi.Level)));
    // Identity and gender are taken from the role template, found by roleId. Without a template
    // both lines keep their label and show an empty value.
    const auto templ = roles.RoleDatas().find(dizi.roleId);
    const RoleData* data = templ == roles.RoleDatas().end() ? nullptr : templ->second.get();
    _shenFen->SetText("身份：" + (data ? data->RoleName : std::string()));
    _ziZhi->SetText("资质：" + roles.ZizhiName(dizi.roleLevel));
    _gender->SetText("性别：" + (data ? GenderName(data->Gender) : std::string()));
    _wuXing->SetText("悟性：" + roles.ZhihuiTextWithColor(dizi.wuxing));
    const int talentIds[4] = {dizi.TalentId, dizi.TalentId2, dizi.TalentId3, dizi.TalentId4};
    for (int i = 0; i < 4; ++i)
        _talents[i]->SetText("天赋" + std::to_string(i + 1) + "：" + TalentManager::Instance().TalentName(talentIds[i]));
    // Both sets are passed on together, the base attributes and the full ones, so each attribute
    // text can be written from the two.
    const RoleAttr base = roles.RoleToBaseRoleAttr(dizi);
    const RoleAttr all = roles.RoleToAllRoleAttr(dizi);
    ShowRoleAttrTexts(_attrs, all, base);
    _qianneng->SetText("潜能：<color=#F39D34>" + std::to_string(dizi.qianneng) + "</color>");
    // A disciple may have no current inner art, so the pointer is tested before its id is read.
    _xinFa->SetText("心法：" +
                    (dizi.CurrentXinfa ? WuxueManager::Instance().WuxueName(dizi.CurrentXinfa->wuxueId) : "无"));
    _wuXue->SetText("所会武学：" + std::to_string(dizi.Wuxues.size()) + " / " + std::to_string(Param::DiziWuxueCountMax));
    // The marker on the add-points button is lit as long as unspent potential remains, the same
    // test the grid cell uses.
    _pointIcon->SetActive(dizi.qianneng > 0);
}

void DiziStatusWindow::Close() {
    EventManager::Instance().Emit(EventText::DiziRefresh);
    Hide();
}

void DiziStatusWindow::ZhuchuBtnClick() {
    if (!_dizi) return;
    WindowManager::Instance().Confirm(
        "是否将 " + RoleManager::Instance().RoleNameWithColor(*_dizi) + " 逐出师门?",
        [this](const std::any& obj) {
            // The disciple travels with the dialog as its payload, so the answer applies to the
            // one named in the question even if the sheet has since moved to another. The cast
            // needs exactly shared_ptr<Dizi>.
            const auto* dizi = std::any_cast<std::shared_ptr<Dizi>>(&obj);
            if (dizi && *dizi) Zhuchu(*dizi);
        },
        std::any(_dizi), nullptr, "确定", "取消");
}

void DiziStatusWindow::Zhuchu(const std::shared_ptr<Dizi>& dizi) {
    // the bag must take every piece the disciple wears, else nobody leaves and nothing is lost
    const play::Outcome gone = play::Zhuchu(dizi);
    // A refusal ends here with the sheet still open and no event sent.
    if (Refused(gone)) return;
    WindowManager::Instance().Prompt(gone.text);
    Hide();
    // Sent after the dismissal has succeeded, so the grid is refilled without the disciple.
    EventManager::Instance().Emit(EventText::DiziRefresh);
}
