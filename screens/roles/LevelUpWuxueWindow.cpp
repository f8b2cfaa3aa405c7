#include "screens/roles/LevelUpWuxueWindow.h"

#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueInfoWindow.h"

namespace {

constexpr const char* kCurrentDesc = "Content/Info/CurrentInfo/Desc/ScrollView/Viewport/Content/Text";
constexpr const char* kNextDesc = "Content/Info/NextInfo/Desc/ScrollView/Viewport/Content/Text";

}  // namespace

void LevelUpWuxueWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _currentDesc = RequireComponent<engine::Text>(root, kCurrentDesc);
    _nextDesc = RequireComponent<engine::Text>(root, kNextDesc);
    _needMiji = RequireComponent<engine::Text>(root, "Content/Need/NeedMiji");
    _needExperience = RequireComponent<engine::Text>(root, "Content/Need/NeedExperience");
    _currentRange = RequireComponent<WuxueRange>(root, "Content/Info/CurrentInfo/Range");
    _nextRange = RequireComponent<WuxueRange>(root, "Content/Info/NextInfo/Range");
    _currentRange->Init();
    _nextRange->Init();
    BindModal();
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

void LevelUpWuxueWindow::Show(int wuxueId) {
    _wuxueId = wuxueId;
    gameObject()->SetActive(true);
}
