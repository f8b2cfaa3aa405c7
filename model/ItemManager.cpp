/*
 * Loads the item table into memory and then answers from it: it creates bag entries, writes names
 * and descriptions, and works out prices and passives. Init must succeed first, since the other
 * lookups read the table it stores; Register ties that table into the loading checks. What differs
 * per kind goes through the descriptor that KindOf finds, while equipment, remnant pages and pills
 * also have methods of their own here. Creation rolls the random values once and keeps them in the
 * bag entry, and the description methods later read them back from there.
 */
#include "model/ItemManager.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/ItemIds.h"
#include "core/Param.h"
#include "engine/Log.h"
#include "model/BuffType.h"
#include "model/ItemKinds.h"
#include "model/JianghuData.h"
#include "model/PassiveManager.h"
#include "model/PassiveType.h"
#include "model/RoleData.h"
#include "model/WuxueData.h"
#include "model/WuxueManager.h"
#include "model/ManagerTable.h"

namespace {

using TableCell::ToInt;

// Finds the name by position after subtracting first, so each list must stand in the order of its
// enum's numbers. With first 100, value 107 takes the eighth name; a value outside the list gives
// "" instead of reading past it.
template <typename E>
std::string EnumName(E value, std::initializer_list<const char*> names, int first = 0) {
    const int index = static_cast<int>(value) - first;
    if (index < 0 || index >= static_cast<int>(names.size())) return "";
    return *(names.begin() + index);
}

// Area factor of a reach for remnant-page damage.
float RangeFactor(RangeType range) {
    // The reach may come from a cast table number, so the default also takes values that match no
    // enumerator and gives them the 0.5 of the wider reaches.
    switch (range) {
        case RangeType::单点: return 1.0f;
        case RangeType::行:
        case RangeType::列: return 0.75f;
        default: return 0.5f;
    }
}

int LevelIndex(Level level) { return static_cast<int>(level); }

// Rolls anew on every call, so a result that has to last must be stored by the caller.
int RollPair(std::pair<int, int> range) { return HoloUtils::Range(range.first, range.second); }

// The roll is scaled by reach and then rounded up, so a reduced factor cannot turn a positive roll
// into 0: a roll of 41 on a 行 reach is 30.75 and gives 31.
int CanyeDamage(RangeType range, Level level) {
    return static_cast<int>(std::ceil(RangeFactor(range) * static_cast<float>(RollPair(HoloUtils::GetRange(level)))));
}

int RecoverDamage(RangeType range, Level level) {
    return static_cast<int>(std::ceil(RangeFactor(range) * static_cast<float>(RollPair(HoloUtils::GetRecover(level)))));
}

// Poison rolls between the first bound of the grade below and the first bound of this grade, not
// within the grade's own pair. Level1 has no grade below to look up, so 10 serves as its lower
// bound.
int DuDamage(RangeType range, Level level) {
    const int high = HoloUtils::GetRange(level).first;
    const int low = level == Level::Level1 ? 10 : HoloUtils::GetRange(static_cast<Level>(LevelIndex(level) - 1)).first;
    return static_cast<int>(std::ceil(RangeFactor(range) * static_cast<float>(HoloUtils::Range(low, high))));
}

// A pick below 8 takes a cooldown from 3 to 10 whatever the grade; otherwise the grade decides.
// Grade index 0 gives 12, capped to 10; index 5 gives 7 and index 8 gives 4. Higher grades
// therefore only tend towards shorter cooldowns.
int RecoverCd(Level level) {
    const int v = std::max(3, std::min(10, 12 - LevelIndex(level)));
    static constexpr int kBase[] = {3, 4, 5, 6, 7, 8, 9, 10};
    const int pick = HoloUtils::Range(0, 16);
    return pick < 8 ? kBase[pick] : v;
}

// Not a pure mapping: 武学精要 draws its martial art at random, so two calls for the same page type
// can differ. CreateNewCanye calls it once and keeps the answer in the page.
WuxueType CanyeWuxueType(CanyeType type) {
    switch (type) {
        case CanyeType::拳法总纲: return WuxueType::拳掌;
        case CanyeType::剑术总纲: return WuxueType::剑术;
        case CanyeType::刀法总纲: return WuxueType::刀法;
        case CanyeType::棍术总纲: return WuxueType::棍法;
        case CanyeType::暗器总纲: return WuxueType::暗器;
        case CanyeType::奇门总纲: return WuxueType::奇门;
        case CanyeType::治疗总纲:
        case CanyeType::净化总纲:
        case CanyeType::治疗精要:
        case CanyeType::净化精要: return WuxueType::医术;
        case CanyeType::毒术总纲: return WuxueType::毒术;
        case CanyeType::武学精要: return static_cast<WuxueType>(HoloUtils::Range(0, 5));
        case CanyeType::心法总纲:
        case CanyeType::心法精要:
        default: return WuxueType::心法;
    }
}

}  // namespace

