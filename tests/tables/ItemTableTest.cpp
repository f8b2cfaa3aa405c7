/*
 * Checks the item catalogue from table text to finished item: which rows of the Item table are
 * read, skipped or refused, how items are rolled from them, and which names, descriptions and
 * prices come out. The fixture loads the catalogue through the ItemManager singleton before each
 * test; a test that needs other rows puts in its own table text and calls Init again. Where chance
 * is involved, Script lays down the numbers that the next calls draw, so it must run before the
 * item is made and list them in rolling order. FaultsOf collects the errors of a failed load.
 */
#include <gtest/gtest.h>

#include "core/ColorManager.h"
#include "core/Param.h"
#include "engine/Log.h"
#include "model/PassiveManager.h"
#include "model/RoleData.h"
#include "model/WuxueManager.h"
#include "tests/tables/TablesFixture.h"

namespace {

// The catalogue lives in a singleton, so rows loaded by one test would still be there for the
// next. Loading again in the set-up gives each test the same rows to start from.
class ItemTable : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        ItemManager::Instance().Init();
    }
    ItemManager& Items() { return ItemManager::Instance(); }
    // Builds the expected markup from the same ColorManager that holds the grade colours, so a
    // changed palette does not break the tests; the tag layout itself is written out here and is
    // checked.
    static std::string Color(Level level, const std::string& text) {
        return "<color=" + ColorManager::Instance().LevelColorHtml(level) + ">" + text + "</color>";
    }
    // Takes the wording of a passive from PassiveManager, so the description tests check which
    // passives appear, in which order and colour, but not how a single passive is phrased.
    static std::string PassiveText(PassiveType type, int value) {
        return PassiveManager::GetEquipPassiveText(Passive{type, value});
    }
};

// ------------------------------------------------------------------ grammar and skip rules

