/*
 * Shows up to four talents under a role's name, each with its coloured name, description and
 * passive effects. Init binds the four fixed slots and Show rewrites every one of them before the
 * window appears, so nothing from an earlier role remains.
 */
#include "screens/roles/TalentInfoWindow.h"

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

void TalentInfoWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    for (int i = 0; i < 4; ++i) {
        // Layout names count from 1, so index 0 binds TalentInfoItem1. The background image sits
        // on the item itself and the text on its child.
        const std::string item = "Content/Content/TalentInfoItem" + std::to_string(i + 1);
        _colors[i] = RequireComponent<engine::Image>(root, item);
        _talentTexts[i] = RequireComponent<engine::Text>(root, item + "/Text");
    }
    BindModal();
    Hide();
}

void TalentInfoWindow::Show(const std::string& roleName, int talentId1, int talentId2, int talentId3, int talentId4) {
    _roleName->SetText(roleName);
    const int ids[4] = {talentId1, talentId2, talentId3, talentId4};
    const TalentManager& talents = TalentManager::Instance();
    for (int i = 0; i < 4; ++i) {
        // Ids of zero or below never reach TalentManager. Both branches set text and colour,
        // because a slot may have held the other state last time.
        if (ids[i] <= 0) {
            _talentTexts[i]->SetText("尚未觉醒");
            _colors[i]->SetColor(ColorManager::HtmlToColor("#21232F"));
            continue;
        }
        _talentTexts[i]->SetText(talents.TalentNameWithColor(ids[i]) + "\n" + talents.TalentDesc(ids[i]) + "\n" +
                                 PassiveManager::GetEquipPassiveText(talents.Passives(ids[i]), ","));
        _colors[i]->SetColor(ColorManager::HtmlToColor("#1A1818"));
    }
    GameObject()->SetActive(true);
}