// The names are expanded from JH_ITEM_KINDS, so a kind added there gets its name here without
// another edit. The position of a line in that list must equal the number of its ItemType member.
std::string ItemTypeName(ItemType value) {
#define JH_ITEM_KIND_NAME(kind, Record, list) #kind,
    return EnumName(value, {JH_ITEM_KINDS(JH_ITEM_KIND_NAME)});
#undef JH_ITEM_KIND_NAME
}
std::string EquipTypeName(EquipType value) {
    return EnumName(value, {"武器", "防具", "护肩", "腰带", "鞋子", "玉佩", "项链", "戒子"});
}
std::string WuqiTypeName(WuqiType value) { return EnumName(value, {"无", "拳", "剑", "刀", "棍", "暗器", "奇门"}); }
std::string IdentifyTypeName(IdentifyType value) { return EnumName(value, {"不可鉴定", "未鉴定", "已鉴定"}); }
std::string MijiTypeName(MijiType value) { return EnumName(value, {"招式", "心法"}); }
std::string PeifangTypeName(PeifangType value) { return EnumName(value, {"蓝图", "药方", "宝石"}); }
std::string CanyeTypeName(CanyeType value) {
    return EnumName(value, {"拳法总纲", "剑术总纲", "刀法总纲", "棍术总纲", "暗器总纲", "奇门总纲", "治疗总纲", "净化总纲",
                            "毒术总纲", "心法总纲", "武学精要", "治疗精要", "净化精要", "心法精要"});
}
std::string CanyeAttrTypeName(CanyeAttrType value) {
    return EnumName(value, {"无", "RangeType", "BuffType", "PassiveType", "ReleasePassiveType", "IsReborn"});
}
std::string PriceTypeName(PriceType value) { return EnumName(value, {"银两", "元宝", "声望", "物品"}); }
std::string PillEffectTypeName(PillEffectType value) {
    // The effect numbers form two separate runs, 0-4 and 100-114, and each has its own list. A
    // number between them, such as 50, reaches the second list with index -50 and gives "".
    const int v = static_cast<int>(value);
    if (v >= 0 && v <= 4) return EnumName(value, {"恢复生命值", "恢复内力值", "恢复生命值百分比", "恢复内力值百分比", "复活单位"});
    return EnumName(value,
                    {"解除虚弱状态", "解除破甲状态", "解除内伤状态", "解除破气状态", "解除迟缓状态", "解除致盲状态",
                     "解除缚足状态", "解除中毒状态", "解除散功状态", "解除晕眩状态", "解除封穴状态", "解除重伤状态",
                     "解除滞气状态", "解除迷惑状态", "解除所有异常状态"},
                    100);
}

// ---------------------------------------------------------------- loading

namespace {

}  // namespace

void ItemManager::Init() {
    // Checked before the first row is read, because each row calls parse through its descriptor,
    // and a missing or misplaced one would call a null function or read the cell as another kind.
    if (const std::string_view gap = ItemKindsGap(ItemKinds()); !gap.empty()) throw GameError(std::string(gap));
    using C = ItemColumn;
    TableReader reader("Item");
    // Rows and references are gathered in locals and moved into the members only after
    // ThrowIfFailed, so a failed load leaves the previously stored table as it was.
    ItemDataMap datas;
    std::vector<TableRef> refs;
    // Takes the line number from the reader at the moment of the call, so a parser has to report
    // its references while its row is being read. The IDs are only recorded here, not looked up.
    const ItemRefer refer = [&](const std::string& catalogue, int id, const std::string& what) {
        refs.push_back({catalogue, id, "Item", reader.Line(), ColumnIndex(C::Param), what});
    };

    reader.ForEachRow(ReadTable("Item"), [&](const TableRow& row) {
        // The number columns are read before the type is judged, so a malformed number counts as
        // an error even in a row whose type is then skipped.
        const int itemId = ToInt(reader.Cell(row, C::ItemId, "ItemId"), "an integer item ID");
        reader.Cell(row, C::Param, "parameter cell");  // the last column: the row has every cell
        const int level = ToInt(reader.Cell(row, C::ItemLevel, "ItemLevel"), "an integer grade");
        const int type = ToInt(reader.Cell(row, C::ItemType, "ItemType"), "an integer item type");
        const bool netWorked = ToInt(reader.Cell(row, C::NetWorked, "NetWorked"), "an integer networked flag") > 0;
        const int sellPrice = TableCell::ToIntAtLeast(reader.Cell(row, C::SellPrice, "SellPrice"), 0, "sale price");
        // A row with a type outside ItemType is left out without an error. The grade and duplicate
        // checks below therefore apply only to rows of a known kind.
        if (!IsEnumValue<ItemType>(type)) return;
        const ItemKind& kind = KindOf(static_cast<ItemType>(type));
        // Other cells have been read since the grade, so the reader is pointed back at its column
        // for the error that may follow; the same is done for the item ID below.
        reader.At(C::ItemLevel);
        if (!IsValidLevel(level)) throw CellError("expected a grade 0-8, found " + std::to_string(level));
        reader.At(C::ItemId);
        // Has to be tested explicitly, since emplace on a map keeps the first entry and drops the
        // second without a word. Testing before parse also keeps a duplicate row from recording
        // references.
        if (datas.count(itemId)) throw CellError("item ID " + std::to_string(itemId) + " occurs twice");

        // The parser makes the entry in the class of its kind and fills what the parameter cell
        // holds; the columns common to the kinds are set on it afterwards, so a parser cannot rely
        // on them.
        std::shared_ptr<ItemData> data = kind.parse(reader.Cell(row, C::Param, "parameter cell"), refer);
        data->ItemId = itemId;
        data->ItemName = reader.Cell(row, C::ItemName, "ItemName");
        data->Desc = reader.Cell(row, C::Desc, "Desc");
        data->ItemLevel = static_cast<Level>(level);
        data->NetWorked = netWorked;
        data->SellPrice = sellPrice;
        datas.emplace(itemId, std::move(data));
    });
    // Must stay ahead of the two moves, which replace the stored table and its references together
    // so that they describe the same load.
    reader.ThrowIfFailed();
    _itemDatas = std::move(datas);
    _references = std::move(refs);
}

