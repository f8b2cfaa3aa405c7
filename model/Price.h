#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/ItemData.h"

class ShopItemData;
class MakeItemData;

// What one purchase or craft costs: an amount of silver, ingots or reputation, or of one item.
// A shop pays its 物品 price in the item it names; a workshop or a recipe names no item, so there
// 物品 costs nothing.
struct Price {
    ::PriceType type = ::PriceType::银两;
    int amount = 0;
    // The item paid when type is 物品; 0 makes a 物品 price free.
    int itemId = 0;

    // A shop offer's price: its amount of the paying item for 物品.
    static Price Of(const ShopItemData& offer);
    // A workshop offer's price (物品: nothing).
    static Price Of(const MakeItemData& offer);
    // A recipe's price (物品: nothing).
    static Price Of(const PeifangItemData& recipe);

    // Whether the price takes anything at all.
    bool Free() const;
    // How much of what the price takes the player holds.
    int Held() const;
    // Whether the player holds the amount.
    bool CanPay() const;
    // Why the player cannot pay, as the toast says it ("元宝不足", "声望不足", the paying item's
    // coloured name + "数量不足", and `silverRefusal` for silver); nullopt when the price is held.
    std::optional<std::string> Refusal(std::string_view silverRefusal) const;
    // Takes the amount; the caller has checked CanPay.
    void Pay() const;
};
