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
    engine::Object* root = gameObject();
    _info = RequireObject(root, "Info");
    _pointIcon = RequireObject(root, "Info/PointIcon");
    _null = RequireObject(root, "Null");
    _diziName = RequireComponent<engine::Text>(root, "Info/ItemName");
    _desc = RequireComponent<engine::Text>(root, "Info/Desc");
    BindButton(root, "", [this] { DiziItemClick(); });
}

void DiziItem::Show(std::shared_ptr<Dizi> dizi) {
    _dizi = std::move(dizi);
    _info->SetActive(static_cast<bool>(_dizi));
    _null->SetActive(!_dizi);
    if (!_dizi) return;
    const ColorManager& colors = ColorManager::Instance();
    _pointIcon->SetActive(_dizi->qianneng > 0);
    _diziName->SetText("Lv" + std::to_string(_dizi->Level) + " " + _dizi->RoleName);
    _diziName->SetColor(colors.LevelColor(_dizi->roleLevel));
    ShowPicture(gameObject(), "Info/Portrait", RolePortraitSprite(0, _dizi->Gender));
    _desc->SetText(_dizi->RoleName + "<color=" + colors.GenderHtml(_dizi->Gender) + ">【" + GenderName(_dizi->Gender) +
                   "】</color>");
}

void DiziItem::DiziItemClick() {
    if (_dizi) DiziStatusWindowShow(_dizi);
}

void DiziWindow::Init() {
    NormalWindow::Init();
    engine::Object* root = gameObject();
    _diziDesc = RequireComponent<engine::Text>(root, "Desc");
    _diziItems = RequireObject(root, "Content")->GetComponentsInChildren<DiziItem>(true);
    _pageText = RequireComponent<engine::Text>(root, "Page/PageCount");
    _info = RequireComponent<engine::Text>(root, "Info");
    _limit = static_cast<int>(_diziItems.size());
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
    gameObject()->SetActive(true);
}

void DiziWindow::Refresh() {
    const GameManager& game = GameManager::Instance();
    if (!game.save || _limit <= 0) return;
    _totalPage = static_cast<int>(std::ceil(static_cast<double>(game.DiziMaxCount()) / _limit));
    _currentPage = std::max(1, std::min(_currentPage, _totalPage));
    _pageText->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    const auto& dizis = game.save->dizis;
    for (int i = 0; i < _limit; ++i) {
        const std::size_t index = static_cast<std::size_t>(i + _limit * (_currentPage - 1));
        _diziItems[static_cast<std::size_t>(i)]->Show(index < dizis.size() ? dizis[index] : nullptr);
    }
    const int next = game.NextDiziLevel();
    if (next >= 1)
        _info->SetText("玩家等级达到<color=" + ColorManager::Instance().LevelColorHtml(Level::Level2) + ">" +
                       std::to_string(next) + "</color>级后可多招募一名弟子");
}