TEST_F(ItemTable, ReadsEveryKindOfRow) {
    // The cast to a reference is a check of its own: if the row had been built as another item
    // kind, it would throw std::bad_cast and fail the test.
    const auto& weapon = dynamic_cast<const EquipItemData&>(Items().GetItemData(10001));
    EXPECT_EQ(weapon.ItemName, "青锋剑");
    EXPECT_EQ(weapon.ItemLevel, Level::Level3);
    EXPECT_EQ(weapon.SellPrice, 50);
    EXPECT_EQ(weapon.equipType, EquipType::武器);
    EXPECT_EQ(weapon.WuqiType, WuqiType::剑);
    // ASSERT rather than EXPECT before an index: going on with a shorter list would read past its
    // end, while ASSERT leaves the test at once.
    ASSERT_EQ(weapon.EquipFixPassiveRanges.size(), 1u);
    EXPECT_EQ(weapon.EquipFixPassiveRanges[0].PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(weapon.EquipFixPassiveRanges[0].valueRange, std::make_pair(20, 30));
    ASSERT_EQ(weapon.EquipRandomPassiveRanges.size(), 2u);
    EXPECT_EQ(weapon.EquipRandomPassiveRanges[1].PassiveType, PassiveType::增加命中);
    // Both ranges are minimum and maximum of a count, ends included: one to two random passives,
    // and none to two sockets. The rolls in NewEquipmentRollsInOrder stay within them.
    EXPECT_EQ(weapon.RandomPassiveRange, std::make_pair(1, 2));
    EXPECT_EQ(weapon.SlotRange, std::make_pair(0, 2));
    EXPECT_EQ(weapon.WuxueId, 5001);
    EXPECT_EQ(weapon.WuxueAddition, 15);

    const auto& armour = dynamic_cast<const EquipItemData&>(Items().GetItemData(10002));
    // A random list may be filled while its count range is 0 to 0. The reverse, a count that can
    // reach 1 with an empty list, is refused as a fault in the malformed rows below.
    EXPECT_EQ(armour.EquipFixPassiveRanges.size(), 1u);
    EXPECT_EQ(armour.EquipRandomPassiveRanges.size(), 1u);
    EXPECT_EQ(armour.RandomPassiveRange, std::make_pair(0, 0));
    const auto& shoulder = dynamic_cast<const EquipItemData&>(Items().GetItemData(10003));
    EXPECT_TRUE(shoulder.EquipFixPassiveRanges.empty());
    EXPECT_EQ(shoulder.EquipRandomPassiveRanges.size(), 1u);
    EXPECT_TRUE(shoulder.NetWorked);

    const auto& pill = dynamic_cast<const PillItemData&>(Items().GetItemData(20010));
    EXPECT_EQ(pill.RangeType, RangeType::单点);
    ASSERT_EQ(pill.Effects.size(), 2u);
    EXPECT_EQ(pill.Effects[1].EffectType, PillEffectType::解除中毒状态);
    // A pill without effects is a valid row. It still has a reach, but PillAndRecipeTexts expects
    // an empty description for it.
    const auto& water = dynamic_cast<const PillItemData&>(Items().GetItemData(20012));
    EXPECT_EQ(water.RangeType, RangeType::单点);
    EXPECT_TRUE(water.Effects.empty());

    const auto& gem = dynamic_cast<const MaterialItemData&>(Items().GetItemData(20024));
    EXPECT_EQ(gem.PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(gem.PassiveRange, std::make_pair(5, 9));
    const auto& miji = dynamic_cast<const MijiItemData&>(Items().GetItemData(20025));
    EXPECT_EQ(miji.wuxueId, 5001);
    EXPECT_EQ(miji.mijiType, MijiType::招式);
    const auto& page = dynamic_cast<const CanyeItemData&>(Items().GetItemData(20028));
    EXPECT_EQ(page.CanyeType, CanyeType::武学精要);
    EXPECT_EQ(page.CanyeAttrType, CanyeAttrType::PassiveType);
    // What this number means depends on CanyeAttrType. Here it is the number of a passive:
    // RemnantPageText shows 4 as 增加外攻攻击.
    EXPECT_EQ(page.CanyeValue, 4);
    const auto& recipe = dynamic_cast<const PeifangItemData&>(Items().GetItemData(20030));
    EXPECT_EQ(recipe.makeItemId, 10001);
    ASSERT_EQ(recipe.needItems.size(), 2u);
    EXPECT_EQ(recipe.needItems[0].itemId, 20001);
    EXPECT_EQ(recipe.needItems[0].itemCount, 2);
    EXPECT_EQ(recipe.needJinqian, 300);
    EXPECT_EQ(recipe.PriceType, PriceType::银两);
}

TEST_F(ItemTable, RowsOfUnknownTypeAreSkipped) {
    EXPECT_FALSE(Items().ItemDatas().count(30001));
    EXPECT_FALSE(Items().ItemDatas().count(30002));
    // Creating an item from a skipped ID gives a null pointer and its name is an empty string, so
    // neither of these two calls throws. GetItemType, by contrast, throws for an ID that is not in
    // the catalogue.
    EXPECT_EQ(Items().CreateNewItem(30001, 1), nullptr);
    EXPECT_EQ(Items().ItemName(30001), "");
    // Even a garbage parameter cell is not read for such a row.
    Table("Item", std::string(kItemHeader) + "1,a,,9,7,0,0,zz#\n2,b,,0,2,0,0,\n");
    ItemManager::Instance().Init();
    // Row 1 has the unknown type 7 and also grade 9, outside 0-8, yet the load passes: the type
    // decides about skipping before the grade or the parameter cell can raise a fault. Row 2 is
    // the one item left.
    EXPECT_EQ(Items().ItemDatas().size(), 1u);
}

// One broken row and the single fault it must raise. The column counts from 0, while ToString
// prints it from 1, so column 0 here reads as "column 1 (ItemId)" in a message.
struct BadItemRow {
    const char* row;
    int column;
    const char* message;
};

TEST_F(ItemTable, MalformedRowsStopTheLoadWithTheirPlace) {
    // The fifth cell picks the grammar of the last one: 0 equipment, 1 pill, 3 gem, 4 manual, 5
    // remnant page, 6 recipe. Each row breaks one rule only. In "0#0#4$1$2##0@0#0@0#0", for
    // example, every field is sound but there are seven of them instead of eight.
    const BadItemRow cases[] = {
        {"1,a,,0,2,0,0", 7, "expected at least 8 cells (parameter cell), found 7"},
        {"x,a,,0,2,0,0,", 0, "expected an integer item ID, found \"x\""},
        {"1,a,,9,2,0,0,", 3, "expected a grade 0-8, found 9"},
        {"1,a,,0,2,0,zero,", 6, "expected an integer sale price, found \"zero\""},
        {"1,a,,0,0,0,0,0#0#4$1$2##0@0#0@0#0", 7, "expected 8 '#'-fields in an equipment cell, found 7"},
        {"1,a,,0,0,0,0,0#0#4$1##0@0#0@0#0#0", 7, "expected 3 '$'-fields in an entry of the fixed passive list, found 2"},
        {"1,a,,0,0,0,0,0#0#4$5$2##0@0#0@0#0#0", 7, "expected minimum <= maximum in the fixed passive list, found 4$5$2"},
        {"1,a,,0,0,0,0,0#0#4$1$2##0@1#0@0#0#0", 7,
         "random passive count can reach 1 but the random passive list is empty"},
        {"1,a,,0,0,0,0,0#0#4$1$2##2#0@0#0#0", 7, "expected 2 '@'-fields in the random passive count, found 1"},
        {"1,a,,0,1,0,0,0", 7, "expected 2 '#'-fields in a pill cell, found 1"},
        {"1,a,,0,1,0,0,0#0$", 7, "expected an integer effect value, found \"\""},
        {"1,a,,0,1,0,0,0#5$10", 7, "expected a pill effect kind 0-4 or 100-114, found 5"},
        {"1,a,,0,1,0,0,0#115$10", 7, "expected a pill effect kind 0-4 or 100-114, found 115"},
        {"1,a,,0,3,0,0,4#5", 7, "expected 3 '#'-fields in a gem cell, found 2"},
        {"1,a,,0,4,0,0,", 7, "expected an integer art ID, found \"\""},
        {"1,a,,0,5,0,0,0#0#7", 7, "expected a reach 0-4, found 7"},
        {"1,a,,0,5,0,0,10#6#0", 7, "expected an attribute kind 0-5, found 6"},
        {"1,a,,0,5,0,0,12#2#55", 7, "expected a buff kind as the page value, found 55"},
        {"1,a,,0,6,0,0,3#2#3$1#10#0", 7, "expected a recipe kind 0-2, found 3"},
        {"1,a,,0,6,0,0,0#2##10#0", 7, "expected at least one ingredient in a recipe cell"},
        {"1,a,,0,6,0,0,0#2#3$1#10#5", 7, "expected a price kind 0-3, found 5"},
    };
    for (const auto& c : cases) {
        Table("Item", std::string(kItemHeader) + "2,ok,,0,2,0,0,\n" + c.row + "\n");
        const auto errors = FaultsOf([] { ItemManager::Instance().Init(); });
        // The row is printed on failure because all cases share these lines; without it a failed
        // check would not tell which case it belongs to.
        ASSERT_EQ(errors.size(), 1u) << c.row;
        EXPECT_EQ(errors[0].table, "Item");
        EXPECT_EQ(errors[0].line, 3) << c.row;
        EXPECT_EQ(errors[0].column, c.column) << c.row;
        EXPECT_EQ(errors[0].message, c.message) << c.row;
    }
}

TEST_F(ItemTable, EveryFaultIsReportedAndTheOldCatalogueStays) {
    // The empty line is skipped as a row but still counted as a line: header 1, first row 2,
    // repeated ID 3, empty 4, "q" 5. Places in messages therefore match what an editor shows.
    Table("Item", std::string(kItemHeader) + "1,a,,0,2,0,0,\n1,dup,,0,2,0,0,\n\nq,b,,0,2,0,0,\n");
    const auto errors = FaultsOf([] { ItemManager::Instance().Init(); });
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "Item line 3, column 1 (ItemId): item ID 1 occurs twice");
    EXPECT_EQ(errors[1].ToString(), "Item line 5, column 1 (ItemId): expected an integer item ID, found \"q\"");
    // A load with faults replaces nothing. ID 10001 from the set-up is still there, and ID 1 is
    // absent although its first row was sound, so no half-read catalogue can be seen.
    EXPECT_TRUE(Items().ItemDatas().count(10001));
    EXPECT_FALSE(Items().ItemDatas().count(1));
}

TEST_F(ItemTable, MissingTableIsAnError) {
    // An empty optional stands for a resource that cannot be found, which differs from a table
    // with no text. The fault has no line or column, so its text goes straight from the table name
    // to the message.
    HoloUtils::SetTextLoader([](const std::string&) { return std::nullopt; });
    const auto errors = FaultsOf([] { ItemManager::Instance().Init(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "Item: resource \"Datas/Csv/Item\" not found");
}

// ------------------------------------------------------------------ factory

TEST_F(ItemTable, NewEquipmentRollsInOrder) {
    // identify roll, fixed value, random count, two picks with values, socket count.
    auto source = Script({30, 25, 2, 1, 2, 1, 3, 2});
    // The script in use: 30 leaves the piece 未鉴定, 25 is the fixed value out of 20 .. 30, 2 is the
    // random count, then index 1 with value 2, index 1 with value 3, and finally 2 sockets.
    auto equip = Items().CreateNewEquip(10001);
    // Nothing may be left in the script. A roll that was dropped would leave a number over and
    // shift the meaning of those after it.
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(equip->itemId, 10001);
    EXPECT_EQ(equip->itemLevel, Level::Level3);
    EXPECT_EQ(equip->itemCount, 1);
    EXPECT_EQ(equip->identifyType, IdentifyType::未鉴定);
    EXPECT_EQ(equip->WuqiType, WuqiType::剑);
    ASSERT_EQ(equip->defaultPassives.size(), 1u);
    EXPECT_EQ(equip->defaultPassives[0].Value, 25);
    ASSERT_EQ(equip->randomPassives.size(), 2u);
    EXPECT_EQ(equip->randomPassives[0].PassiveType, PassiveType::增加命中);
    EXPECT_EQ(equip->randomPassives[0].Value, 2);
    // Index 1 was drawn twice and both results stay, so picks are made with replacement and a
    // piece can carry the same passive more than once.
    EXPECT_EQ(equip->randomPassives[1].PassiveType, PassiveType::增加命中);
    EXPECT_EQ(equip->randomPassives[1].Value, 3);
    ASSERT_EQ(equip->slots.size(), 2u);
    // A fresh socket is a null pointer, so code that walks the slots must test each one before
    // using it.
    EXPECT_EQ(equip->slots[0], nullptr);
    EXPECT_TRUE(equip->identifyPassives.empty());
    EXPECT_EQ(equip->qianghuaLevel, 0);
}

TEST_F(ItemTable, EquipmentWithZeroCountsHasNoRandomPassivesOrSockets) {
    Script({31, 4, 0, 0});
    auto equip = Items().CreateNewEquip(10002);
    // 31 is the first roll on the other side: 30 in the test before gave 未鉴定, 31 gives 不可鉴定.
    EXPECT_EQ(equip->identifyType, IdentifyType::不可鉴定);
    EXPECT_EQ(equip->defaultPassives.size(), 1u);
    EXPECT_TRUE(equip->randomPassives.empty());
    EXPECT_TRUE(equip->slots.empty());
}

TEST_F(ItemTable, IdentificationDrawsFromTheRandomList) {
    Script({0, 4, 0, 3});
    const auto& data = dynamic_cast<const EquipItemData&>(Items().GetItemData(10003));
    // The caller sets the number of passives, so no count is rolled. The script holds two pairs of
    // index and value, 0 with 4 and 0 with 3; index 0 is the one choice, since this item's random
    // list has a single entry.
    auto passives = Items().CreateEquipIdentifyPassive(data, 2);
    ASSERT_EQ(passives.size(), 2u);
    EXPECT_EQ(passives[0].PassiveType, PassiveType::增加暴击防御);
    EXPECT_EQ(passives[0].Value, 4);
    EXPECT_EQ(passives[1].Value, 3);
}

TEST_F(ItemTable, NewItemsByKind) {
    auto pills = Items().CreateNewItem(20010, 5);
    ASSERT_NE(dynamic_cast<PillItem*>(pills.get()), nullptr);
    // Pills stack, so the requested count is kept. Equipment and remnant pages further down are
    // asked for five and come out as one, because each piece carries rolls of its own.
    EXPECT_EQ(pills->itemCount, 5);
    EXPECT_EQ(pills->itemLevel, Level::Level4);
    EXPECT_FALSE(pills->isLocked);

    auto manual = std::dynamic_pointer_cast<MijiItem>(Items().CreateNewItem(20025, 2));
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->wuxueId, 5001);
    EXPECT_EQ(manual->itemCount, 2);
    auto recipe = std::dynamic_pointer_cast<PeifangItem>(Items().CreateNewItem(20030, 1));
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->peifangType, PeifangType::蓝图);
    auto prop = std::dynamic_pointer_cast<PropItem>(Items().CreateNewItem(20001, 3));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->useLevel, 0);
    EXPECT_NE(std::dynamic_pointer_cast<MaterialItem>(Items().CreateNewItem(20024, 3)), nullptr);

    // The numbers are 100 for the identify roll, 4 for the fixed value, then a random count and a
    // socket count of 0.
    Script({100, 4, 0, 0});
    auto equip = Items().CreateNewItem(10002, 5);
    ASSERT_NE(dynamic_cast<EquipItem*>(equip.get()), nullptr);
    EXPECT_EQ(equip->itemCount, 1);
    // Cultivation 100, two damage values 20 and 30, and an MP cost of 40; CreateNewItem goes
    // through the same page rolls that RemnantPageRolls checks one by one.
    Script({100, 20, 30, 40});
    auto page = Items().CreateNewItem(20026, 5);
    ASSERT_NE(dynamic_cast<CanyeItem*>(page.get()), nullptr);
    EXPECT_EQ(page->itemCount, 1);
    EXPECT_EQ(page->itemLevel, Level::Level1);
}

