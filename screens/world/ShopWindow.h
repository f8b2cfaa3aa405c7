#pragma once
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "model/JianghuData.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "screens/world/ShopSlots.h"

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
    const ShopItemData* GetShopItemData() const { return _shopItemData; }

private:
    const ShopItemData* _shopItemData = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _count = nullptr;
};

// A shop's offers, ten to a page. The list shown is the shop area's own, never changed.
class ShopWindow : public ModalWindow {
public:
    // Binds the ten slots, the title, the pager and the close buttons; hides.
    void Init() override;
    // Titles the window, keeps the offers (not copied), goes to page 1, draws it and activates.
    void Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas);
    using UIWindow::Show;
    // One page back (stops at page 1).
    void PrePage() { _list.pager().PrePage(); }
    // One page on (stops at the last page).
    void NextPage() { _list.pager().NextPage(); }
    // The page shown, from 1.
    int CurrentPage() const { return _list.pager().CurrentPage(); }
    // The page count of the offers kept (at least 1).
    int TotalPage() const { return _list.pager().TotalPage(); }
    // The slot at page position i.
    ShopItem* GetSlot(int i) const { return _list.row(i); }

private:
    engine::Text* _title = nullptr;
    PagedRows<ShopItemData, ShopItem> _list;
};
