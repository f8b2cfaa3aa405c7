/*
 * Shows the sect's disciples as a paged grid of cells, some of them empty places. DiziWindow finds
 * the cells already in the layout, and their number is the page size; the pager hands each cell a
 * disciple or nothing. A cell's click opens the disciple sheet, and changes made there return as
 * DiziRefresh, which fills the grid again.
 */
#include "screens/roles/DiziWindow.h"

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
#include "screens/Icons.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

void DiziItem::Init() {
    engine::Object* root = GameObject();
    _info = RequireObject(root, "Info");
    _pointIcon = RequireObject(root, "Info/PointIcon");
    _null = RequireObject(root, "Null");
    _diziName = RequireComponent<engine::Text>(root, "Info/ItemName");
    _desc = RequireComponent<engine::Text>(root, "Info/Desc");
    BindButton(root, "", [this] { DiziItemClick(); });
}

void DiziItem::Show(std::shared_ptr<Dizi> dizi) {
    _dizi = std::move(dizi);
    // Exactly one of the two looks is active. An empty cell returns before the texts, which keep
    // their old content inside the hidden look.
    _info->SetActive(static_cast<bool>(_dizi));
    _null->SetActive(!_dizi);
    if (!_dizi) return;
    const ColorManager& colors = ColorManager::Instance();
    _pointIcon->SetActive(_dizi->qianneng > 0);
    _diziName->SetText("Lv" + std::to_string(_dizi->Level) + " " + _dizi->RoleName);
    // The colour follows roleLevel, the aptitude grade, while the number in the text is Level.
    _diziName->SetColor(colors.LevelColor(_dizi->roleLevel));
    ShowPicture(GameObject(), "Info/Portrait", RolePortraitSprite(0, _dizi->Gender));
    _desc->SetText(_dizi->RoleName + "<color=" + colors.GenderHtml(_dizi->Gender) + ">【" + GenderName(_dizi->Gender) +
                   "】</color>");
}

void DiziItem::DiziItemClick() {
    if (_dizi) DiziStatusWindowShow(_dizi);
}

void DiziWindow::Init() {
    NormalWindow::Init();
    engine::Object* root = GameObject();
    _diziDesc = RequireComponent<engine::Text>(root, "Desc");
    // The argument true asks for inactive cells as well, so cells switched off in the layout still
    // count toward the page size.
    _diziItems = RequireObject(root, "Content")->GetComponentsInChildren<DiziItem>(true);
    _info = RequireComponent<engine::Text>(root, "Info");
    // The cells must be collected before this, because their count becomes the pager's limit.
    _pager.BindCounter(root, "Page/PageCount", static_cast<int>(_diziItems.size()));
    for (DiziItem* item : _diziItems) item->Init();
    _subscriptions.Add(
        EventText::DiziRefresh,
        EventManager::Action(this, "DiziRefresh", [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void DiziWindow::Show() {
    const GameManager& game = GameManager::Instance();
    if (game.save)
        _diziDesc->SetText("当前弟子人数：(" + std::to_string(game.save->dizis.size()) + " / " +
                           std::to_string(game.DiziMaxCount()) + ")");
    Refresh();
    GameObject()->SetActive(true);
}

void DiziWindow::Refresh() {
    const GameManager& game = GameManager::Instance();
    // A limit of zero means no cells, or a refresh before Init; there is nothing to page then.
    if (!game.save || _pager.Limit() <= 0) return;
    // The page count follows the disciple limit, not the disciples held.
    _pager.Count(static_cast<std::size_t>(std::max(0, game.DiziMaxCount())));
    _pager.Fill(game.save->dizis, [this](int i, const std::shared_ptr<Dizi>* dizi) {
        // A null pointer from the pager marks a place without a disciple, and the cell switches to
        // its empty look.
        _diziItems[static_cast<std::size_t>(i)]->Show(dizi ? *dizi : nullptr);
    });
    const int next = game.NextDiziLevel();
    // The hint is written only when there is a further level that brings a place.
    if (next >= 1)
        _info->SetText("玩家等级达到<color=" + ColorManager::Instance().LevelColorHtml(Level::Level2) + ">" +
                       std::to_string(next) + "</color>级后可多招募一名弟子");
}
