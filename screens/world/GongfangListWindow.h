#pragma once
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "model/JianghuData.h"
#include "screens/world/PagedSlotWindow.h"

// A recipe product's name in its grade colour; equipment is named from its table row.
std::string GongfangProductName(int itemId);

// One recipe slot of the workshop list: the product's coloured name, or the empty form.
class GongfangItem : public engine::Component {
public:
    // Finds "Info", "Null" and "Info/ItemName"; binds its button to ShopItemClick.
    void Init();
    // Fills the slot with a recipe, or empties it for null.
    void Show(const MakeItemData* makeItemData);
    // With a recipe: opens the recipe detail.
    void ShopItemClick();
    const MakeItemData* makeItemData() const { return _makeItemData; }

private:
    const MakeItemData* _makeItemData = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
};

// A workshop's recipes, ten to a page. The list shown is the workshop area's own.
class GongfangListWindow : public PagedSlotWindow<MakeItemData, GongfangItem> {
public:
    // Titles the list, keeps the recipes, goes to page 1, refreshes and activates.
    void Show(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas);
};
