#pragma once
#include <memory>

#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueActionWindow.h"

// The hero, as master, raises a disciple's art by a level for one manual of its stage.
class WuxueChuanshouWindow : public WuxueActionWindow {
public:
    // Binds the texts and the buttons; hides.
    void Init() override;
    // Keeps the disciple and its art, refreshes and activates.
    void Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) override;
    // Checks the manual and the master's level, spends one manual, raises the art, saves.
    void ChuanshouBtn();

private:
    void Refresh();

    std::shared_ptr<Role> _dizi;
    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _title = nullptr;
    engine::Text* _itemDesc = nullptr;
};
