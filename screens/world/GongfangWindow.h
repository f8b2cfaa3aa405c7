#pragma once
#include <string>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/JianghuData.h"

// The recipe detail: product, description, requirements held against needed, and the craft.
class GongfangWindow : public ModalWindow {
public:
    // Finds its texts, binds the close buttons and the craft button; hides.
    void Init() override;
    // Keeps the recipe, refreshes and activates (the list stays open beneath).
    void Show(const MakeItemData& makeItemData);
    void Hide() override;
    // Tests, pays the ingredients and the price, grants one product, saves and shows the new counts.
    void BtnClick();

private:
    void Refresh();

    engine::Text* _name = nullptr;
    engine::Text* _itemDesc = nullptr;
    engine::Text* _desc = nullptr;
    const MakeItemData* _makeItemData = nullptr;
};
