#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The reward list of a gift code, as the game server stores it and "/Morvane/Code" answers it:
// entries "type&id&count" joined by "$". The server stores a list, and the game grants one, only
// when ReadGiftRewards finds no fault in it, so every code the server keeps is one the game grants.

// One entry of a reward list.
struct GiftReward {
    int type = 0;   // the reward kind (below); any other number is a kind the game does not know
    int id = 0;     // the entitlement (1 to 5) or the item ID; not used by the other kinds
    int count = 0;  // the amount, at least 1
};

// Reward kinds as the list numbers them.
inline constexpr int kGiftEntitlement = 0;
inline constexpr int kGiftItem = 1;
inline constexpr int kGiftKinds = 6;  // 0 to 5: entitlement, item, silver, ingots, reputation, experience
inline constexpr int kGiftEntitlements = 5;
// The largest stack a bag entry holds, and so the most items one entry may grant.
inline constexpr int kGiftItemCountMax = 9999;
// The item kinds of the item table that a bag cannot stack: equipment and manuscript pages are
// each a piece of their own.
inline constexpr int kItemTypeEquipment = 0;
inline constexpr int kItemTypeCanye = 5;

// The item kind (the table's ItemType) of an item ID, nullopt when the item table has no such item.
using ItemTypeOf = std::function<std::optional<int>(int itemId)>;

// A reward list as read.
struct GiftRewardList {
    std::vector<GiftReward> rewards;  // every entry in order, those of unknown kinds too
    std::string fault;                // why the list cannot be granted; empty when it can
    int unknownKinds = 0;             // entries of a kind the game does not know, which it skips
};

// Reads `content` (the reply after its status, or the list an admin gives): one entry or several
// joined by "$", each three decimal integers joined by "&" (further "&" fields are ignored). The
// list has a fault when it is empty or holds "#", an entry is not of that form, a count is below
// 1, an entitlement is not 1 to 5, an item is not one `itemType` knows as stackable, or one item's
// entries come to more than kGiftItemCountMax. With no `itemType`, item IDs are taken as they are.
GiftRewardList ReadGiftRewards(std::string_view content, const ItemTypeOf& itemType = nullptr);

}  // namespace platform