TEST_F(ItemTable, ShopEquipmentTakesTheMiddleOfEachFixedRange) {
    Table("Item", std::string(kItemHeader) + "1,a,,5,0,0,0,0#1#4$3$5@6$3$4#0$1$2#1@1#1@1#0#0\n");
    ItemManager::Instance().Init();
    // No script is set here, as a shop piece is worked out without rolls. The row has grade 5 and
    // demands exactly one random passive and one socket, yet the piece is Level1 and has neither.
    auto equip = Items().CreateShopEquip(1);
    EXPECT_EQ(equip->itemLevel, Level::Level1);
    EXPECT_EQ(equip->identifyType, IdentifyType::不可鉴定);
    ASSERT_EQ(equip->defaultPassives.size(), 2u);
    EXPECT_EQ(equip->defaultPassives[0].Value, 4);
    // The middle is rounded down: 3 to 5 gives 4, and 3 to 4 gives 3.5, which becomes 3.
    EXPECT_EQ(equip->defaultPassives[1].Value, 3);
    EXPECT_TRUE(equip->randomPassives.empty());
    EXPECT_TRUE(equip->slots.empty());
}

TEST_F(ItemTable, EnemyEquipmentKeepsLevelAndFilledSocketsInOrder) {
    Table("Item", std::string(kItemHeader) + "1,w,,0,0,0,0,0#1#4$10$20##0@0#0@0#0#0\n" +
                      "7,a,,0,3,0,0,4#5#9\n8,b,,0,3,0,0,12#2#4\n");
    ItemManager::Instance().Init();
    EnemyEquipData data;
    data.ItemId = 1;
    data.QianghuaLevel = 4;
    // Only the second and fifth gem places are filled. The gaps are closed up, so gem 7 lands in
    // slot 0 and gem 8 in slot 1, and the unused places leave no empty sockets behind.
    data.BaoshiId2 = 7;
    data.BaoshiId5 = 8;
    auto equip = Items().EnemyEquipDataToEquipItem(&data);
    EXPECT_EQ(equip->qianghuaLevel, 4);
    // The row allows 0 to 0 sockets, but the gems of the enemy data decide: two gems make two
    // sockets.
    ASSERT_EQ(equip->slots.size(), 2u);
    EXPECT_EQ(equip->slots[0]->itemId, 7);
    // Gems of an enemy are not rolled but take the middle of their range: 5 to 9 gives 7, and 2 to
    // 4 gives 3 for the second gem.
    EXPECT_EQ(equip->slots[0]->passive.Value, 7);
    EXPECT_EQ(equip->slots[1]->itemId, 8);
    EXPECT_EQ(equip->slots[1]->passive.PassiveType, PassiveType::增加命中);
    EXPECT_EQ(equip->slots[1]->passive.Value, 3);
    EXPECT_EQ(Items().EnemyEquipDataToEquipItem(nullptr), nullptr);
}

