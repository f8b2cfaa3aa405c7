/*
 * Gives each item kind one descriptor in kKinds, which holds the functions and constants that tell
 * the kinds apart. The parse functions turn a row's parameter cell into the ItemData subclass of
 * its kind, throw CellError when a value breaks the format, and hand IDs of other rows to the
 * refer callback. The create, tab, icon and describe functions later work on those parsed rows or
 * on bag entries, recovering the concrete class through Row and Entry where they need its fields.
 * Callers get in through KindOf or ItemKinds. Some descriptors lean on ItemManager and
 * WuxueManager, so the managers' data has to be loaded first.
 */
#include "model/ItemKinds.h"

#include <array>
#include <set>

#include "core/GameError.h"
#include "model/BuffType.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveType.h"
#include "model/TableCheck.h"
#include "model/WuxueManager.h"

namespace {

using TableCell::Split;
using TableCell::SplitExactly;
using TableCell::ToInt;

// ---------------------------------------------------------------- parameter cells

// "min@max" with min <= max.
std::pair<int, int> ParseCountRange(const std::string& text, const std::string& what) {
    // "1@3" gives {1, 3} and "2@2" a fixed count of two, while "3@1" throws.
    auto parts = SplitExactly(text, "@", 2, what);
    std::pair<int, int> range{ToInt(parts[0], "an integer minimum in " + what),
                              ToInt(parts[1], "an integer maximum in " + what)};
    if (range.first > range.second)
        throw CellError("expected minimum <= maximum in " + what + ", found " + std::to_string(range.first) + "@" +
                        std::to_string(range.second));
    return range;
}

// The number is tested before the cast, so no PassiveType outside the known kinds gets into a
// parsed row. Equipment lists and gems share this check; `what` only words the error.
PassiveType ParsePassiveType(const std::string& text, const std::string& what) {
    const int value = ToInt(text, "an integer passive kind in " + what);
    if (!IsPassiveType(value)) throw CellError("expected a passive kind in " + what + ", found " + std::to_string(value));
    return static_cast<PassiveType>(value);
}

// "type$min$max" entries separated by "@"; an empty text gives an empty list.
std::vector<EquipPassiveRange> ParsePassiveRanges(const std::string& text, const std::string& what) {
    std::vector<EquipPassiveRange> ranges;
    // An empty list is legal and is answered before splitting, so the three-part check below isn't
    // applied to an empty entry.
    if (text.empty()) return ranges;
    // For passive kinds p and q, "p$1$3@q$2$2" gives two ranges, {1, 3} and {2, 2}, in cell order.
    // One bad entry throws and discards the whole list.
    for (const auto& entry : Split(text, "@")) {
        auto parts = SplitExactly(entry, "$", 3, "an entry of the " + what);
        EquipPassiveRange range;
        range.PassiveType = ParsePassiveType(parts[0], "the " + what);
        range.valueRange = {ToInt(parts[1], "an integer minimum in the " + what),
                            ToInt(parts[2], "an integer maximum in the " + what)};
        if (range.valueRange.first > range.valueRange.second)
            throw CellError("expected minimum <= maximum in the " + what + ", found " + entry);
        ranges.push_back(range);
    }
    return ranges;
}

RangeType ParseRangeType(const std::string& text) {
    return TableCell::ToEnumCell<RangeType>(text, "reach");
}

// The type value of an essential page must name a member of the kind its attribute names.
void CheckEssentialValue(CanyeAttrType attrType, int value) {
    // The attribute kinds 无 and IsReborn take the default branch and leave `ok` true, so their
    // page value may be any integer. `kind` is filled in for the branches that can fail, since
    // only the error text reads it.
    bool ok = true;
    std::string kind;
    switch (attrType) {
        case CanyeAttrType::RangeType: ok = IsEnumValue<RangeType>(value); kind = "reach"; break;
        case CanyeAttrType::BuffType: ok = IsBuffType(value); kind = "buff kind"; break;
        case CanyeAttrType::PassiveType: ok = IsPassiveType(value); kind = "passive kind"; break;
        case CanyeAttrType::ReleasePassiveType: ok = IsReleasePassiveType(value); kind = "special-effect kind"; break;
        default: break;
    }
    if (!ok) throw CellError("expected a " + kind + " as the page value, found " + std::to_string(value));
}

// Fields in order: slot, weapon kind, fixed passives, random passives, random passive count,
// socket count, art, art bonus. "0#2###0@0#0@2#0#0" is a sword with no passives, up to two sockets
// and no art. The two passive lists may be empty, but their "#" separators must stay, as eight
// fields are required.
std::shared_ptr<ItemData> ParseEquip(const std::string& param, const ItemRefer& refer) {
    auto equip = std::make_shared<EquipItemData>();
    auto f = SplitExactly(param, "#", 8, "an equipment cell");
    const int equipType = ToInt(f[0], "an integer equipment type");
    if (!IsEnumValue<EquipType>(equipType)) throw CellError("expected an equipment type 0-7, found " + std::to_string(equipType));
    equip->equipType = static_cast<EquipType>(equipType);
    const int wuqiType = ToInt(f[1], "an integer weapon type");
    if (!IsEnumValue<WuqiType>(wuqiType)) throw CellError("expected a weapon type 0-6, found " + std::to_string(wuqiType));
    equip->WuqiType = static_cast<WuqiType>(wuqiType);
    equip->EquipFixPassiveRanges = ParsePassiveRanges(f[2], "fixed passive list");
    equip->EquipRandomPassiveRanges = ParsePassiveRanges(f[3], "random passive list");
    equip->RandomPassiveRange = ParseCountRange(f[4], "the random passive count");
    equip->SlotRange = ParseCountRange(f[5], "the socket count");
    equip->WuxueId = ToInt(f[6], "an integer art ID");
    equip->WuxueAddition = ToInt(f[7], "an integer art bonus");
    // Checked across two fields once both are parsed: a count of "0@2" needs something to roll
    // from, whereas "0@0" goes with an empty list.
    if (equip->RandomPassiveRange.second > 0 && equip->EquipRandomPassiveRanges.empty())
        throw CellError("random passive count can reach " + std::to_string(equip->RandomPassiveRange.second) +
                        " but the random passive list is empty");
    // 0 stands for no art, so only a positive ID is passed on as a reference to the "Wuxue" table.
    if (equip->WuxueId > 0) refer("Wuxue", equip->WuxueId, "weapon art");
    return equip;
}

// Whether `value` names a pill effect: a recovery or a cure, the two runs of PillEffectType.
bool IsPillEffectType(int value) {
    // The enumeration has a hole between its two runs, so one first-to-last test would let
    // meaningless numbers through: 4 and 100 pass, 5 and 99 don't, nor does 115.
    return (value >= static_cast<int>(PillEffectType::恢复生命值) && value <= static_cast<int>(PillEffectType::复活单位)) ||
           (value >= static_cast<int>(PillEffectType::解除虚弱状态) && value <= static_cast<int>(PillEffectType::解除所有异常状态));
}

// The cell is the reach, "#", then "kind$value" effects joined by "@". An effect part of
// "0$50@100$0" restores 50 life and cures 虚弱. Order matters, because PillIcon goes by the first
// effect.
std::shared_ptr<ItemData> ParsePill(const std::string& param, const ItemRefer&) {
    auto pill = std::make_shared<PillItemData>();
    auto f = SplitExactly(param, "#", 2, "a pill cell");
    pill->RangeType = ParseRangeType(f[0]);
    // A pill without effects is accepted and keeps an empty list, which PillIcon has its own
    // answer for.
    if (!f[1].empty()) {
        for (const auto& entry : Split(f[1], "@")) {
            auto parts = SplitExactly(entry, "$", 2, "a pill effect");
            PillEffect effect;
            const int kind = ToInt(parts[0], "an integer effect type");
            if (!IsPillEffectType(kind))
                throw CellError("expected a pill effect kind " + std::to_string(static_cast<int>(PillEffectType::恢复生命值)) + "-" +
                                std::to_string(static_cast<int>(PillEffectType::复活单位)) + " or " +
                                std::to_string(static_cast<int>(PillEffectType::解除虚弱状态)) + "-" +
                                std::to_string(static_cast<int>(PillEffectType::解除所有异常状态)) + ", found " + std::to_string(kind));
            effect.EffectType = static_cast<PillEffectType>(kind);
            effect.Value = ToInt(parts[1], "an integer effect value");
            pill->Effects.push_back(effect);
        }
    }
    return pill;
}

// Three fields: passive kind, minimum, maximum. Equal bounds are allowed and give a gem of fixed
// value.
std::shared_ptr<ItemData> ParseBaoshi(const std::string& param, const ItemRefer&) {
    auto gem = std::make_shared<MaterialItemData>();
    auto f = SplitExactly(param, "#", 3, "a gem cell");
    gem->PassiveType = ParsePassiveType(f[0], "a gem cell");
    gem->PassiveRange = {ToInt(f[1], "an integer minimum"), ToInt(f[2], "an integer maximum")};
    if (gem->PassiveRange.first > gem->PassiveRange.second)
        throw CellError("expected minimum <= maximum in a gem cell, found " + param);
    return gem;
}

// The whole cell is the art ID, with no separators. Unlike a weapon's art, it is passed to refer
// whatever its value, since a manual has no "no art" case. mijiType keeps its default and
// CreateMiji copies it from there.
std::shared_ptr<ItemData> ParseManual(const std::string& param, const ItemRefer& refer) {
    auto miji = std::make_shared<MijiItemData>();
    miji->wuxueId = ToInt(param, "an integer art ID");
    refer("Wuxue", miji->wuxueId, "manual art");
    return miji;
}

std::shared_ptr<ItemData> ParseCanye(const std::string& param, const ItemRefer&) {
    auto canye = std::make_shared<CanyeItemData>();
    auto f = SplitExactly(param, "#", 3, "a remnant page cell");
    const int canyeType = ToInt(f[0], "an integer page kind");
    if (!IsEnumValue<CanyeType>(canyeType)) throw CellError("expected a page kind 0-13, found " + std::to_string(canyeType));
    canye->CanyeType = static_cast<CanyeType>(canyeType);
    canye->CanyeAttrType = TableCell::ToEnumCell<CanyeAttrType>(f[1], "attribute kind");
    canye->CanyeValue = ToInt(f[2], "an integer page value");
    // Kinds 0-8 store a reach, so the field is parsed a second time just for the error it can
    // throw; the result is dropped. Kind 9 is covered by neither test and takes any integer.
    if (canyeType <= 8) ParseRangeType(f[2]);
    // Needs CanyeAttrType to be set already, as that decides which enumeration the value is held
    // against.
    if (canyeType >= 10) CheckEssentialValue(canye->CanyeAttrType, canye->CanyeValue);
    return canye;
}

// "0#P#A$2@B$1#100#0" is a blueprint that makes item P from two A and one B for 100 银两. The
// product and the ingredients are all reported to refer as "Item" rows.
std::shared_ptr<ItemData> ParseRecipe(const std::string& param, const ItemRefer& refer) {
    auto peifang = std::make_shared<PeifangItemData>();
    auto f = SplitExactly(param, "#", 5, "a recipe cell");
    peifang->peifangType = TableCell::ToEnumCell<PeifangType>(f[0], "recipe kind");
    peifang->makeItemId = ToInt(f[1], "an integer item ID");
    refer("Item", peifang->makeItemId, "recipe product");
    // Tested before splitting so that the error names the missing ingredient list instead of a
    // malformed entry.
    if (f[2].empty()) throw CellError("expected at least one ingredient in a recipe cell");
    for (const auto& entry : Split(f[2], "@")) {
        auto parts = SplitExactly(entry, "$", 2, "a recipe ingredient");
        MakeNeedItem need;
        need.itemId = ToInt(parts[0], "an integer ingredient ID");
        // An ingredient must be needed at least once, while the price below may be 0 for a free
        // recipe.
        need.itemCount = TableCell::ToIntAtLeast(parts[1], 1, "ingredient count");
        refer("Item", need.itemId, "recipe ingredient");
        peifang->needItems.push_back(need);
    }
    peifang->needJinqian = TableCell::ToIntAtLeast(f[3], 0, "price");
    peifang->PriceType = TableCell::ToEnumCell<PriceType>(f[4], "price kind");
    return peifang;
}

// Props have no parameters, so the cell is ignored whatever it holds; the PropItemData constructor
// sets the kind.
std::shared_ptr<ItemData> ParseProp(const std::string&, const ItemRefer&) { return std::make_shared<PropItemData>(); }

// ---------------------------------------------------------------- bag entries

// The row or entry as its kind's class; a descriptor is only handed rows and entries of its own kind.
template <typename T>
const T& Row(const ItemData& data) {
    // ItemDataAs compares the row's Kind() with T::kKind before casting, so a mismatch ends in a
    // GameError and not in a bad cast. The result refers to the caller's row and lives only as
    // long as that does.
    const T* typed = ItemDataAs<T>(&data);
    if (!typed) throw GameError("item " + std::to_string(data.ItemId) + " handed to another kind's descriptor");
    return *typed;
}
template <typename T>
const T& Entry(const Item& item) {
    // Counterpart of Row for bag entries, with the same lifetime rule: the reference is to the
    // caller's item.
    const T* typed = ItemAs<T>(&item);
    if (!typed) throw GameError("bag entry " + std::to_string(item.itemId) + " handed to another kind's descriptor");
    return *typed;
}

// A new stack of a table entry's kind T.
template <typename T>
std::shared_ptr<T> NewStack(const ItemData& data, int count) {
    // Fills what the stacking kinds have in common and returns the concrete type, so that
    // CreateMiji and CreatePeifang can add their own fields. The count is taken as given, and a
    // new stack starts unlocked.
    auto item = std::make_shared<T>();
    item->itemId = data.ItemId;
    item->itemLevel = data.ItemLevel;
    item->itemCount = count;
    item->isLocked = false;
    return item;
}

// Returns the base pointer so that each instance fits the descriptor's create signature. It serves
// the kinds that need nothing beyond the common fields.
template <typename T>
std::shared_ptr<Item> CreateStack(const ItemData& data, int count) {
    return NewStack<T>(data, count);
}

// The count is ignored because equipment doesn't stack: one call makes one piece, built by
// ItemManager from the ID.
std::shared_ptr<Item> CreateEquip(const ItemData& data, int) { return ItemManager::Instance().CreateNewEquip(data.ItemId); }

// Copies the manual's kind and art onto the entry.
std::shared_ptr<Item> CreateMiji(const ItemData& data, int count) {
    const auto& miji = Row<MijiItemData>(data);
    auto item = NewStack<MijiItem>(data, count);
    item->mijiType = miji.mijiType;
    item->wuxueId = miji.wuxueId;
    return item;
}

// Pages don't stack either, so the count is unused. The new page is requested at Level1, not at
// the row's ItemLevel.
std::shared_ptr<Item> CreateCanye(const ItemData& data, int) {
    return ItemManager::Instance().CreateNewCanye(data.ItemId, Level::Level1);
}

std::shared_ptr<Item> CreatePeifang(const ItemData& data, int count) {
    auto item = NewStack<PeifangItem>(data, count);
    // PeifangTab sees only the bag entry and not the row, so the recipe kind has to be copied here
    // for the tab to come out right.
    item->peifangType = Row<PeifangItemData>(data).peifangType;
    return item;
}

// ---------------------------------------------------------------- bag tabs

BeibaoType EquipTab(const Item& item) {
    // Every slot is listed and there is no default, which lets a compiler with switch warnings
    // point out a slot added later. 护肩 has no tab of its own and ends at 全部, as does a value
    // outside the enumeration.
    switch (Entry<EquipItem>(item).equipType) {
        case EquipType::武器: return BeibaoType::武器;
        case EquipType::防具: return BeibaoType::防具;
        case EquipType::鞋子: return BeibaoType::鞋子;
        case EquipType::腰带:
        case EquipType::玉佩:
        case EquipType::项链:
        case EquipType::戒子: return BeibaoType::饰品;
        case EquipType::护肩: break;
    }
    return BeibaoType::全部;
}

// The tab is a template argument, so each instance is a plain function that fits the descriptor
// and needs no look at the entry.
template <BeibaoType Tab>
BeibaoType KindTab(const Item&) {
    return Tab;
}

// Only blueprints have a tab of their own; 药方 and 宝石 recipes come out under 全部.
BeibaoType PeifangTab(const Item& item) {
    return Entry<PeifangItem>(item).peifangType == PeifangType::蓝图 ? BeibaoType::蓝图 : BeibaoType::全部;
}

// ---------------------------------------------------------------- icons

std::string EquipIcon(const ItemData& data) {
    const auto& equip = Row<EquipItemData>(data);
    // Anything but a weapon is drawn by slot, with 防具 standing in when the slot has no name.
    if (equip.equipType != EquipType::武器) {
        const std::string slot = EquipTypeName(equip.equipType);
        return slot.empty() ? "item_防具" : "item_" + slot;
    }
    const std::string weapon = WuqiTypeName(equip.WuqiType);
    // A weapon of kind 无, or of a kind without a name, falls back to the fist icon; a 剑 gives
    // "item_剑".
    return equip.WuqiType == WuqiType::无 || weapon.empty() ? "item_拳" : "item_" + weapon;
}

std::string PillIcon(const ItemData& data) {
    const auto& pill = Row<PillItemData>(data);
    if (pill.Effects.empty()) return "item_丹药";
    // The first effect alone picks the icon: a pill that restores life and then cures a state
    // shows 生命. ParsePill admits only recoveries and cures, so the default branch stands for the
    // cures.
    switch (pill.Effects.front().EffectType) {
        case PillEffectType::恢复生命值:
        case PillEffectType::恢复生命值百分比: return "item_丹药_生命";
        case PillEffectType::恢复内力值:
        case PillEffectType::恢复内力值百分比: return "item_丹药_内力";
        case PillEffectType::复活单位: return "item_丹药_复活";
        default: return "item_丹药_解除";
    }
}

// Props that some recipe consumes: the crafting materials.
const std::set<int>& RecipeMaterials() {
    static std::set<int> materials;
    static const ItemManager::ItemDataMap* builtFrom = nullptr;
    const ItemManager::ItemDataMap& datas = ItemManager::Instance().ItemDatas();
    // The set is built on first use and kept, which spares a scan of all rows for each prop icon.
    // It is built again when ItemManager hands out a different map object, or while the set is
    // empty, so a call made before any recipe is loaded doesn't fix an empty answer.
    if (builtFrom != &datas || materials.empty()) {
        materials.clear();
        for (const auto& [id, data] : datas)
            if (const auto* recipe = ItemDataAs<PeifangItemData>(data.get()))
                for (const MakeNeedItem& need : recipe->needItems) materials.insert(need.itemId);
        builtFrom = &datas;
    }
    return materials;
}

// The set holds ingredients of any kind, but this function is installed for props only, so just
// the props among them get the material icon.
std::string PropIcon(const ItemData& data) { return RecipeMaterials().count(data.ItemId) ? "item_材料" : "item_道具"; }

// A string literal can't be a template argument, so the sprite names have to be the named arrays
// below, whose addresses are constants.
template <const char* Sprite>
std::string KindIcon(const ItemData&) {
    return Sprite;
}
constexpr char kBaoshiIcon[] = "item_宝石";
constexpr char kCanyeIcon[] = "item_残页";

std::string MijiIcon(const ItemData& data) {
    // The icon depends on the kind of the art taught, which is looked up in WuxueManager. An art
    // that isn't found is drawn as 拳掌.
    const WuxueData* art = WuxueManager::Instance().WuxueDatas().Get(Row<MijiItemData>(data).wuxueId);
    return "item_秘籍_" + WuxueTypeName(art ? art->WuxueType : WuxueType::拳掌);
}

std::string PeifangIcon(const ItemData& data) {
    const std::string kind = PeifangTypeName(Row<PeifangItemData>(data).peifangType);
    // A 药方 recipe gives "item_配方_药方"; a kind without a name gets the plain recipe icon, so no name
    // ends in a bare underscore.
    return kind.empty() ? "item_配方" : "item_配方_" + kind;
}

// ---------------------------------------------------------------- descriptions

std::string TableDesc(const ItemData& data, const std::string&) { return data.Desc; }

// Only the row's ID is used; ItemManager composes the text and receives `s` unchanged.
std::string PillDesc(const ItemData& data, const std::string& s) { return ItemManager::Instance().PillDesc(data.ItemId, s); }

std::string MijiDesc(const ItemData& data, const std::string&) {
    const auto& miji = Row<MijiItemData>(data);
    // Appends the kind of the taught art in 【】 to the table text, so the player sees it without
    // opening the art.
    return data.Desc + "【" + WuxueTypeName(WuxueManager::Instance().GetWuxueType(miji.wuxueId)) + "】";
}

std::string PeifangDesc(const ItemData& data, const std::string& s) { return ItemManager::Instance().PeifangDesc(data.ItemId, s); }

// ---------------------------------------------------------------- the descriptors

constexpr std::array<ItemKind, EnumCount<ItemType>()> kKinds = {{
    {.type = ItemType::装备, .parse = ParseEquip, .create = CreateEquip, .stacks = false, .sortGroup = 0,
     .tab = EquipTab, .icon = EquipIcon, .sellAll = &Save::sellEquip, .sellPrice = 20, .describe = TableDesc},
    {.type = ItemType::丹药, .parse = ParsePill, .create = CreateStack<PillItem>, .stacks = true, .sortGroup = 1,
     .tab = KindTab<BeibaoType::丹药>, .icon = PillIcon, .sellAll = &Save::sellPill, .sellPrice = 10, .describe = PillDesc},
    {.type = ItemType::道具, .parse = ParseProp, .create = CreateStack<PropItem>, .stacks = true, .sortGroup = 2,
     .tab = KindTab<BeibaoType::道具>, .icon = PropIcon, .sellAll = &Save::sellProp, .sellPrice = 5, .describe = TableDesc},
    {.type = ItemType::宝石, .parse = ParseBaoshi, .create = CreateStack<MaterialItem>, .stacks = true, .sortGroup = 3,
     .tab = KindTab<BeibaoType::材料>, .icon = KindIcon<kBaoshiIcon>, .sellAll = &Save::sellCailiao, .sellPrice = 5,
     .describe = TableDesc},
    {.type = ItemType::秘籍, .parse = ParseManual, .create = CreateMiji, .stacks = true, .sortGroup = 4,
     .tab = KindTab<BeibaoType::秘籍>, .icon = MijiIcon, .sellAll = &Save::sellMiji, .sellPrice = 10, .describe = MijiDesc},
    {.type = ItemType::残页, .parse = ParseCanye, .create = CreateCanye, .stacks = false, .sortGroup = 5,
     .tab = KindTab<BeibaoType::残页>, .icon = KindIcon<kCanyeIcon>, .sellAll = &Save::sellCanye, .sellPrice = 10,
     .describe = TableDesc},
    {.type = ItemType::配方, .parse = ParseRecipe, .create = CreatePeifang, .stacks = true, .sortGroup = 6,
     .tab = PeifangTab, .icon = PeifangIcon, .sellAll = &Save::sellPeifang, .sellPrice = 5, .describe = PeifangDesc},
}};

// KindOf uses the numeric kind as an index, so a descriptor in the wrong place would answer for
// another kind. This turns a missing or misplaced one into a build error.
static_assert(ItemKindsGap(kKinds).empty(), "each line of JH_ITEM_KINDS needs a whole descriptor at its place in kKinds");

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const ItemKind> ItemKinds() { return kKinds; }

const ItemKind& KindOf(ItemType type) {
    const auto index = static_cast<std::size_t>(type);
    // The conversion above does no checking; the index is used only after this test, so an unknown
    // kind throws and doesn't read outside the array.
    if (!IsEnumValue<ItemType>(static_cast<int>(type))) throw GameError("item kind " + std::to_string(static_cast<int>(type)) + " is unknown");
    return kKinds[index];
}
