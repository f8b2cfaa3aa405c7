/*
 * Shows eight constant lines, one per martial-art kind, in a modal window. Init finds the text
 * widgets, and Show writes the lines through those pointers, so Init must come first.
 */
#include "screens/roles/XiuweiWindow.h"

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

namespace {

// These names and kXiuweiTexts are matched by index: entry 4 pairs "Anqi" with "暗器：0". A change of
// order in one table needs the same change in the other.
constexpr const char* kXiuweiPaths[8] = {"Quan", "Jian", "Dao", "Gun", "Anqi", "Qimen", "Yishu", "Dushu"};
constexpr const char* kXiuweiTexts[8] = {"拳掌：0", "剑术：0", "刀法：0", "棍法：0",
                                         "暗器：0", "奇门：0", "医术：0", "毒术：0"};

}  // namespace

void XiuweiWindow::Init() {
    engine::Object* root = GameObject();
    for (int i = 0; i < 8; ++i)
        _texts[i] = RequireComponent<engine::Text>(root, std::string("Content/Xiuwei/") + kXiuweiPaths[i]);
    BindModal();
    Hide();
}

void XiuweiWindow::Show() {
    for (int i = 0; i < 8; ++i) _texts[i]->SetText(kXiuweiTexts[i]);
    GameObject()->SetActive(true);
}
