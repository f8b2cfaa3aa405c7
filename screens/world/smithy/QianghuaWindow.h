#pragma once
#include <any>
#include <memory>

#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// Strengthens one bag equipment by one upgrade level per press, up to the top level.
class QianghuaWindow : public UIWindow {
public:
    // Finds the four texts, binds the choose, strengthen and close buttons; hides.
    void Init() override;
    // Forgets the choice, shows the empty line and activates.
    void Show() override;
    // Opens the chooser of bag equipment below the top level.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays one stone and the silver, raises the level, announces and saves.
    void QianghuaClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _quan = nullptr;
    engine::Text* _jinqian = nullptr;
    engine::Text* _maxDesc = nullptr;
};
