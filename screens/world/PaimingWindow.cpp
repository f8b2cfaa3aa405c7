/*
 * Opens the rankings from a hub of three boxes, and answers with a dialog when a ranking is not
 * open to the player. RolePaiming and MenpaiPaiming test their condition first and then hand over
 * to the nested list window, which builds the ranking itself.
 */
#include "screens/world/PaimingWindow.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"

void PaimingWindow::Init() {
    _paimingListWindow = RequireComponent<PaimingListWindow>(GameObject(), "PaimingListWindow");
    _paimingListWindow->Init();
    BindModal();
    BindButton(GameObject(), "Content/BoxContent/RolePaiming", [this] { RolePaiming(); });
    BindButton(GameObject(), "Content/BoxContent/MenpaiPaiming", [this] { MenpaiPaiming(); });
    BindButton(GameObject(), "Content/BoxContent/Chuanwen", [this] { Chuanwen(); });
    Hide();
}

void PaimingWindow::Show() { GameObject()->SetActive(true); }

void PaimingWindow::Hide() { GameObject()->SetActive(false); }

void PaimingWindow::RolePaiming() {
    // Sorted and cut below, so it has to be a copy: MenpaiRoles refers to the manager's roster by
    // position.
    std::vector<PaimingData> roster = JianghuManager::Instance().JianghuRoles();
    const auto max = static_cast<std::size_t>(Param::PaimingRoleMax);
    // A roster below the maximum still has room, so the player's strength is not tested.
    if (roster.size() >= max) {
        std::stable_sort(roster.begin(), roster.end(),
                         [](const PaimingData& a, const PaimingData& b) { return a.battleValue > b.battleValue; });
        roster.resize(max);
        const int playerValue = RoleManager::Instance().BattleValue(*GameManager::Instance().Player());
        // A tie is refused as well: a last place of 500 turns away a player of 500 and admits one
        // of 501.
        if (roster.back().battleValue >= playerValue) {
            WindowManager::Instance().Dialog("当前实力较弱，暂未上榜", DialogType::Normal, TextAnchor::MiddleCenter);
            return;
        }
    }
    _paimingListWindow->Show(PaimingType::江湖排名);
}

void PaimingWindow::MenpaiPaiming() {
    if (GameManager::Instance().save->hasMenpai)
        _paimingListWindow->Show(PaimingType::门派排名);
    else
        WindowManager::Instance().Dialog("请先成立门派！", DialogType::Normal, TextAnchor::MiddleCenter);
}

void PaimingWindow::Chuanwen() {
    WindowManager::Instance().Dialog(JianghuManager::Instance().GetChuanwen(), DialogType::Normal, TextAnchor::MiddleCenter);
}
