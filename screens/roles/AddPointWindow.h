#pragma once
#include <memory>

#include "screens/SubjectWindow.h"
#include "engine/Widgets.h"
#include "model/GameManager.h"

class Role;

// Spends a role's potential points one at a time on its six primary attributes; saves after each.
class AddPointWindow : public SubjectWindow<Role> {
public:
    // Binds the texts and the six "+" buttons and the close button; hides the window.
    void Init() override;
    // Spends one point on the attribute, or says that none is left.
    void AddPoint(PlayerAttrType type);
    // Tells the character tab and the disciple sheet to refresh, then hides.
    void Close();
    // The role being raised.

private:
    void Refresh() override;

    engine::Text* _roleName = nullptr;
    engine::Text* _attrTexts[6] = {};
    engine::Text* _qiannengText = nullptr;
};