TEST_F(ItemTable, RemnantPageRolls) {
    // Level1 poison outline, single cell: poison damage in 10 .. 20.
    Script({150, 10, 20});
    // The first number, 150, becomes xiuwei; the next two are the lower and upper damage. A poison
    // page leaves value4 at 0.
    auto poison = Items().CreateNewCanye(20027, Level::Level1);
    EXPECT_EQ(poison->WuxueType, WuxueType::毒术);
    EXPECT_EQ(poison->xiuwei, 150);
    EXPECT_EQ(poison->value1, static_cast<int>(RangeType::单点));
    EXPECT_EQ(poison->value2, 10);
    EXPECT_EQ(poison->value3, 20);
    EXPECT_EQ(poison->value4, 0);
    // 9 lies just below the 10 .. 20 range and must end in a GameError rather than in a page with
    // a value that is out of range.
    Script({150, 9});
    EXPECT_THROW(Items().CreateNewCanye(20027, Level::Level1), GameError);

    // Level9 heal outline over a row: ceil(0.75 * roll); cooldown 4 comes up from picks 8-16.
    Script({10000, 1001, 1000, 8});
    auto heal = Items().CreateNewCanye(20029, Level::Level9);
    EXPECT_EQ(heal->itemLevel, Level::Level9);
    EXPECT_EQ(heal->WuxueType, WuxueType::医术);
    EXPECT_EQ(heal->value1, static_cast<int>(RangeType::行));
    // 0.75 x 1001 is 750.75, rounded up to 751. The factor applies to this value alone: the 1000
    // drawn next arrives in value3 unchanged.
    EXPECT_EQ(heal->value2, 751);
    EXPECT_EQ(heal->value3, 1000);
    EXPECT_EQ(heal->value4, 4);
    // The ends of the cooldown picks: 0 gives 3 and 7 gives 10, the climbing part, while 16 gives
    // 4 just as pick 8 did above.
    for (auto [pick, cd] : {std::pair{0, 3}, std::pair{7, 10}, std::pair{16, 4}}) {
        Script({10000, 1000, 1000, pick});
        EXPECT_EQ(Items().CreateNewCanye(20029, Level::Level9)->value4, cd) << pick;
    }

    // Level9 essential: type values from the table, two rolls in 90 .. 100, a random weapon school.
    Script({10000, 5, 90, 100});
    // An essential draws its school, so one more number comes before the two values: 5 selects 暗器.
    // The outlines in this test have no such draw, as their school comes with the item.
    auto essential = Items().CreateNewCanye(20028, Level::Level9);
    EXPECT_EQ(essential->WuxueType, WuxueType::暗器);
    EXPECT_EQ(essential->value1, static_cast<int>(CanyeAttrType::PassiveType));
    // This 4 is not rolled; it is the CanyeValue that ReadsEveryKindOfRow finds in the row of item
    // 20028.
    EXPECT_EQ(essential->value2, 4);
    EXPECT_EQ(essential->value3, 90);
    EXPECT_EQ(essential->value4, 100);
    Script({10000, 5, 89});
    EXPECT_THROW(Items().CreateNewCanye(20028, Level::Level9), GameError);

    // Weapon outline: two damage rolls and the MP cost.
    Script({100, 30, 40, 50});
    auto fist = Items().CreateNewCanye(20026, Level::Level1);
    EXPECT_EQ(fist->WuxueType, WuxueType::拳掌);
    EXPECT_EQ(fist->value2, 30);
    EXPECT_EQ(fist->value3, 40);
    EXPECT_EQ(fist->value4, 50);
}

