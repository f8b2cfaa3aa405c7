#pragma once
#include <any>
#include <memory>

#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// Opens one more, empty gem socket on a bag equipment.
class DakongWindow : public UIWindow {
public:
    // Finds the five texts, binds the four buttons; hides.
    void Init() override;
    // Forgets the choice, refreshes and activates.
    void Show() override;
    // Opens the chooser of bag equipment with a socket still to open.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays one stone and the silver, opens the socket, announces and saves.
    void DakongClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _dakong = nullptr;
    engine::Text* _quan = nullptr;
    engine::Text* _jinqian = nullptr;
    engine::Text* _maxDesc = nullptr;
};
