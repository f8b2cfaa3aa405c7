/*
 * Supplies the slot paths and page arithmetic for the paged windows.
 */
#include "screens/world/PagedSlotWindow.h"

const std::array<std::string, kPagedSlotCount>& PagedSlotPaths() {
    static const std::array<std::string, kPagedSlotCount> paths = {
        "Content/Content/ShopItem",  "Content/Content/ShopItem1", "Content/Content/ShopItem2",
        "Content/Content/ShopItem3", "Content/Content/ShopItem4", "Content/Content/ShopItem5",
        "Content/Content/ShopItem6", "Content/Content/ShopItem7", "Content/Content/ShopItem8",
        "Content/Content/ShopItem9"};
    return paths;
}

int PageCount(std::size_t entries, int limit) {
    // Rounds up: 11 entries at 10 a page give 20 / 10 = 2; 0 entries give 9 / 10 = 0, raised to 1
    // below.
    const int pages = static_cast<int>((entries + static_cast<std::size_t>(limit) - 1) / static_cast<std::size_t>(limit));
    return std::max(1, pages);
}