// ------------------------------------------------------------------ texts, prices, queries

TEST_F(ItemTable, SellPrices) {
    auto pills = Items().CreateNewItem(20010, 3);
    // 120 for three pills, so 40 apiece; the overflow cases below build on that number.
    EXPECT_EQ(Items().SellPrice(*pills), 120);
    Script({100, 20, 1, 1, 1, 0});
    auto sword = Items().CreateNewEquip(10001);
    sword->itemLevel = Level::Level1;
    // The grade of the piece itself counts, not that of its row: the base price 50 stays 50 at
    // Level1 and becomes 450, nine times as much, at Level9.
    EXPECT_EQ(Items().SellPrice(*sword), 50);
    sword->itemLevel = Level::Level9;
    EXPECT_EQ(Items().SellPrice(*sword), 450);
    EXPECT_EQ(ItemManager::SellPrice(ItemType::装备), 20);
    EXPECT_EQ(ItemManager::SellPrice(ItemType::配方), 5);
    // A type outside the enumeration falls back to 5 instead of throwing.
    EXPECT_EQ(ItemManager::SellPrice(static_cast<ItemType>(9)), 5);
    // Past 32 bits the price stays at the currency cap instead of wrapping; it never goes below 0.
    for (const auto& [count, price] : std::vector<std::pair<int, int>>{
             {300000000, Param::ResourceMax}, {2147483647, Param::ResourceMax}, {-5, 0}}) {
        // 300000000 x 40 is 12000000000, far past the 32-bit limit, so the product has to be
        // formed in a wider type before it is capped. A count of -5 would give -200 and is raised
        // to 0.
        pills->itemCount = count;
        EXPECT_EQ(Items().SellPrice(*pills), price) << count;
    }
}

