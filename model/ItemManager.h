#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameError.h"
#include "core/Level.h"
#include "core/Singleton.h"
#include "model/ItemData.h"
#include "model/Records.h"
#include "model/TableCheck.h"

class EnemyEquipData;
class ShopItemData;
enum class WuxueType : int;
enum class BuffType : int;

// The columns of table "Item" in file order, named as its header names them.
enum class ItemColumn : int { ItemId, ItemName, Desc, ItemLevel, ItemType, NetWorked, SellPrice, Param };

// The item catalogue (table "Item") and the only maker of bag items.
class ItemManager : public Singleton<ItemManager> {
public:
    using ItemDataMap = std::map<int, std::shared_ptr<const ItemData>>;

    // Loads "Item"; on a malformed table throws TableLoadError and keeps the previous catalogue.
    void Init();
    // Registers the "Item" table, its references and the item IDs the game names with the registry.
    static void Register(TableRegistry& registry);

    // The catalogue by item ID; read-only after Init.
    const ItemDataMap& ItemDatas() const { return _itemDatas; }
    // IDs that the loaded table names in other catalogues, with their cells.
    const std::vector<TableRef>& References() const { return _references; }
    // The catalogue row of an ID; throws GameError when missing.
    const ItemData& GetItemData(int itemId) const;
    // The catalogue row of an ID as its kind's class T; throws GameError when missing or of another kind.
    template <typename T>
    const T& DataAs(int itemId) const {
        const T* typed = ItemDataAs<T>(&GetItemData(itemId));
        if (!typed) throw GameError("item " + std::to_string(itemId) + " is not of the expected kind");
        return *typed;
    }

    // --- factory ---
    // A new bag item of any kind; null for an ID not in the catalogue.
    std::shared_ptr<Item> CreateNewItem(int itemId, int count) const;
    // New equipment with rolled passives and empty sockets.
    std::shared_ptr<EquipItem> CreateNewEquip(int itemId) const;
    // Fixed-value Level1 equipment (shops, enemy gear, previews).
    std::shared_ptr<EquipItem> CreateShopEquip(int itemId) const;
    // An enemy template's equipment with its strengthening level and gems; null for null.
    std::shared_ptr<EquipItem> EnemyEquipDataToEquipItem(const EnemyEquipData* data) const;
    // `count` passives drawn from the random ranges, as identification adds them.
    std::vector<Passive> CreateEquipIdentifyPassive(const EquipItemData& data, int count) const;
    // A remnant page rolled at `level`.
    std::shared_ptr<CanyeItem> CreateNewCanye(int itemId, Level level) const;
    // HoloUtils::Range over the pair.
    static int EquipLevelToValue(std::pair<int, int> range);

    // --- names ---
    // The catalogue name; "" when missing.
    std::string ItemName(int itemId) const;
    // The name in its catalogue grade colour; "" (and a log line) for equipment and remnant pages.
    std::string ItemNameWithColor(int itemId) const;
    // The name in the item's own grade colour, with " + level" for strengthened equipment; "" for null.
    std::string ItemNameWithColor(const Item* item) const;
    // The name of a shop offer (equipment in its shop grade).
    std::string ItemNameWithColor(const ShopItemData& offer) const;

    // --- descriptions ---
    // Recipe, manual or pill text by kind; the catalogue Desc otherwise. `s` separates lines.
    std::string ItemDesc(int itemId, const std::string& s) const;
    // Product, ingredients and price lines of a recipe.
    std::string PeifangDesc(int itemId, const std::string& s) const;
    // Range and effect lines of a pill; "" without effects or for a non-pill.
    std::string PillDesc(int itemId, const std::string& s) const;
    // The description and rolled values of a remnant page.
    std::string CanyeDesc(const CanyeItem& item) const;
    // Kind, passives, sockets, art bonus and identification state of an equipment piece.
    std::string EquipDesc(const EquipItem& item) const;
    // "<passive name>：min ~ max" of a gem.
    std::string BaoshiEffectText(int itemId) const;
    // The attribute caption of a remnant page: the placeholder "残页属性（临时）" for every page, since
    // pages carry no caption of their own yet.
    std::string CanyeAttrText(int itemId) const;

    // --- prices ---
    // Sale price: base (or kind default) × count × (grade index + 1), held within 0 … Param::ResourceMax.
    int SellPrice(const Item& item) const;
    // Default sale price of an item kind.
    static int SellPrice(ItemType type);

    // --- queries ---
    bool IsEquip(int itemId) const;
    bool IsCanye(int itemId) const;
    ItemType GetItemType(int itemId) const;
    CanyeAttrType GetCanyeAttrType(int canyeItemId) const;
    // The gem's passive kind and value range as a new record.
    EquipPassiveRange BaoshiPassiveRange(int itemId) const;
    // Weapon kind of an equipment ID; 拳 for an ID that is missing or not equipment.
    WuqiType GetWuqiType(int itemId) const;
    // Weapon kind of a piece; 无 for null.
    static WuqiType GetWuqiType(const EquipItem* item);
    // Martial-art kind matching an equipment ID's weapon (拳掌 for 拳, 无 and others).
    WuxueType GetWuxueType(int itemId) const;
    // The wisdom fruit needed at a wuxing value.
    static int ZhihuiGuoItemId(int wuxing);
    bool PillAbleReborn(int pillId) const;
    // The pill's effects; empty for a non-pill.
    const std::vector<PillEffect>& PillEffects(int pillId) const;
    // Debuff kinds a pill removes, in effect order.
    std::vector<BuffType> PurifyBuffTypes(int pillId) const;
    // The pill's reach; 单点 for a non-pill.
    RangeType PillRangeType(int pillId) const;
    // What an equipped piece adds: default, random, identified, then filled sockets; empty for null.
    std::vector<Passive> Passives(const EquipItem* item) const;
    // The capacity the bag window pages through.
    static int BeibaoMaxCount() { return 200; }

    // How a buff kind and value read in a remnant page's text; the battle layer, which owns the
    // buff texts, installs it. Without one those lines are empty.
    using BuffTextFn = std::function<std::string(BuffType, int)>;
    void SetBuffText(BuffTextFn buffText);

    // Strengthening bonus of a piece (shown in its description only).
    std::vector<Passive> QianghuaPassives(const EquipItem& item) const;

private:
    friend class Singleton<ItemManager>;
    ItemManager() = default;

    std::vector<Passive> CreateEquipRandomPassive(const EquipItemData& data, int count) const;
    std::string GetCanyeJingyaoText(int attrType, int typeValue, int value) const;

    ItemDataMap _itemDatas;
    std::vector<TableRef> _references;
    BuffTextFn _buffText;
};
