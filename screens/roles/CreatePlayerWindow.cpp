/*
 * Gathers name, gender and starting talent for a new player and sends them out with the GameStart
 * event. Show resets the form to its defaults. _talentIds records the talents offered since then,
 * and SwitchTalent uses it both to see whether another is left and to draw the next. Init must
 * come first, as it binds the widgets and hands this window to the talent window.
 */
#include "screens/roles/CreatePlayerWindow.h"

#include <any>
#include <string>

#include "core/HoloUtils.h"
#include "core/AdvoManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/TalentManager.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/TalentWindow.h"

void CreatePlayerWindow::Init() {
    engine::Object* root = GameObject();
    _inputField = RequireComponent<engine::InputField>(root, "Content/Name/Input");
    _man = RequireComponent<engine::Toggle>(root, "Content/Gender/GenderContent/Man");
    _woman = RequireComponent<engine::Toggle>(root, "Content/Gender/GenderContent/Woman");
    _talentName = RequireComponent<engine::Text>(root, "Content/Talent/TalentName");
    _talentIds.clear();
    _talentWindow = RequireComponent<TalentWindow>(root, "TalentWindow");
    _talentWindow->Init(this);
    BindButton(root, "Content/Submit", [this] { Submit(); });
    BindButton(root, "Content/Talent/TalentName", [this] {
        _talentWindow->Show(_currentTalentId);
    });
    BindButton(root, "Content/Talent/SwitchTalent", [this] {
        SwitchTalent();
    });
    // Each toggle sets the other to the opposite, so one of the two is on. This needs SetIsOn to
    // stay silent when the value does not change; otherwise the two listeners would call each
    // other without end.
    _man->onValueChanged.AddListener([this](bool on) { _woman->SetIsOn(!on); });
    _woman->onValueChanged.AddListener([this](bool on) { _man->SetIsOn(!on); });
    Hide();
}

void CreatePlayerWindow::Show() {
    _inputField->SetText(kDefaultName);
    _man->SetIsOn(true);
    _woman->SetIsOn(false);
    _talentIds.clear();
    SetTalentId(Param::DefaultTalentId);
    // The default talent counts as offered, so the list has one entry before the first switch.
    _talentIds.push_back(_currentTalentId);
    RefreshTalentName();
    GameObject()->SetActive(true);
}

void CreatePlayerWindow::SetTalentId(int talentId) {
    _currentTalentId = talentId;
    RefreshTalentName();
}

void CreatePlayerWindow::RefreshTalentName() {
    _talentName->SetText(TalentManager::Instance().TalentName(_currentTalentId));
}

void CreatePlayerWindow::SwitchTalent() {
    // The count of talents offered so far is passed, 1 on the first switch and 2 after one
    // success. Asking before the advert spares the player from watching one when no talent is
    // left.
    if (!TalentManager::Instance().HasInitialTalentId(static_cast<int>(_talentIds.size()))) {
        WindowManager::Instance().Dialog("无更多天赋可以获取", DialogType::Normal, TextAnchor::MiddleCenter);
        return;
    }
    // The talent changes only inside the callback, so nothing is drawn or recorded until the
    // advert service calls it.
    AdvoManager::Instance().ShowRewardAD([this] {
        const int id = TalentManager::Instance().GetInitialTalentId(_talentIds);
        SetTalentId(id);
        // Recorded after the draw, so the next draw and the next count both include this talent.
        _talentIds.push_back(id);
        RefreshTalentName();
    });
}

void CreatePlayerWindow::Submit() {
    // Trimmed before the test, so a name made only of spaces is refused like an empty one.
    const std::string name = HoloUtils::TrimWhiteSpace(_inputField->GetText());
    if (name.empty()) {
        WindowManager::Instance().Dialog("请输入名字", DialogType::Normal, TextAnchor::MiddleCenter);
        return;
    }
    const Gender gender = _woman->IsOn() ? Gender::女 : Gender::男;
    // The form is hidden before the event goes out, so listeners that start the game run with it
    // already closed.
    Hide();
    EventManager::Instance().Emit(EventText::GameStart, std::any(CreatePlayerData{name, gender, _currentTalentId}));
}
