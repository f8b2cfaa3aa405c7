#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Level.h"
#include "model/Records.h"
#include "core/EnumRange.h"

enum class PassiveType : int;
enum class RangeType : int;

// Equipment slot kind.
enum class EquipType : int {
    武器 = 0,
    防具 = 1,
    护肩 = 2,
    腰带 = 3,
    鞋子 = 4,
    玉佩 = 5,
    项链 = 6,
    戒子 = 7,
};
template <>
struct EnumBounds<EquipType> {
    static constexpr EquipType first = EquipType::武器;
    static constexpr EquipType last = EquipType::戒子;
};

// Weapon kind (无 for pieces that are no weapon).
enum class WuqiType : int {
    无 = 0,
    拳 = 1,
    剑 = 2,
    刀 = 3,
    棍 = 4,
    暗器 = 5,
    奇门 = 6,
};
template <>
struct EnumBounds<WuqiType> {
    static constexpr WuqiType first = WuqiType::无;
    static constexpr WuqiType last = WuqiType::奇门;
};

// Identification state of an equipment piece.
enum class IdentifyType : int {
    不可鉴定 = 0,
    未鉴定 = 1,
    已鉴定 = 2,
};
template <>
struct EnumBounds<IdentifyType> {
    static constexpr IdentifyType first = IdentifyType::不可鉴定;
    static constexpr IdentifyType last = IdentifyType::已鉴定;
};

// What a manual teaches.
enum class MijiType : int {
    招式 = 0,
    心法 = 1,
};
template <>
struct EnumBounds<MijiType> {
    static constexpr MijiType first = MijiType::招式;
    static constexpr MijiType last = MijiType::心法;
};

// Recipe kind.
enum class PeifangType : int {
    蓝图 = 0,
    药方 = 1,
    宝石 = 2,
};
template <>
struct EnumBounds<PeifangType> {
    static constexpr PeifangType first = PeifangType::蓝图;
    static constexpr PeifangType last = PeifangType::宝石;
};

// Kind of a remnant page: 0-9 outlines, 10-13 essentials.
enum class CanyeType : int {
    拳法总纲 = 0,
    剑术总纲 = 1,
    刀法总纲 = 2,
    棍术总纲 = 3,
    暗器总纲 = 4,
    奇门总纲 = 5,
    治疗总纲 = 6,
    净化总纲 = 7,
    毒术总纲 = 8,
    心法总纲 = 9,
    武学精要 = 10,
    治疗精要 = 11,
    净化精要 = 12,
    心法精要 = 13,
};
template <>
struct EnumBounds<CanyeType> {
    static constexpr CanyeType first = CanyeType::拳法总纲;
    static constexpr CanyeType last = CanyeType::心法精要;
};

// Which kind of value an essential page's effect carries.
enum class CanyeAttrType : int {
    无 = 0,
    RangeType = 1,
    BuffType = 2,
    PassiveType = 3,
    ReleasePassiveType = 4,
    IsReborn = 5,
};
template <>
struct EnumBounds<CanyeAttrType> {
    static constexpr CanyeAttrType first = CanyeAttrType::无;
    static constexpr CanyeAttrType last = CanyeAttrType::IsReborn;
};

// What a price is paid in.
enum class PriceType : int {
    银两 = 0,
    元宝 = 1,
    声望 = 2,
    物品 = 3,
};
template <>
struct EnumBounds<PriceType> {
    static constexpr PriceType first = PriceType::银两;
    static constexpr PriceType last = PriceType::物品;
};

// One effect kind of a pill; 100-113 are the debuff values of BuffType, 114 all of them.
enum class PillEffectType : int {
    恢复生命值 = 0,
    恢复内力值 = 1,
    恢复生命值百分比 = 2,
    恢复内力值百分比 = 3,
    复活单位 = 4,
    解除虚弱状态 = 100,
    解除破甲状态 = 101,
    解除内伤状态 = 102,
    解除破气状态 = 103,
    解除迟缓状态 = 104,
    解除致盲状态 = 105,
    解除缚足状态 = 106,
    解除中毒状态 = 107,
    解除散功状态 = 108,
    解除晕眩状态 = 109,
    解除封穴状态 = 110,
    解除重伤状态 = 111,
    解除滞气状态 = 112,
    解除迷惑状态 = 113,
    解除所有异常状态 = 114,
};