void ItemManager::Register(TableRegistry& registry) {
    registry.AddTable(ManagerTable<ItemManager>("Item", TableRegistry::ItemOrder, {},
                                                [](const ItemManager& m) { return m.ItemDatas().size(); }));
    registry.AddCatalogue("Item", [](int id) { return ItemManager::Instance().ItemDatas().count(id) != 0; });
    registry.AddCheck("item IDs the game names", [](LoadErrors& errors) {
        const auto& datas = ItemManager::Instance().ItemDatas();
        for (int id : ItemIds::kRuleItems) {
            if (!datas.count(id)) errors.push_back({"Item", 0, -1, "item " + std::to_string(id) + " that the game uses is missing"});
        }
    });
}

// Throws for an unknown ID, whereas CreateNewItem returns null and ItemName returns "". The
// reference points into the stored table, so it must not be kept across another Init.
const ItemData& ItemManager::GetItemData(int itemId) const {
    auto it = _itemDatas.find(itemId);
    if (it == _itemDatas.end()) throw GameError("item " + std::to_string(itemId) + " is not in the item table");
    return *it->second;
}

// ---------------------------------------------------------------- factory

std::shared_ptr<Item> ItemManager::CreateNewItem(int itemId, int count) const {
    // An unknown ID gives null, so the caller has to test the result before using it. The class of
    // the new entry is chosen by the kind's create function.
    auto it = _itemDatas.find(itemId);
    if (it == _itemDatas.end()) return nullptr;
    return KindOf(it->second->Kind()).create(*it->second, count);
}

std::shared_ptr<EquipItem> ItemManager::CreateNewEquip(int itemId) const {
    // Each fixed passive, the number of random passives, their values and the number of slots are
    // rolled here, so two pieces of the same item ID usually differ. The grade is the table's own.
    const auto& data = DataAs<EquipItemData>(itemId);
    auto equip = std::make_shared<EquipItem>();
    equip->itemId = itemId;
    equip->itemLevel = data.ItemLevel;
    equip->itemCount = 1;
    equip->isLocked = false;
    equip->equipType = data.equipType;
    equip->WuqiType = data.WuqiType;
    equip->qianghuaLevel = 0;
    // Whether the piece can be identified at all is settled at creation: it starts as 未鉴定 on a
    // roll at rate 30 and otherwise as 不可鉴定.
    equip->identifyType = HoloUtils::IsInRate(30) ? IdentifyType::未鉴定 : IdentifyType::不可鉴定;
    for (const auto& range : data.EquipFixPassiveRanges)
        equip->defaultPassives.push_back({range.PassiveType, EquipLevelToValue(range.valueRange)});
    equip->randomPassives = CreateEquipRandomPassive(data, EquipLevelToValue(data.RandomPassiveRange));
    const int slots = EquipLevelToValue(data.SlotRange);
    // A null pointer is an empty socket. The length of the vector is the number of sockets, so
    // EquipDesc can show the holes and Passives has to skip them.
    for (int i = 0; i < slots; ++i) equip->slots.push_back(nullptr);
    return equip;
}

