/*
 * Supplies the fixed element paths of the offer slots, in page order, from one shared array.
 */
#include "screens/world/ShopSlots.h"

const std::array<std::string, kShopSlotCount>& ShopSlotPaths() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::array<std::string, kShopSlotCount> paths = {
        "Content/Content/ShopItem",  "Content/Content/ShopItem1", "Content/Content/ShopItem2",
        "Content/Content/ShopItem3", "Content/Content/ShopItem4", "Content/Content/ShopItem5",
        "Content/Content/ShopItem6", "Content/Content/ShopItem7", "Content/Content/ShopItem8",
        "Content/Content/ShopItem9"};
    return paths;
}