TEST_F(ItemTable, NamesInTheirGradeColour) {
    std::vector<std::string> log;
    engine::Debug::SetSink([&log](engine::LogLevel, const std::string& line) { log.push_back(line); });
    EXPECT_EQ(Items().ItemNameWithColor(20010), Color(Level::Level4, "回春丹"));
    EXPECT_EQ(Items().ItemNameWithColor(99999), "");
    // An unknown ID gives an empty name without a log line. Equipment and pages also give an empty
    // name, but with a warning, because their colour depends on the single piece and an ID is not
    // enough.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Items().ItemNameWithColor(10001), "");
    EXPECT_EQ(Items().ItemNameWithColor(20026), "");
    // The sink holds a reference to the local log, so it has to be removed before the test ends;
    // otherwise a later log line would write into a destroyed vector.
    engine::Debug::SetSink(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"无法使用该方法", "无法使用该方法"}));
    EXPECT_EQ(Items().ItemName(10001), "青锋剑");

    auto sword = Items().CreateShopEquip(10001);
    // Level1 is the grade of the shop piece; its row says Level3. The strengthening mark below is
    // a coloured part of its own, put after the closed name tag.
    EXPECT_EQ(Items().ItemNameWithColor(sword.get()), Color(Level::Level1, "青锋剑"));
    sword->qianghuaLevel = 3;
    EXPECT_EQ(Items().ItemNameWithColor(sword.get()),
              Color(Level::Level1, "青锋剑") + ColorManager::Instance().QianghuaLevelColor(" + 3", 3));
    // The cast picks the pointer overload; a bare nullptr would not say which one is meant.
    EXPECT_EQ(Items().ItemNameWithColor(static_cast<const Item*>(nullptr)), "");

    ShopItemData offer;
    offer.ItemId = 10001;
    // An offer of equipment is coloured Level1, like the piece that CreateShopEquip makes, while
    // other goods keep the grade of their row.
    EXPECT_EQ(Items().ItemNameWithColor(offer), Color(Level::Level1, "青锋剑"));
    offer.ItemId = 20010;
    EXPECT_EQ(Items().ItemNameWithColor(offer), Color(Level::Level4, "回春丹"));
}

TEST_F(ItemTable, PillAndRecipeTexts) {
    const auto& colors = ColorManager::Instance();
    EXPECT_EQ(Items().ItemDesc(20010, "\n"),
              "范围 单点\n" + colors.HpColor("恢复生命 + 100") + "\n解除" + colors.HpColor("中毒") + "状态");
    // The second argument goes between the lines, which a separator other than a line break makes
    // visible.
    EXPECT_EQ(Items().PillDesc(20011, "|"), "范围 全部|" + colors.HpColor("复活单位"));
    // With no effects even the reach line is dropped, so the text is empty rather than half
    // filled. An item that is not a pill gives the same empty text.
    EXPECT_EQ(Items().PillDesc(20012, "\n"), "");
    EXPECT_EQ(Items().PillDesc(20001, "\n"), "");
    EXPECT_EQ(Items().ItemDesc(20030, "\n"),
              "锻造图谱。\n" + Color(Level::Level1, "强化石") + " x 2\n" + Color(Level::Level3, "赤玉") + " x 1");
    EXPECT_EQ(Items().ItemDesc(20001, "\n"), "强化装备所用。");
    EXPECT_EQ(Items().BaoshiEffectText(20024), "增加外攻攻击：5 ~ 9");
    EXPECT_EQ(Items().CanyeAttrText(20026), "残页属性（临时）");
}

TEST_F(ItemTable, StrengtheningBonus) {
    EquipItem weapon;
    weapon.equipType = EquipType::武器;
    weapon.defaultPassives = {{PassiveType::增加外攻攻击, 25}};
    weapon.qianghuaLevel = 3;
    auto bonus = Items().QianghuaPassives(weapon);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].PassiveType, PassiveType::增加外攻攻击);
    // 8 fits a tenth of 25 for each of three levels, 7.5, brought up to a whole number. The inner
    // attack has no fixed passive to build on and still gains 3, one for each level.
    EXPECT_EQ(bonus[0].Value, 8);
    EXPECT_EQ(bonus[1].PassiveType, PassiveType::增加内攻攻击);
    EXPECT_EQ(bonus[1].Value, 3);

    EquipItem necklace;
    necklace.equipType = EquipType::项链;
    necklace.defaultPassives = {{PassiveType::增加闪避, 40}};
    necklace.randomPassives = {{PassiveType::增加闪避, 400}};
    necklace.qianghuaLevel = 2;
    bonus = Items().QianghuaPassives(necklace);
    ASSERT_EQ(bonus.size(), 1u);
    // A tenth of 40 over two levels is 8. The random 400 of the same kind does not count, or the
    // bonus would be 88.
    EXPECT_EQ(bonus[0].Value, 8);
    necklace.qianghuaLevel = 0;
    EXPECT_TRUE(Items().QianghuaPassives(necklace).empty());
}