// Draws with replacement: the same passive can come up more than once, each time with its own
// value, and the entries are not merged. A count of 0 is fine with an empty list, but a positive
// count throws, since there would be no valid index to draw.
std::vector<Passive> ItemManager::CreateEquipRandomPassive(const EquipItemData& data, int count) const {
    std::vector<Passive> passives;
    if (count > 0 && data.EquipRandomPassiveRanges.empty())
        throw GameError("item " + std::to_string(data.ItemId) + " has no random passive list to draw from");
    const int last = static_cast<int>(data.EquipRandomPassiveRanges.size()) - 1;
    for (int i = 0; i < count; ++i) {
        const auto& range = data.EquipRandomPassiveRanges[static_cast<std::size_t>(HoloUtils::Range(0, last))];
        passives.push_back({range.PassiveType, EquipLevelToValue(range.valueRange)});
    }
    return passives;
}

// Identification draws from the same list by the same rules as the random passives; the results
// differ only in the field of the piece they are stored in.
std::vector<Passive> ItemManager::CreateEquipIdentifyPassive(const EquipItemData& data, int count) const {
    return CreateEquipRandomPassive(data, count);
}

// Makes a piece without any roll, so the same ID gives the same piece each time: grade Level1, no
// random passives and no sockets.
std::shared_ptr<EquipItem> ItemManager::CreateShopEquip(int itemId) const {
    const auto& data = DataAs<EquipItemData>(itemId);
    auto equip = std::make_shared<EquipItem>();
    equip->itemId = itemId;
    equip->itemCount = 1;
    equip->isLocked = false;
    equip->itemLevel = Level::Level1;
    equip->equipType = data.equipType;
    equip->WuqiType = data.WuqiType;
    equip->identifyType = IdentifyType::不可鉴定;
    equip->qianghuaLevel = 0;
    // Fixed passives take the middle of their range in integer division, so a range of 5 to 8
    // gives 6.
    for (const auto& range : data.EquipFixPassiveRanges)
        equip->defaultPassives.push_back({range.PassiveType, (range.valueRange.first + range.valueRange.second) / 2});
    return equip;
}

// Builds on the shop piece, so an enemy's equipment has middle values and is the same in every
// fight; gems likewise use 平均 and not a roll. Null data gives a null piece.
std::shared_ptr<EquipItem> ItemManager::EnemyEquipDataToEquipItem(const EnemyEquipData* data) const {
    if (!data) return nullptr;
    auto equip = CreateShopEquip(data->ItemId);
    equip->qianghuaLevel = data->QianghuaLevel;
    equip->slots.clear();
    for (int gem : {data->BaoshiId1, data->BaoshiId2, data->BaoshiId3, data->BaoshiId4, data->BaoshiId5}) {
        // Gem ID 0 means no gem and adds no socket, so gem IDs 0, 7, 0, 9, 0 give two slots, both
        // filled.
        if (gem == 0) continue;
        auto slot = std::make_shared<Slot>();
        slot->itemId = gem;
        slot->passive = PassiveManager::BaoshiToPassive(gem, ParamRangeType::平均);
        equip->slots.push_back(slot);
    }
    return equip;
}

// The grade comes from the caller and not from the table. What value1 to value4 mean depends on
// the page type, and CanyeDesc reads them back by the same layout, so a change to a branch here
// needs the matching change there.
std::shared_ptr<CanyeItem> ItemManager::CreateNewCanye(int itemId, Level level) const {
    const auto& data = DataAs<CanyeItemData>(itemId);
    const int i = LevelIndex(level);
    auto page = std::make_shared<CanyeItem>();
    page->itemId = itemId;
    page->itemCount = 1;
    page->isLocked = false;
    page->itemLevel = level;
    page->canyeType = data.CanyeType;
    page->xiuwei = RollPair(HoloUtils::GetXiuwei(level));
    page->WuxueType = CanyeWuxueType(data.CanyeType);
    // The table value is a reach for the attack, healing, cleansing and poison pages, but the
    // attribute's own value for types from 10 up, where this cast goes unused.
    const auto range = static_cast<RangeType>(data.CanyeValue);
    const int type = static_cast<int>(data.CanyeType);
    if (type <= 5) {
        page->value1 = data.CanyeValue;
        // Outer and inner damage are two separate rolls from the same grade pair, so they usually
        // differ.
        page->value2 = CanyeDamage(range, level);
        page->value3 = CanyeDamage(range, level);
        page->value4 = RollPair(HoloUtils::GetConsume(level));
    } else if (data.CanyeType == CanyeType::治疗总纲) {
        page->value1 = data.CanyeValue;
        page->value2 = RecoverDamage(range, level);
        page->value3 = RollPair(HoloUtils::GetConsume(level));
        page->value4 = RecoverCd(level);
    } else if (data.CanyeType == CanyeType::净化总纲) {
        page->value1 = data.CanyeValue;
        page->value2 = RollPair(HoloUtils::GetConsume(level));
        page->value3 = RecoverCd(level);
    } else if (data.CanyeType == CanyeType::毒术总纲) {
        page->value1 = data.CanyeValue;
        page->value2 = DuDamage(range, level);
        page->value3 = RollPair(HoloUtils::GetConsume(level));
    } else if (type >= 10) {
        page->value1 = static_cast<int>(data.CanyeAttrType);
        page->value2 = data.CanyeValue;
        // The bounds rise by 10 per grade: grade index 0 rolls from 10 to 20, index 3 from 40 to
        // 50. The two values are rolled separately.
        page->value3 = HoloUtils::Range(10 * i + 10, 10 * i + 20);
        page->value4 = HoloUtils::Range(10 * i + 10, 10 * i + 20);
    }
    return page;
}