// Member names as shown to the player; "" for a value outside the enumeration.
std::string ItemTypeName(ItemType value);
std::string EquipTypeName(EquipType value);
std::string WuqiTypeName(WuqiType value);
std::string IdentifyTypeName(IdentifyType value);
std::string MijiTypeName(MijiType value);
std::string PeifangTypeName(PeifangType value);
std::string CanyeTypeName(CanyeType value);
std::string CanyeAttrTypeName(CanyeAttrType value);
std::string PriceTypeName(PriceType value);
std::string PillEffectTypeName(PillEffectType value);

// One row of the "Item" table; the subclass is given by ItemType.
class ItemData {
public:
    virtual ~ItemData() = default;

    int ItemId = 0;
    std::string ItemName;
    std::string Desc;
    Level ItemLevel = Level::Level1;
    ::ItemType ItemType = ::ItemType::装备;
    // Read from the table; no rule reads it.
    bool NetWorked = false;
    // Base sale price; 0 means the default of the item type.
    int SellPrice = 0;

    // The kind, which each subclass sets to its own on construction.
    ::ItemType Kind() const { return ItemType; }
};

// The table entry as the class of its kind T when Kind() names that kind, else null.
template <typename T>
const T* ItemDataAs(const ItemData* data) {
    return data && data->Kind() == T::kKind ? static_cast<const T*>(data) : nullptr;
}

// Equipment: slot and weapon kind, passive ranges, random-passive and socket counts, art bonus.
class EquipItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::装备;
    EquipItemData() { ItemType = kKind; }

    EquipType equipType = EquipType::武器;
    ::WuqiType WuqiType = ::WuqiType::无;
    std::vector<EquipPassiveRange> EquipFixPassiveRanges;
    std::vector<EquipPassiveRange> EquipRandomPassiveRanges;
    // How many random passives a new piece rolls (min, max).
    std::pair<int, int> RandomPassiveRange{0, 0};
    // How many empty sockets a new piece opens (min, max).
    std::pair<int, int> SlotRange{0, 0};
    // The art whose damage the weapon raises; 0 for none.
    int WuxueId = 0;
    // That raise in percent.
    int WuxueAddition = 0;
};

// A pill: the grid cells it reaches and its effects.
class PillItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::丹药;
    PillItemData() { ItemType = kKind; }

    ::RangeType RangeType{};
    std::vector<PillEffect> Effects;
};

// A prop: no fields of its own.
class PropItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::道具;
    PropItemData() { ItemType = kKind; }
};

// A gem: the passive it adds in a socket and that value's range.
class MaterialItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::宝石;
    MaterialItemData() { ItemType = kKind; }

    ::PassiveType PassiveType{};
    std::pair<int, int> PassiveRange{0, 0};
};

// A manual: the art it teaches (the table never sets the kind, so it stays 招式).
class MijiItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::秘籍;
    MijiItemData() { ItemType = kKind; }

    MijiType mijiType = MijiType::招式;
    int wuxueId = 0;
};

// A remnant page: its kind, the attribute kind of an essential and the catalogue value.
class CanyeItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::残页;
    CanyeItemData() { ItemType = kKind; }

    ::CanyeType CanyeType = ::CanyeType::拳法总纲;
    ::CanyeAttrType CanyeAttrType = ::CanyeAttrType::无;
    // A RangeType for the outline kinds, the chosen type value for the essentials.
    int CanyeValue = 0;
};

// A recipe: the item made, its ingredients and the price.
class PeifangItemData final : public ItemData {
public:
    static constexpr ::ItemType kKind = ::ItemType::配方;
    PeifangItemData() { ItemType = kKind; }

    PeifangType peifangType = PeifangType::蓝图;
    int makeItemId = 0;
    std::vector<MakeNeedItem> needItems;
    int needJinqian = 0;
    ::PriceType PriceType = ::PriceType::银两;
};