TEST_F(ItemTable, PassivesOfAnEquippedPiece) {
    EquipItem piece;
    piece.defaultPassives = {{PassiveType::增加生命值, 1}};
    piece.randomPassives = {{PassiveType::增加内力值, 2}};
    piece.identifyPassives = {{PassiveType::增加命中, 3}};
    // An empty socket in front of the gem: it must be passed over without being followed and
    // without leaving a gap in the result.
    piece.slots.push_back(nullptr);
    auto gem = std::make_shared<Slot>();
    gem->itemId = 20024;
    gem->passive = {PassiveType::增加外攻攻击, 4};
    piece.slots.push_back(gem);
    piece.qianghuaLevel = 5;
    auto passives = Items().Passives(&piece);
    // Four entries, although the strengthening level is 5: that bonus is not part of this list, so
    // callers need QianghuaPassives for it.
    ASSERT_EQ(passives.size(), 4u);
    // The values 1 to 4 were handed out in the expected order, so this one loop checks it: fixed,
    // random, identified, gem.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(passives[static_cast<std::size_t>(i)].Value, i + 1);
    EXPECT_TRUE(Items().Passives(nullptr).empty());
}

TEST_F(ItemTable, EquipmentDescription) {
    const auto& colors = ColorManager::Instance();
    EquipItem piece;
    piece.itemId = 10002;
    piece.equipType = EquipType::防具;
    piece.defaultPassives = {{PassiveType::增加外攻防御, 4}};
    piece.randomPassives = {{PassiveType::增加命中, 2}};
    piece.identifyPassives = {{PassiveType::增加闪避, 3}};
    auto gem = std::make_shared<Slot>();
    gem->itemId = 20024;
    gem->passive = {PassiveType::增加外攻攻击, 7};
    piece.slots = {gem, nullptr};
    piece.qianghuaLevel = 1;
    piece.identifyType = IdentifyType::已鉴定;
    // Fixes the order of the sections: kind, fixed, random, strengthening, identified, gems, empty
    // sockets, and the identify state without a line break after it. At level 1 a fixed 4 yields a
    // bonus of 1 for outer and 1 for inner defence.
    const std::string expected =
        "防具类装备\n" + colors.NormalEquipAttrColor(PassiveText(PassiveType::增加外攻防御, 4)) + "\n" +
        colors.RandomEquiptAttrColor(PassiveText(PassiveType::增加命中, 2)) + "\n" +
        colors.QianghuaEquiptAttrColor(PassiveText(PassiveType::增加外攻防御, 1)) + "\n" +
        colors.QianghuaEquiptAttrColor(PassiveText(PassiveType::增加内攻防御, 1)) + "\n" +
        colors.IdentifyEquiptAttrColor(PassiveText(PassiveType::增加闪避, 3)) + "\n" +
        colors.SlotEquipAttrColor(PassiveText(PassiveType::增加外攻攻击, 7)) + "\n" +
        "<color=#736D6D><孔槽></color>\n" + "<color=" + colors.LevelColorHtml(Level::Level8) + ">已鉴定</color>";
    EXPECT_EQ(Items().EquipDesc(piece), expected);

    piece.slots.clear();
    piece.defaultPassives.clear();
    piece.randomPassives.clear();
    piece.identifyPassives.clear();
    piece.qianghuaLevel = 0;
    piece.identifyType = IdentifyType::不可鉴定;
    // Empty sections leave no blank lines; just the kind and the identify state remain. 不可鉴定 has a
    // fixed colour, while the other two states borrow a grade colour.
    EXPECT_EQ(Items().EquipDesc(piece), "防具类装备\n<color=#F62323>不可鉴定</color>");
    piece.identifyType = IdentifyType::未鉴定;
    EXPECT_EQ(Items().EquipDesc(piece),
              "防具类装备\n<color=" + colors.LevelColorHtml(Level::Level5) + ">未鉴定</color>");
}

TEST_F(ItemTable, RemnantPageText) {
    Script({100, 30, 40, 50});
    auto page = Items().CreateNewCanye(20026, Level::Level1);
    // The rolled 30, 40 and 50 return as outer attack, inner attack and MP cost. The text opens
    // with a line break, so it can follow a heading directly.
    EXPECT_EQ(Items().CanyeDesc(*page),
              "\n所属武学 <color=#85FF79>拳掌</color>\n外攻攻击 30\n内功攻击 40\n消耗内力 50\n范围 单点\n");
    CanyeItem essential;
    essential.itemId = 20028;
    essential.canyeType = CanyeType::武学精要;
    essential.WuxueType = WuxueType::剑术;
    // With this kind value1 alone decides the line, and value2 to value4 stay out of the text.
    essential.value1 = static_cast<int>(CanyeAttrType::IsReborn);
    EXPECT_EQ(Items().CanyeDesc(essential), "\n所属武学 <color=#85FF79>剑术</color>\n可以将濒死单位复活");
    essential.value1 = static_cast<int>(CanyeAttrType::PassiveType);
    // Here value2 names the passive and value3 holds its size, so 4 and 95 read as 增加外攻攻击 with 95.
    essential.value2 = 4;
    essential.value3 = 95;
    EXPECT_EQ(Items().CanyeDesc(essential),
              "\n所属武学 <color=#85FF79>剑术</color>\n" + PassiveText(PassiveType::增加外攻攻击, 95));
    essential.canyeType = CanyeType::净化精要;
    essential.value1 = static_cast<int>(CanyeAttrType::BuffType);
    essential.value2 = 107;
    EXPECT_EQ(Items().CanyeDesc(essential), "\n所属武学 <color=#85FF79>剑术</color>\n解除 中毒");
}