// A plain roll between the two ends of the range; the grade plays no part in it, and each call
// gives a new value.
int ItemManager::EquipLevelToValue(std::pair<int, int> range) { return HoloUtils::Range(range.first, range.second); }

// ---------------------------------------------------------------- names

std::string ItemManager::ItemName(int itemId) const {
    auto it = _itemDatas.find(itemId);
    return it == _itemDatas.end() ? "" : it->second->ItemName;
}

namespace {

std::string InLevelColor(Level level, const std::string& text) {
    return "<color=" + ColorManager::Instance().LevelColorHtml(level) + ">" + text + "</color>";
}

}  // namespace

std::string ItemManager::ItemNameWithColor(int itemId) const {
    auto it = _itemDatas.find(itemId);
    if (it == _itemDatas.end()) return "";
    const ItemData& data = *it->second;
    // For kinds that do not stack, the grade belongs to the single bag entry, so a colour from the
    // table could be wrong. The call is logged and gives ""; such entries are named through the
    // overload that takes the Item.
    if (!KindOf(data.Kind()).stacks) {
        engine::Debug::LogError("无法使用该方法");
        return "";
    }
    return InLevelColor(data.ItemLevel, data.ItemName);
}

// Colours by the grade of the bag entry, not of the table. Null gives "", but an entry whose ID is
// not in the table throws through GetItemData.
std::string ItemManager::ItemNameWithColor(const Item* item) const {
    if (!item) return "";
    std::string text = InLevelColor(item->itemLevel, GetItemData(item->itemId).ItemName);
    if (const auto* equip = ItemAs<EquipItem>(item); equip && equip->qianghuaLevel > 0)
        text += ColorManager::Instance().QianghuaLevelColor(" + " + std::to_string(equip->qianghuaLevel),
                                                            equip->qianghuaLevel);
    return text;
}

std::string ItemManager::ItemNameWithColor(const ShopItemData& offer) const {
    // The ID overload may refuse equipment, so a temporary shop piece is named instead, which
    // gives the name the colour of Level1.
    if (IsEquip(offer.ItemId)) {
        auto equip = CreateShopEquip(offer.ItemId);
        return ItemNameWithColor(equip.get());
    }
    return ItemNameWithColor(offer.ItemId);
}

// ---------------------------------------------------------------- descriptions

std::string ItemManager::ItemDesc(int itemId, const std::string& s) const {
    const ItemData& data = GetItemData(itemId);
    return KindOf(data.Kind()).describe(data, s);
}

std::string ItemManager::PillDesc(int itemId, const std::string& s) const {
    const auto* pill = ItemDataAs<PillItemData>(&GetItemData(itemId));
    // Another kind of item or a pill without effects gives "", without even the reach line; an ID
    // that is not in the table still throws.
    if (!pill || pill->Effects.empty()) return "";
    static const char* const kDebuffs[] = {"虚弱", "破甲", "内伤", "破气", "迟缓", "致盲", "缚足",
                                           "中毒", "散功", "晕眩", "封穴", "重伤", "滞气", "迷惑"};
    const auto& colors = ColorManager::Instance();
    std::string text = "范围 " + RangeTypeName(pill->RangeType);
    for (const auto& effect : pill->Effects) {
        const int type = static_cast<int>(effect.EffectType);
        const std::string v = std::to_string(effect.Value);
        std::string line;
        switch (effect.EffectType) {
            case PillEffectType::恢复生命值: line = colors.HpColor("恢复生命 + " + v); break;
            case PillEffectType::恢复内力值: line = colors.MpColor("恢复内力 + " + v); break;
            case PillEffectType::恢复生命值百分比: line = colors.HpColor("恢复生命 + " + v + "%"); break;
            case PillEffectType::恢复内力值百分比: line = colors.MpColor("恢复内力 + " + v + "%"); break;
            case PillEffectType::复活单位: line = colors.HpColor("复活单位"); break;
            case PillEffectType::解除所有异常状态: line = "解除" + colors.HpColor("所有") + "状态"; break;
            default:
                // The list above must follow the effect numbers from 100: 107 takes index 7, 中毒.
                // The upper bound 113 is its last entry, as 解除所有异常状态 has its own case.
                if (type >= 100 && type <= 113) line = "解除" + colors.HpColor(kDebuffs[type - 100]) + "状态";
                break;
        }
        // An effect without text adds no separator either, so no blank line appears.
        if (!line.empty()) text += s + line;
    }
    return text;
}

