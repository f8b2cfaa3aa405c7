/*
 * Shows the reputation and silver the player holds beside what founding a sect costs, then leads
 * on to the name input. The text is a snapshot taken in Show, while the click asks the play rules
 * afresh, so the click's answer counts even if the figures have changed since.
 */
#include "screens/world/smithy/CreateMenpaiConsumeWindow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Operations.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"

void CreateMenpaiConsumeWindow::Init() {
    engine::Object* root = GameObject();
    _desc = RequireComponent<engine::Text>(root, "Content/Desc");
    BindModal();
    BindButton(root, "Content/Btn", [this] { CreateMenpaiClick(); });
    Hide();
}

void CreateMenpaiConsumeWindow::Show() {
    const GameManager& game = GameManager::Instance();
    _desc->SetText("创建门派需要资源\n声望：" + HoloUtils::CountShow(game.Shengwang(), Param::CreateMenpaiShengwang) +
                   "\n金钱：" + HoloUtils::CountShow(game.Jinqian(), Param::CreateMenpaiJinqian));
    GameObject()->SetActive(true);
}

void CreateMenpaiConsumeWindow::CreateMenpaiClick() {
    WindowManager& windows = WindowManager::Instance();
    if (const auto refusal = play::CreateMenpaiRefusal()) {
        windows.Error(*refusal);
        return;
    }
    // Reached only without a refusal. Nothing is deducted here and this dialog does not hide
    // itself; the payment belongs to founding the sect under the entered name.
    windows.MenpaiNameInput();
}
