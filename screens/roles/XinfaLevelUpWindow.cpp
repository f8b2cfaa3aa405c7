/*
 * Previews the next level of one inner art: its effect now and after the raise, and the manual and
 * experience needed against what the player owns. Show stores the art and lets Refresh decide
 * whether the window opens.
 */
#include "screens/roles/XinfaLevelUpWindow.h"

#include <string>
#include <utility>

#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"

void XinfaLevelUpWindow::Init() {
    engine::Object* root = GameObject();
    BindLevelUpTexts();
    BindModal();
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

void XinfaLevelUpWindow::Show(std::shared_ptr<Wuxue> wuxue) {
    _wuxue = std::move(wuxue);
    // Refresh returns false for a null art as well as for one at the top level, and neither
    // activates the window.
    if (Refresh()) GameObject()->SetActive(true);
}

bool XinfaLevelUpWindow::Refresh() {
    if (!_wuxue) return false;
    const WuxueManager& wuxues = WuxueManager::Instance();
    // This check comes before the texts because they look up level + 1.
    if (WuxueManager::IsMaxLevel(_wuxue.get())) {
        WindowManager::Instance().Error("当前武学已达到最高等级");
        return false;
    }
    const int level = _wuxue->level;
    const int id = _wuxue->wuxueId;
    _title->SetText(wuxues.GetWuxueData(id).wuxueName + " Lv" + std::to_string(level) + " => Lv" +
                    std::to_string(level + 1));
    _currentDesc->SetText(wuxues.WuxueEffectText(id, level));
    _nextDesc->SetText(wuxues.WuxueEffectText(id, level + 1));
    // Costs are stored under the level to be reached: an art at level 4 shows "Lv4 => Lv5" and
    // reads the stage of level 5.
    const WuxueLevelUpStage& stage = wuxues.GetWuxueLevelUpStage(id, level + 1);
    const GameManager& game = GameManager::Instance();
    _needMiji->SetText(ItemManager::Instance().ItemNameWithColor(stage.mijiId) + "：" +
                       std::to_string(game.GetItemCount(stage.mijiId)) + " / 1");
    _needExperience->SetText("经验：" + std::to_string(game.Experience()) + " / " + std::to_string(stage.experience));
    return true;
}