std::string ItemManager::PeifangDesc(int itemId, const std::string& s) const {
    const auto& recipe = DataAs<PeifangItemData>(itemId);
    std::string text = recipe.Desc;
    // Ingredients are named by ID, so they need to be of a stacking kind to show a name.
    for (const auto& need : recipe.needItems)
        text += s + ItemNameWithColor(need.itemId) + " x " + std::to_string(need.itemCount);
    return text;
}

// While the function is empty, GetCanyeJingyaoText gives "" for buff attributes and the other
// attributes still get their text.
void ItemManager::SetBuffText(BuffTextFn buffText) { _buffText = std::move(buffText); }

// Takes plain integers because a page stores them so: value1 is the attribute type, value2 the
// number inside that type's enum and value3 the strength. IsReborn uses neither of the last two.
std::string ItemManager::GetCanyeJingyaoText(int attrType, int typeValue, int value) const {
    switch (static_cast<CanyeAttrType>(attrType)) {
        case CanyeAttrType::BuffType: return _buffText ? _buffText(static_cast<BuffType>(typeValue), value) : "";
        case CanyeAttrType::PassiveType:
            return PassiveManager::GetEquipPassiveText(Passive{static_cast<PassiveType>(typeValue), value});
        case CanyeAttrType::ReleasePassiveType:
            return PassiveManager::ReleasePassiveText(static_cast<ReleasePassiveType>(typeValue), value);
        case CanyeAttrType::IsReborn: return "可以将濒死单位复活";
        default: return "";
    }
}

std::string ItemManager::CanyeDesc(const CanyeItem& item) const {
    std::string text = ItemDesc(item.itemId, "\n") + "\n" + "所属武学 <color=#85FF79>" + WuxueTypeName(item.WuxueType) +
                       "</color>\n";
    // Worked out for every page but used only in the branches where value1 holds a reach; for
    // types from 10 up, value1 is an attribute type and this text is dropped.
    const std::string range = RangeTypeName(static_cast<RangeType>(item.value1));
    const int type = static_cast<int>(item.canyeType);
    auto line = [&](const std::string& caption, const std::string& value) { text += caption + value + "\n"; };
    if (type <= 5) {
        line("外攻攻击 ", std::to_string(item.value2));
        line("内功攻击 ", std::to_string(item.value3));
        line("消耗内力 ", std::to_string(item.value4));
        line("范围 ", range);
    } else if (item.canyeType == CanyeType::治疗总纲) {
        line("治疗 ", std::to_string(item.value2));
        line("消耗内力 ", std::to_string(item.value3));
        line("范围 ", range);
        line("冷却 ", std::to_string(item.value4));
    } else if (item.canyeType == CanyeType::净化总纲) {
        line("消耗内力 ", std::to_string(item.value2));
        line("范围 ", range);
        line("冷却 ", std::to_string(item.value3));
    } else if (item.canyeType == CanyeType::毒术总纲) {
        line("毒伤害 ", std::to_string(item.value2));
        line("内力消耗 ", std::to_string(item.value3));
        line("范围 ", range);
    } else if (item.canyeType == CanyeType::武学精要 || item.canyeType == CanyeType::治疗精要 ||
               item.canyeType == CanyeType::心法精要) {
        // Shows only value3 of the two rolled strengths.
        text += GetCanyeJingyaoText(item.value1, item.value2, item.value3);
    } else if (item.canyeType == CanyeType::净化精要) {
        if (static_cast<CanyeAttrType>(item.value1) == CanyeAttrType::BuffType)
            text += "解除 " + BuffTypeName(static_cast<BuffType>(item.value2));
    }
    return text;
}

std::string ItemManager::CanyeAttrText(int) const { return "残页属性（临时）"; }

// Shows both ends of the gem's range, since the table entry holds no single value; a gem set in a
// socket has its fixed value in the slot's passive.
std::string ItemManager::BaoshiEffectText(int itemId) const {
    const auto& gem = DataAs<MaterialItemData>(itemId);
    return PassiveTypeName(gem.PassiveType) + "：" + std::to_string(gem.PassiveRange.first) + " ~ " +
           std::to_string(gem.PassiveRange.second);
}

