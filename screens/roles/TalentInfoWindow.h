#pragma once
#include <string>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The four talent slots of a role, awakened or not.
class TalentInfoWindow : public ModalWindow {
public:
    // Binds the title, the four slots and the close buttons; hides.
    void Init() override;
    // Fills the title and the four slots, then activates.
    void Show(const std::string& roleName, int talentId1, int talentId2, int talentId3, int talentId4);

private:
    engine::Text* _roleName = nullptr;
    engine::Text* _talentTexts[4] = {};
    engine::Image* _colors[4] = {};
};
