/*
 * Acts as the hub of the player's sect: it shows the name, leader and disciple count, and its
 * buttons open child windows placed beneath it. Init calls LoadWindows, which initialises the
 * children, so the button handlers can show them directly. The awakening and talent-switch windows
 * are required by the layout, while the arts window is optional.
 */
#include "screens/world/smithy/MenpaiWindow.h"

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
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"

void MenpaiWindow::Init() {
    engine::Object* root = GameObject();
    _menpaiName = RequireComponent<engine::Text>(root, "Content/Title");
    _menpaiDesc = RequireComponent<engine::Text>(root, "Content/Desc");
    BindModal();
    BindButton(root, "Content/BoxContent/Wuxue", [this] { WuxueShow(); });
    BindButton(root, "Content/BoxContent/Xinfa", [this] { XinfaShow(); });
    BindButton(root, "Content/BoxContent/Juexing", [this] { Juexing(); });
    BindButton(root, "Content/BoxContent/Qiehuan", [this] { Qiehuan(); });
    BindButton(root, "Content/BoxContent/Gaiming", [this] { Gaiming(); });
    LoadWindows();
    Hide();
}

void MenpaiWindow::LoadWindows() {
    engine::Object* root = GameObject();
    if (engine::Object* wuxue = root->Find("CreateWuxueMainWindow")) {
        // Either the object or its UIWindow component may be absent; _wuxueWindow then stays null
        // and setup carries on.
        _wuxueWindow = wuxue->GetComponent<UIWindow>();
        if (_wuxueWindow) _wuxueWindow->Init();
    }
    _juexingWindow = RequireComponent<JuexingWindow>(root, "JuexingWindow");
    _juexingWindow->Init();
    _switchTalentWindow = RequireComponent<SwitchTalentWindow>(root, "SwitchTalentWindow");
    _switchTalentWindow->Init();
}

void MenpaiWindow::Show() {
    // Needs a loaded save with a player, as both are dereferenced. The texts are read at opening;
    // with 12 entries in dizis the second line ends "门中弟子：12人", the leader being taken separately
    // from player.
    const Save& save = *GameManager::Instance().save;
    _menpaiName->SetText(save.menpaiName);
    _menpaiDesc->SetText("门派掌门：" + save.player->RoleName + "\n门中弟子：" + std::to_string(save.dizis.size()) + "人");
    GameObject()->SetActive(true);
}

// The sect-made arts lists open with their own window once it is placed under the hub.
void MenpaiWindow::WuxueShow() {
    // The cast gives null both for a missing window and for one of another class, so in either
    // case the button does nothing. XinfaShow relies on the same test and opens the same window on
    // its other list.
    if (auto* lists = dynamic_cast<CreateWuxueMainWindow*>(_wuxueWindow)) lists->Show(CustomWuxueType::招式);
}
void MenpaiWindow::XinfaShow() {
    if (auto* lists = dynamic_cast<CreateWuxueMainWindow*>(_wuxueWindow)) lists->Show(CustomWuxueType::心法);
}

void MenpaiWindow::Juexing() { _juexingWindow->Show(); }

void MenpaiWindow::Qiehuan() { _switchTalentWindow->Show(); }

// Renaming is not part of the sect's rules; the button stays for the hub's layout.
void MenpaiWindow::Gaiming() {}
