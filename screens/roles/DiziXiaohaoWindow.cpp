#include "screens/roles/DiziXiaohaoWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"

void DiziConsumeItem::Init() {
    _text = RequireComponent<engine::Text>(gameObject(), "Info/Text");
    _image = RequireComponent<engine::Image>(gameObject(), "");
    BindButton(gameObject(), "", [this] { ItemClick(); });
}

void DiziConsumeItem::Show(std::shared_ptr<Dizi> dizi, bool isSelected) {
    _dizi = std::move(dizi);
    _text->SetText(_dizi ? _dizi->RoleName + " Lv" + std::to_string(_dizi->Level) : "");
    const ColorManager& colors = ColorManager::Instance();
    _image->SetColor(isSelected ? colors.NavNormal : colors.zhenfaNormalColor);
}

void DiziConsumeItem::ItemClick() { EventManager::Instance().Emit(EventText::DiziXiaohaoChoose, std::any(_dizi)); }

void DiziXiaohaoWindow::Init() {
    engine::Object* root = gameObject();
    _diziName = RequireComponent<engine::Text>(root, "Content/CurrentDizi/DiziName");
    _diziDesc = RequireComponent<engine::Text>(root, "Content/CurrentDizi/Content/ScrollView/Viewport/Content/Text");
    _roleName = RequireComponent<engine::Text>(root, "Content/ChooseDizi/RoleName");
    _roleDesc = RequireComponent<engine::Text>(root, "Content/ChooseDizi/Content/ScrollView/Viewport/Content/Text");
    _pageCount = RequireComponent<engine::Text>(root, "Content/DiziList/Page/PageCount");
    _diziConsumeItems = RequireObject(root, "Content/DiziList/Content")->GetComponentsInChildren<DiziConsumeItem>(true);
    DiziConsumeItemsInit();
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/DiziList/Page/PrePage", [this] { PrePage(); });
    BindButton(root, "Content/DiziList/Page/NextPage", [this] { NextPage(); });
    BindButton(root, "Content/DiziList/Tisheng", [this] { Tisheng(); });
    _subscriptions.Add(
        EventText::DiziXiaohaoChoose,
        EventManager::Action(this, "DiziXiaohaoChoose",
                             [this](const std::string& name, const std::any& d) { DiziXiaohaoChoose(name, d); }));
    Hide();
}

void DiziXiaohaoWindow::DiziConsumeItemsInit() {
    for (DiziConsumeItem* item : _diziConsumeItems) item->Init();
}

void DiziXiaohaoWindow::Show(std::shared_ptr<Dizi> dizi) {
    _dizi = std::move(dizi);
    _currentPage = 1;
    Refresh();
    gameObject()->SetActive(true);
}

void DiziXiaohaoWindow::Refresh() {
    _diziName->SetText("提升弟子：" + (_dizi ? _dizi->RoleName : std::string()));
    _diziDesc->SetText("");
    _roleName->SetText("消耗弟子：" + (_chooseDizi ? _chooseDizi->RoleName : std::string("无")));
    _roleDesc->SetText("");
    std::vector<std::shared_ptr<Dizi>> candidates;
    if (_dizi) candidates = GameManager::Instance().GetXiaohaoDizi(*_dizi);
    const int count = static_cast<int>(candidates.size());
    _totalPage = std::max(1, (count + _limit - 1) / _limit);
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    _pageCount->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    for (std::size_t i = 0; i < _diziConsumeItems.size(); ++i) {
        const int index = static_cast<int>(i) + _limit * (_currentPage - 1);
        std::shared_ptr<Dizi> candidate = index < count ? candidates[static_cast<std::size_t>(index)] : nullptr;
        const bool selected = candidate && candidate == _chooseDizi;
        _diziConsumeItems[i]->Show(std::move(candidate), selected);
    }
}

void DiziXiaohaoWindow::PrePage() {
    --_currentPage;
    Refresh();
}

void DiziXiaohaoWindow::NextPage() {
    ++_currentPage;
    Refresh();
}

void DiziXiaohaoWindow::DiziXiaohaoChoose(const std::string&, const std::any& udata) {
    const auto* dizi = std::any_cast<std::shared_ptr<Dizi>>(&udata);
    _chooseDizi = dizi ? *dizi : nullptr;
    Refresh();
}

void DiziXiaohaoWindow::Tisheng() {
    // Nothing to consume yet: the button waits for a choice.
    if (!_dizi || !_chooseDizi) return;
    const play::Outcome rolled = play::Tisheng(*_dizi, _chooseDizi);
    if (Refused(rolled)) return;
    ShowRoll(rolled);
    _chooseDizi = nullptr;
    Refresh();
}
