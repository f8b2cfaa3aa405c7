#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/JianghuData.h"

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
class ShopWindow : public UIWindow {
public:
    static constexpr int kSlotCount = 10;

    // Binds the ten slots, the title, the pager and the close buttons; hides.
    void Init() override;
    // Titles the window, keeps the offers, goes to page 1, refreshes and activates.
    void Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas);
    void Hide() override;
    void PrePage();
    void NextPage();

    int currentPage() const { return _currentPage; }
    int totalPage() const { return _totalPage; }
    ShopItem* slot(int i) const { return _shopItems.at(static_cast<std::size_t>(i)); }

private:
    void Refresh();

    engine::Text* _title = nullptr;
    engine::Text* _pageText = nullptr;
    std::array<ShopItem*, kSlotCount> _shopItems{};
    const std::vector<ShopItemData>* _shopItemDatas = nullptr;
    int _limit = kSlotCount;
    int _currentPage = 1;
    int _totalPage = 1;
};

// The slot paths of the ten-slot paged windows, page positions 0 to 9.
const std::array<std::string, ShopWindow::kSlotCount>& PagedSlotPaths();
// Page count of n entries at `limit` a page: the ceiling, at least 1.
int PageCount(std::size_t entries, int limit);
