/*
 * Shows the step to the next level and its experience cost, and asks the play rules to carry it
 * out. After a raise it redraws itself, so the player can go on level by level until the panel
 * closes at the top.
 */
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
#include "screens/Refusal.h"

namespace {

// "Lv" + the level, or " Max" in place of the number at the top level.
std::string LevelText(int level) {
    return "Lv" + (level == Param::MaxLevel ? std::string(" Max") : std::to_string(level));
}

}  // namespace

void LevelUpWindow::Init() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/LevelUpTitle");
    _experience = RequireComponent<engine::Text>(root, "Content/Content");
    BindButton(root, "Content/LevelUp", [this] { LevelUp(); });
    BindModal();
    Hide();
}

void LevelUpWindow::Show() {
    // Activation comes first because Refresh may hide the panel; the other order would bring it
    // back at the top level.
    GameObject()->SetActive(true);
    Refresh();
}

void LevelUpWindow::Refresh() {
    const Player& player = *GameManager::Instance().Player();
    const int level = player.Level;
    if (level == Param::MaxLevel) {
        Hide();
        return;
    }
    // With a top level of 100, level 99 reads "Lv99 => Lv Max".
    _title->SetText("Lv" + std::to_string(level) + " => " + LevelText(level + 1));
    _experience->SetText("需要经验：" + HoloUtils::CountShow(player.Experience,
                                                         ExperienceManager::Instance().GetExperience(level)));
}

void LevelUpWindow::LevelUp() {
    const play::Outcome rose = play::LevelUp();
    if (Refused(rose)) return;
    Refresh();
    WindowManager::Instance().Prompt(rose.text);
    // Makes the character tab behind the panel redraw its sheet.
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
}
