/*
 * Takes a sect name and hands it to play::CreateMenpai, which decides whether the sect is founded.
 * The outcome's text is shown either way. Success then emits the CreateMenpai event for listeners
 * and closes the window.
 */
#include "screens/world/smithy/CreateMenpaiWindow.h"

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

namespace {

void CentredDialog(const std::string& text) {
    WindowManager::Instance().Dialog(text, DialogType::Normal, TextAnchor::MiddleCenter);
}

}  // namespace

void CreateMenpaiWindow::Init() {
    engine::Object* root = GameObject();
    _inputField = RequireComponent<engine::InputField>(root, "Content/Input");
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(root, "Content/Submit", [this] { Submit(); });
    Hide();
}

void CreateMenpaiWindow::Show() {
    // Each opening overwrites the field, so a name typed earlier and abandoned does not come back.
    _inputField->SetText("我的门派");
    GameObject()->SetActive(true);
}

void CreateMenpaiWindow::Submit() {
    const play::Outcome founded = play::CreateMenpai(_inputField->GetText());
    CentredDialog(founded.text);
    // A refusal leaves the window open with the typed name intact, so the player can correct it
    // and submit again.
    if (founded.IsRefused()) return;
    EventManager::Instance().Emit(EventText::CreateMenpai);
    Hide();
}
