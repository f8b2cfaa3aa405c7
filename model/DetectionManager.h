#pragma once
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "model/Records.h"

class MakeItemData;

// Yes/no checks run before a price is taken and an action done. Each shows the first unmet
// condition as an error toast and returns false; each has a …Refusal twin that answers that
// condition's text instead of showing it (nullopt when every test passes). None changes anything.
class DetectionManager : public Singleton<DetectionManager> {
public:
    // The text of the first unmet condition; nullopt when there is none.
    using Refusal = std::optional<std::string>;

    // The player's level-up: level cap, then experience.
    bool LevelUp() const;
    // A recipe: recipe record, ingredients, price, then room for the product.
    bool Peifang(int itemId) const;
    // A workshop offer: ingredients, price, then room for the product.
    bool Gongfang(const MakeItemData& makeItemData) const;
    // Strengthening: stone, then silver.
    bool Qianghua(const EquipItem& equipItem) const;
    // Socket opening: stone, then silver.
    bool Dakong(const EquipItem& equipItem) const;
    // Identification: a piece whose catalogue row has bonuses to draw, then the stone.
    bool Jianding(const EquipItem& equipItem) const;
    // A table art's level-up stage `level` - 1: experience, then manual.
    bool LearnWuxue(int wuxueId, int level) const;
    // The same on the level-up stage of an inner-art outline item.
    bool LearnXinfa(int itemId, int level) const;
    // Whether `count` of the item fits into the bag; "背包已满，无法获得物品" when no place is
    // free, "物品数量已达上限" when its stack would pass the cap.
    bool AddItem(int itemId, int count) const;

    Refusal LevelUpRefusal() const;
    Refusal PeifangRefusal(int itemId) const;
    Refusal GongfangRefusal(const MakeItemData& makeItemData) const;
    Refusal QianghuaRefusal(const EquipItem& equipItem) const;
    Refusal DakongRefusal(const EquipItem& equipItem) const;
    Refusal JiandingRefusal(const EquipItem& equipItem) const;
    Refusal LearnWuxueRefusal(int wuxueId, int level) const;
    Refusal LearnXinfaRefusal(int itemId, int level) const;
    Refusal AddItemRefusal(int itemId, int count) const;

private:
    friend class Singleton<DetectionManager>;
    friend std::default_delete<DetectionManager>;
    DetectionManager() = default;
};
