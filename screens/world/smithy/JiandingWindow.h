#pragma once
#include <any>
#include <memory>

#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// Identifies one unidentified bag equipment for one stone by its grade.
class JiandingWindow : public UIWindow {
public:
    // Finds the two texts, binds the four buttons; hides.
    void Init() override;
    // Forgets the choice, refreshes and activates.
    void Show() override;
    // Opens the chooser of unidentified bag equipment.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays the stone, identifies, shows the piece, forgets it and saves.
    void JiandingClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _quan = nullptr;
};
