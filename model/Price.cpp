/*
 * Turns shop, workshop and recipe rows into one price form and settles it against the player's
 * holdings in GameManager. CanPay, Refusal and Pay all ask Free first, so a price that takes
 * nothing is not refused and changes nothing. Pay checks no balance itself, so CanPay or Refusal
 * has to come before it.
 */
#include "model/Price.h"

#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuData.h"

Price Price::Of(const ShopItemData& offer) {
    return {offer.PriceType, offer.Price, offer.PriceType == ::PriceType::物品 ? offer.NeedItemId : 0};
}

Price Price::Of(const MakeItemData& offer) { return {offer.PriceType, offer.NeedJinqian, 0}; }

Price Price::Of(const PeifangItemData& recipe) { return {recipe.PriceType, recipe.needJinqian, 0}; }

bool Price::Free() const { return amount <= 0 || (type == ::PriceType::物品 && itemId == 0); }

int Price::Held() const {
    const GameManager& game = GameManager::Instance();
    switch (type) {
        case ::PriceType::银两: return game.Jinqian();
        case ::PriceType::元宝: return game.Yuanbao();
        case ::PriceType::声望: return game.Shengwang();
        case ::PriceType::物品: return itemId == 0 ? 0 : game.GetItemCount(itemId);
    }
    return 0;
}

// Free comes first, since a 物品 price with itemId 0 holds 0 and would fail against a positive
// amount.
bool Price::CanPay() const { return Free() || Held() >= amount; }

std::optional<std::string> Price::Refusal(std::string_view silverRefusal) const {
    if (CanPay()) return std::nullopt;
    switch (type) {
        case ::PriceType::银两: return std::string(silverRefusal);
        case ::PriceType::元宝: return "元宝不足";
        case ::PriceType::声望: return "声望不足";
        case ::PriceType::物品: return ItemManager::Instance().ItemNameWithColor(itemId) + "数量不足";
    }
    return std::nullopt;
}

void Price::Pay() const {
    // Without this return an amount of -5 would be negated below and add 5 to the player's
    // holdings.
    if (Free()) return;
    GameManager& game = GameManager::Instance();
    switch (type) {
        case ::PriceType::银两: game.AddJinqian(-amount); break;
        case ::PriceType::元宝: game.AddYuanbao(-amount); break;
        case ::PriceType::声望: game.AddShengwang(-amount); break;
        case ::PriceType::物品: game.AddItem(itemId, -amount); break;
    }
}
