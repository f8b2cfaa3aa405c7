/*
 * Shows the sign-in date and streak from GameManager and lets the player sign; the panel keeps no
 * state of its own, so Refresh redraws it after a change.
 */
#include "screens/world/QiandaoWindow.h"

#include "core/LayoutBind.h"
#include "model/GameManager.h"

void QiandaoWindow::Init() {
    _date = RequireComponent<engine::Text>(GameObject(), "Content/Date");
    _desc = RequireComponent<engine::Text>(GameObject(), "Content/Desc");
    _qiandaoText = RequireObject(GameObject(), "Content/QiandaoText");
    _qiandaoBtn = RequireObject(GameObject(), "Content/QiandaoBtn");
    BindButton(GameObject(), "Content/QiandaoBtn", [this] { QiandaoBtn(); });
    BindModal();
    Hide();
}

void QiandaoWindow::Show() {
    Refresh();
    GameObject()->SetActive(true);
}

void QiandaoWindow::Refresh() {
    const GameManager& game = GameManager::Instance();
    _date->SetText("今日日期：" + game.todayDate);
    _desc->SetText("连续签到 " + std::to_string(game.conSignDays) + " 天");
    // Button and signed mark are opposites, so exactly one is active.
    _qiandaoBtn->SetActive(!game.Signed);
    _qiandaoText->SetActive(game.Signed);
}

void QiandaoWindow::QiandaoBtn() {
    // Set before Refresh, which reads it to swap the two.
    GameManager::Instance().Signed = true;
    Refresh();
}
