/*
 * Gives a disciple a new name typed by the player. Refresh shows the old name and clears the
 * input; Submit trims the text, stores it, notifies the listeners, hides and saves.
 */
#include "screens/roles/DiziRenameWindow.h"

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
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

void DiziRenameWindow::Init() {
    engine::Object* root = GameObject();
    _inputField = RequireComponent<engine::InputField>(root, "Content/Name/Input");
    _text = RequireComponent<engine::Text>(root, "Content/OldName/Text");
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(root, "Content/Submit", [this] { Submit(); });
    Hide();
}

void DiziRenameWindow::Refresh() {
    if (_dizi) _text->SetText(_dizi->RoleName);
    _inputField->SetText("");
}

void DiziRenameWindow::Submit() {
    if (!_dizi) return;
    // Trimming comes before the empty test, so a name of spaces alone is refused and the window
    // stays open for another try.
    const std::string name = HoloUtils::TrimWhiteSpace(_inputField->GetText());
    if (name.empty()) {
        WindowManager::Instance().Error("请输入弟子名字");
        return;
    }
    // The name is set before the events because their listeners reread the disciple:
    // DiziStatusRefresh rewrites the sheet, DiziRefresh the grid of the tab.
    _dizi->RoleName = name;
    EventManager::Instance().Emit(EventText::DiziStatusRefresh);
    EventManager::Instance().Emit(EventText::DiziRefresh);
    Hide();
    SaveManager::Instance().Save();
}
