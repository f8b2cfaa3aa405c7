/*
 * Fills the about panel each time it opens. Init has to run before Show, which writes through the
 * text pointers found there.
 */
#include "screens/roles/AboutWindow.h"

#include <charconv>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "platform/Settings.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

void AboutWindow::Init() {
    engine::Object* root = GameObject();
    _version = RequireComponent<engine::Text>(root, "Content/Version");
    _uID = RequireComponent<engine::Text>(root, "Content/UID");
    BindModal();
    Hide();
}

void AboutWindow::Show() {
    // Major 1 and minor 4 would give "v1.4"; the parts are joined as whole numbers, so minor 10
    // reads "v1.10".
    std::string version = "v";
    version += std::to_string(Param::MajorVersion);
    version += '.';
    version += std::to_string(Param::MinorVersion);
    _version->SetText(version);
    // Read on each opening, so the panel shows the open ID held at that moment.
    _uID->SetText("UID:" + GameManager::Instance().OpenId);
    GameObject()->SetActive(true);
}
