/*
 * Wires up the layout of a martial-art level-up view and remembers which art it was opened for.
 */
#include "screens/roles/LevelUpWuxueWindow.h"

#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueInfoWindow.h"

void LevelUpWuxueWindow::Init() {
    engine::Object* root = GameObject();
    BindLevelUpTexts();
    _currentRange = RequireComponent<WuxueRange>(root, "Content/Info/CurrentInfo/Range");
    _nextRange = RequireComponent<WuxueRange>(root, "Content/Info/NextInfo/Range");
    // Both ranges are initialised once here, since Show does not touch them.
    _currentRange->Init();
    _nextRange->Init();
    BindModal();
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

void LevelUpWuxueWindow::Show(int wuxueId) {
    _wuxueId = wuxueId;
    GameObject()->SetActive(true);
}