TEST_F(ItemTable, Queries) {
    EXPECT_TRUE(Items().IsEquip(10001));
    EXPECT_FALSE(Items().IsEquip(20010));
    EXPECT_TRUE(Items().IsCanye(20026));
    EXPECT_EQ(Items().GetItemType(20030), ItemType::配方);
    EXPECT_EQ(Items().GetCanyeAttrType(20028), CanyeAttrType::PassiveType);
    EXPECT_EQ(Items().BaoshiPassiveRange(20024).valueRange, std::make_pair(5, 9));
    EXPECT_EQ(Items().GetWuqiType(0), WuqiType::拳);
    // The fallbacks differ: ID 0 and an item that is not equipment count as a bare fist, 拳, while
    // armour and a null pointer give 无.
    EXPECT_EQ(Items().GetWuqiType(20010), WuqiType::拳);
    EXPECT_EQ(Items().GetWuqiType(10002), WuqiType::无);
    EXPECT_EQ(Items().GetWuqiType(10001), WuqiType::剑);
    EXPECT_EQ(ItemManager::GetWuqiType(nullptr), WuqiType::无);
    EXPECT_EQ(Items().GetWuxueType(10001), WuxueType::剑术);
    EXPECT_EQ(Items().GetWuxueType(10002), WuxueType::拳掌);
    EXPECT_EQ(Items().GetWuxueType(0), WuxueType::拳掌);
    // Both edges of each step: up to 4 gives 20020, 5 to 7 gives 20021, 8 to 10 gives 20022, and
    // 11 gives 20023.
    const std::pair<int, int> fruits[] = {{4, 20020}, {5, 20021}, {7, 20021}, {8, 20022}, {10, 20022}, {11, 20023}};
    for (auto [wuxing, id] : fruits) EXPECT_EQ(ItemManager::ZhihuiGuoItemId(wuxing), id) << wuxing;
    EXPECT_FALSE(Items().PillAbleReborn(20010));
    EXPECT_TRUE(Items().PillAbleReborn(20011));
    EXPECT_FALSE(Items().PillAbleReborn(20001));
    EXPECT_EQ(Items().PurifyBuffTypes(20010), std::vector<BuffType>{BuffType::中毒});
    EXPECT_EQ(Items().PillRangeType(20011), RangeType::全部);
    // For an item that is not a pill the pill queries answer with harmless defaults, a single
    // target and no effects, instead of throwing.
    EXPECT_EQ(Items().PillRangeType(20001), RangeType::单点);
    EXPECT_TRUE(Items().PillEffects(20001).empty());
    EXPECT_EQ(ItemManager::BeibaoMaxCount(), 200);
    EXPECT_THROW(Items().GetItemType(99999), GameError);
    EXPECT_THROW(Items().CreateNewEquip(20010), GameError);
}

// Texts that name martial arts or buffs read the art catalogue and the installed buff texts.
class ItemTextsWithWuxues : public ItemTable {
protected:
    // The art catalogue is a singleton too, so it is reset before it is loaded. It comes after the
    // item set-up, which already runs the table set-up of the base.
    void SetUp() override {
        ItemTable::SetUp();
        WuxueManager::ResetInstance();
        WuxueManager::Instance().Init();
    }
};

TEST_F(ItemTextsWithWuxues, ManualAndWeaponArtLines) {
    EXPECT_EQ(Items().ItemDesc(20025, "\n"), "剑谱一本【剑术】");
    auto sword = Items().CreateShopEquip(10001);
    const std::string text = Items().EquipDesc(*sword);
    const std::string artLine =
        "<color=#FF59F1>提高" + WuxueManager::Instance().WuxueNameWithColor(5001) + "伤害15%</color>\n";
    // rfind with position 0 can match at the very start only, so this tests the beginning of the
    // text without searching the rest.
    EXPECT_EQ(text.rfind("武器类装备\n一柄青锋。\n", 0), 0u) << text;
    // The art line must stand directly before the identify state. The 15% and art 5001 come from
    // the row of the sword; the attribute lines in between are left to EquipmentDescription.
    EXPECT_NE(text.find(artLine + "<color=#F62323>不可鉴定</color>"), std::string::npos) << text;
}

TEST_F(ItemTextsWithWuxues, EssentialBuffLineUsesTheInstalledBuffText) {
    CanyeItem page;
    page.itemId = 20028;
    page.canyeType = CanyeType::治疗精要;
    page.WuxueType = WuxueType::医术;
    page.value1 = static_cast<int>(CanyeAttrType::BuffType);
    page.value2 = static_cast<int>(BuffType::自愈);
    page.value3 = 12;
    const std::string head = "\n所属武学 <color=#85FF79>医术</color>\n";
    // Until a buff text function is installed, the buff line is left out and the heading stands
    // alone; the call does not fail.
    EXPECT_EQ(Items().CanyeDesc(page), head);
    Items().SetBuffText([](BuffType type, int value) { return BuffTypeName(type) + "=" + std::to_string(value); });
    EXPECT_EQ(Items().CanyeDesc(page), head + "自愈=12");
}

}  // namespace
