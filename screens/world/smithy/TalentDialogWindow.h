#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// One talent's description and bonuses and, while not awakened, its cost and awakening button.
class TalentDialogWindow : public ModalWindow {
public:
    // Finds its texts and the button, binds close and awaken; hides.
    void Init() override;
    // Shows the talent.
    void Show(int talentId);
    // Checks the item then the ingots, pays, awakens, hides and asks the list to redraw.
    void JuexingClick();

    int TalentId() const { return _talentId; }

private:
    void Refresh();

    engine::Text* _talentName = nullptr;
    engine::Text* _talentDesc = nullptr;
    engine::Text* _juexingItem = nullptr;
    engine::Text* _yuanbao = nullptr;
    engine::Object* _juexingBtn = nullptr;
    int _talentId = 0;
};
