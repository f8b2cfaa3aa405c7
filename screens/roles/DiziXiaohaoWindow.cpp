/*
 * Lists the disciples that can be consumed to raise another one, holds the player's choice and
 * hands both to the play rules. A row does not call the window: it emits its disciple on the event
 * bus, and the window's listener stores it and redraws. Refresh asks for the candidates again each
 * time it runs, so paging, choosing and a finished roll all end in the same redraw.
 */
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
    _text = RequireComponent<engine::Text>(GameObject(), "Info/Text");
    _image = RequireComponent<engine::Image>(GameObject(), "");
    BindButton(GameObject(), "", [this] { ItemClick(); });
}

void DiziConsumeItem::Show(std::shared_ptr<Dizi> dizi, bool isSelected) {
    _dizi = std::move(dizi);
    _text->SetText(_dizi ? _dizi->RoleName + " Lv" + std::to_string(_dizi->Level) : "");
    const ColorManager& colors = ColorManager::Instance();
    _image->SetColor(isSelected ? colors.NavNormal : colors.zhenfaNormalColor);
}

// The payload is wrapped as exactly std::shared_ptr<Dizi>; the listener's any_cast matches only
// that type.
void DiziConsumeItem::ItemClick() { EventManager::Instance().Emit(EventText::DiziXiaohaoChoose, std::any(_dizi)); }

void DiziXiaohaoWindow::Init() {
    engine::Object* root = GameObject();
    _diziName = RequireComponent<engine::Text>(root, "Content/CurrentDizi/DiziName");
    _diziDesc = RequireComponent<engine::Text>(root, "Content/CurrentDizi/Content/ScrollView/Viewport/Content/Text");
    _roleName = RequireComponent<engine::Text>(root, "Content/ChooseDizi/RoleName");
    _roleDesc = RequireComponent<engine::Text>(root, "Content/ChooseDizi/Content/ScrollView/Viewport/Content/Text");
    _diziConsumeItems = RequireObject(root, "Content/DiziList/Content")->GetComponentsInChildren<DiziConsumeItem>(true);
    DiziConsumeItemsInit();
    BindModal();
    _pager.Bind(root, "Content/DiziList/Page", kLimit, [this] { Refresh(); });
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
    // The page goes back to 1 before the redraw, so a page left over from another disciple's list
    // is not used.
    _pager.SetPage(1);
    Refresh();
    GameObject()->SetActive(true);
}

void DiziXiaohaoWindow::Refresh() {
    _diziName->SetText("提升弟子：" + (_dizi ? _dizi->RoleName : std::string()));
    _diziDesc->SetText("");
    _roleName->SetText("消耗弟子：" + (_chooseDizi ? _chooseDizi->RoleName : std::string("无")));
    _roleDesc->SetText("");
    std::vector<std::shared_ptr<Dizi>> candidates;
    if (_dizi) candidates = GameManager::Instance().GetXiaohaoDizi(*_dizi);
    // Count has to run before FirstIndex is read below, because it clamps the page when the list
    // has become shorter.
    _pager.Count(candidates.size());
    for (std::size_t i = 0; i < _diziConsumeItems.size(); ++i) {
        // With 12 candidates and a first index of 10, rows 0 and 1 take candidates 10 and 11, and
        // the remaining rows get null and turn blank.
        const std::size_t index = i + _pager.FirstIndex();
        std::shared_ptr<Dizi> candidate = index < candidates.size() ? candidates[index] : nullptr;
        // The null test keeps empty rows untinted while nothing is chosen, when null would equal
        // null. It is read before the candidate is moved away.
        const bool selected = candidate && candidate == _chooseDizi;
        _diziConsumeItems[i]->Show(std::move(candidate), selected);
    }
}

void DiziXiaohaoWindow::DiziXiaohaoChoose(const std::string&, const std::any& udata) {
    // The pointer form of any_cast yields null on another payload type instead of throwing. A
    // click on an empty row carries a null disciple, so it clears the choice too.
    const auto* dizi = std::any_cast<std::shared_ptr<Dizi>>(&udata);
    _chooseDizi = dizi ? *dizi : nullptr;
    Refresh();
}

void DiziXiaohaoWindow::Tisheng() {
    // Nothing to consume yet: the button waits for a choice.
    if (!_dizi || !_chooseDizi) return;
    const play::Outcome rolled = play::Tisheng(*_dizi, _chooseDizi);
    // A refusal leaves the choice in place, so the player can press again without picking anew.
    if (Refused(rolled)) return;
    ShowRoll(rolled);
    // The chosen disciple has been used up; dropping it stops a second press from rolling with it
    // again.
    _chooseDizi = nullptr;
    Refresh();
}