// Worked out from the strengthening level on each call and not stored in the piece. Passives does
// not include these, so a caller who wants the full effect has to add both. Level 0 gives none.
std::vector<Passive> ItemManager::QianghuaPassives(const EquipItem& item) const {
    std::vector<Passive> passives;
    const int level = item.qianghuaLevel;
    if (level <= 0) return passives;
    std::vector<int> types;
    switch (item.equipType) {
        case EquipType::武器: types = {4, 6}; break;
        case EquipType::防具: types = {8, 10}; break;
        case EquipType::护肩: types = {15}; break;
        case EquipType::腰带: types = {0}; break;
        case EquipType::鞋子: types = {19}; break;
        case EquipType::玉佩: types = {2}; break;
        case EquipType::项链: types = {17}; break;
        case EquipType::戒子: types = {12}; break;
    }
    for (int type : types) {
        int sum = 0;
        // Only the fixed passives raise the bonus; random, identified and gem passives of the same
        // type do not count.
        for (const auto& p : item.defaultPassives)
            if (static_cast<int>(p.PassiveType) == type) sum += p.Value;
        // Ten percent of the sum per level, rounded up, but at least the level itself. A sum of 25
        // at level 3 gives 7.5, so 8; a sum of 4 gives 1.2, so 2, which is raised to 3. A piece
        // without the passive still gets the level.
        const int raised = static_cast<int>(std::ceil(static_cast<float>(sum * level * 10) / 100.0f));
        passives.push_back({static_cast<PassiveType>(type), std::max(level, raised)});
    }
    return passives;
}

std::string ItemManager::EquipDesc(const EquipItem& item) const {
    const auto& data = DataAs<EquipItemData>(item.itemId);
    const auto& colors = ColorManager::Instance();
    std::string text = EquipTypeName(item.equipType) + "类装备\n";
    if (!data.Desc.empty()) text += data.Desc + "\n";
    for (const auto& p : item.defaultPassives) text += colors.NormalEquipAttrColor(PassiveManager::GetEquipPassiveText(p)) + "\n";
    for (const auto& p : item.randomPassives) text += colors.RandomEquiptAttrColor(PassiveManager::GetEquipPassiveText(p)) + "\n";
    for (const auto& p : QianghuaPassives(item))
        text += colors.QianghuaEquiptAttrColor(PassiveManager::GetEquipPassiveText(p)) + "\n";
    for (const auto& p : item.identifyPassives)
        text += colors.IdentifyEquiptAttrColor(PassiveManager::GetEquipPassiveText(p)) + "\n";
    for (const auto& slot : item.slots) {
        // A null slot and a slot with gem ID 0 both count as an empty hole and are shown as such.
        if (slot && slot->itemId != 0)
            text += colors.SlotEquipAttrColor(PassiveManager::GetEquipPassiveText(slot->passive)) + "\n";
        else
            text += "<color=#736D6D><孔槽></color>\n";
    }
    if (data.WuxueId > 0 && data.WuxueAddition > 0)
        text += "<color=#FF59F1>提高" + WuxueManager::Instance().WuxueNameWithColor(data.WuxueId) + "伤害" +
                std::to_string(data.WuxueAddition) + "%</color>\n";
    switch (item.identifyType) {
        case IdentifyType::不可鉴定: text += "<color=#F62323>不可鉴定</color>"; break;
        case IdentifyType::未鉴定: text += "<color=" + colors.LevelColorHtml(Level::Level5) + ">未鉴定</color>"; break;
        case IdentifyType::已鉴定: text += "<color=" + colors.LevelColorHtml(Level::Level8) + ">已鉴定</color>"; break;
    }
    return text;
}

// ---------------------------------------------------------------- prices and queries

int ItemManager::SellPrice(ItemType type) {
    // Tested first because KindOf throws for a value outside ItemType; such a value gets the price
    // 5.
    return IsEnumValue<ItemType>(static_cast<int>(type)) ? KindOf(type).sellPrice : 5;
}

int ItemManager::SellPrice(const Item& item) const {
    const ItemData& data = GetItemData(item.itemId);
    // A table price of 0 means no price of its own, so the kind's price is used. With a base of
    // 30, 4 pieces and grade index 2, the price is 30 * 4 * 3 = 360.
    const long long base = data.SellPrice != 0 ? data.SellPrice : SellPrice(data.Kind());
    // Worked out in 64 bits: a large stack must not wrap round to a negative price.
    const long long price = base * item.itemCount * (LevelIndex(item.itemLevel) + 1);
    return static_cast<int>(std::clamp<long long>(price, 0, Param::ResourceMax));
}

