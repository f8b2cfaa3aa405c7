#pragma once
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "model/JianghuData.h"
#include "screens/world/PagedSlotWindow.h"

// One offer slot of the shop: the item's coloured name and its price, or the empty form.
class ShopItem : public engine::Component {
public:
    // Finds "Info", "Null", "Info/ItemName" and "Info/Count"; binds its button to ShopItemClick.
    void Init();
    // Fills the slot with an offer, or empties it for null.
    void Show(const ShopItemData* shopItemData);
    // With an offer: opens the item dialog in shop mode beside this slot.
    void ShopItemClick();
    // The offer shown, or null.
    const ShopItemData* shopItemData() const { return _shopItemData; }

private:
    const ShopItemData* _shopItemData = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _count = nullptr;
};

// A shop's offers, ten to a page. The list shown is the shop area's own, never changed.
class ShopWindow : public PagedSlotWindow<ShopItemData, ShopItem> {
public:
    // Titles the window, keeps the offers, goes to page 1, refreshes and activates.
    void Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas);

    // The offer slot at page position i.
    using PagedSlotWindow::slot;
};
