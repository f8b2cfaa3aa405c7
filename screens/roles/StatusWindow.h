#pragma once
#include <memory>
#include <string>

#include "screens/SubjectWindow.h"
#include "engine/Widgets.h"

class Role;

// The read-only attribute sheet of one role: derived attributes, regeneration and passive rates,
// what it wears and its inner art. It switches to another role in place.
class StatusWindow : public SubjectWindow<Role> {
public:
    // Binds the lines and buttons; hides.
    void Init() override;
    // Shows the glossary of the passive terms.
    void InfoClick();

private:
    void Refresh() override;

    engine::Text* _roleName = nullptr;
    engine::Text* _attrs[12] = {};
    engine::Text* _hpPre = nullptr;
    engine::Text* _mpPre = nullptr;
    engine::Text* _rates[7] = {};
    engine::Text* _equips[8] = {};
    engine::Text* _xinFa = nullptr;
};