// An unknown ID gives false and does not throw, so any number may be asked about; GetItemType
// throws in that case.
bool ItemManager::IsEquip(int itemId) const {
    auto it = _itemDatas.find(itemId);
    return it != _itemDatas.end() && it->second->Kind() == ItemType::装备;
}

bool ItemManager::IsCanye(int itemId) const {
    auto it = _itemDatas.find(itemId);
    return it != _itemDatas.end() && it->second->Kind() == ItemType::残页;
}

ItemType ItemManager::GetItemType(int itemId) const { return GetItemData(itemId).Kind(); }

CanyeAttrType ItemManager::GetCanyeAttrType(int canyeItemId) const {
    return DataAs<CanyeItemData>(canyeItemId).CanyeAttrType;
}

EquipPassiveRange ItemManager::BaoshiPassiveRange(int itemId) const {
    const auto& gem = DataAs<MaterialItemData>(itemId);
    EquipPassiveRange range;
    range.PassiveType = gem.PassiveType;
    range.valueRange = gem.PassiveRange;
    return range;
}

// An unknown ID or an item that is not equipment counts as bare hands, 拳. The overload for a bag
// entry answers 无 for null instead, so the two cannot be exchanged freely.
WuqiType ItemManager::GetWuqiType(int itemId) const {
    auto it = _itemDatas.find(itemId);
    if (it == _itemDatas.end()) return WuqiType::拳;
    const auto* equip = ItemDataAs<EquipItemData>(it->second.get());
    return equip ? equip->WuqiType : WuqiType::拳;
}

WuqiType ItemManager::GetWuqiType(const EquipItem* item) { return item ? item->WuqiType : WuqiType::无; }

// Equipment that is not a weapon and has 无 also ends in the default, so this gives 拳掌 wherever no
// other weapon type applies.
WuxueType ItemManager::GetWuxueType(int itemId) const {
    switch (GetWuqiType(itemId)) {
        case WuqiType::剑: return WuxueType::剑术;
        case WuqiType::刀: return WuxueType::刀法;
        case WuqiType::棍: return WuxueType::棍法;
        case WuqiType::暗器: return WuxueType::暗器;
        case WuqiType::奇门: return WuxueType::奇门;
        default: return WuxueType::拳掌;
    }
}

// The steps include their upper ends: 4 gives 青灵果, 5 to 7 紫灵果, 8 to 10 金灵果, and from 11 on 玄灵果.
int ItemManager::ZhihuiGuoItemId(int wuxing) {
    if (wuxing < 5) return ItemIds::青灵果;
    if (wuxing <= 7) return ItemIds::紫灵果;
    if (wuxing <= 10) return ItemIds::金灵果;
    return ItemIds::玄灵果;
}

bool ItemManager::PillAbleReborn(int pillId) const {
    for (const auto& effect : PillEffects(pillId))
        if (effect.EffectType == PillEffectType::复活单位) return true;
    return false;
}

const std::vector<PillEffect>& ItemManager::PillEffects(int pillId) const {
    // Static because a reference is returned: an item that is not a pill needs an empty list that
    // outlives the call.
    static const std::vector<PillEffect> kNone;
    const auto* pill = ItemDataAs<PillItemData>(&GetItemData(pillId));
    return pill ? pill->Effects : kNone;
}

std::vector<BuffType> ItemManager::PurifyBuffTypes(int pillId) const {
    std::vector<BuffType> types;
    // Effect numbers from 100 up are cast to BuffType unchanged, so the two enums must keep the
    // same numbers for the same state. 解除所有异常状态 is passed on as its own number and not expanded
    // into the single states; recovery and revival effects are left out.
    for (const auto& effect : PillEffects(pillId))
        if (static_cast<int>(effect.EffectType) >= 100) types.push_back(static_cast<BuffType>(effect.EffectType));
    return types;
}

RangeType ItemManager::PillRangeType(int pillId) const {
    const auto* pill = ItemDataAs<PillItemData>(&GetItemData(pillId));
    return pill ? pill->RangeType : RangeType::单点;
}

// Lists the stored passives in the order fixed, random, identified, gems. Equal types stay
// separate entries, so a caller who needs a total has to add them up. A null piece gives an empty
// list.
std::vector<Passive> ItemManager::Passives(const EquipItem* item) const {
    std::vector<Passive> passives;
    if (!item) return passives;
    passives.insert(passives.end(), item->defaultPassives.begin(), item->defaultPassives.end());
    passives.insert(passives.end(), item->randomPassives.begin(), item->randomPassives.end());
    passives.insert(passives.end(), item->identifyPassives.begin(), item->identifyPassives.end());
    for (const auto& slot : item->slots)
        if (slot && slot->itemId > 0) passives.push_back(slot->passive);
    return passives;
}
