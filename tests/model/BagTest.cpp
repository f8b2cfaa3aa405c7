/*
 * Checks the player's bag, the three currencies and the table of item kinds. The bag tests act
 * through Game() and then look at the state behind S(), so they pin down return values as well as
 * the entries left behind, their order and their identity. Refusals come in two forms, a false
 * result or a thrown GameError, and the messages shown to the player are checked apart from both.
 * Several tests index S().items by position, so the order in which they add things is part of
 * their setup. The last tests cover how an item kind is tied to its classes and functions, and how
 * a broken table is reported.
 */
#include <gmock/gmock.h>

#include <climits>
#include <string_view>
#include <vector>

#include "core/GameError.h"
#include "core/Param.h"
#include "model/ItemKinds.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;

namespace {

using BagTest = ModelTest;

// One row is applied to all three currencies: a starting balance, a signed amount to add, and the
// balance expected after clamping.
struct CurrencyCase {
    const char* name;
    int start;
    int amount;
    int expected;
};

TEST_F(BagTest, CurrencyAdditionsClampToZeroAndResourceMax) {
    const CurrencyCase cases[] = {
        {"pays below zero", 300, -500, 0},
        {"adds", 300, 200, 500},
        {"caps at the top", Param::ResourceMax - 1, 5, Param::ResourceMax},
        {"huge amount does not wrap", Param::ResourceMax, INT_MAX, Param::ResourceMax},
        {"huge payment does not wrap", 10, INT_MIN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Balances are set directly, so a row never inherits the result of the one before. From
        // 300, adding -500 would give -200 and must end at 0; ResourceMax plus INT_MAX does not
        // fit in an int, so the sum must not be formed in plain int arithmetic.
        S().jinqian = S().yuanbao = S().shengwang = c.start;
        Game().AddJinqian(c.amount);
        Game().AddYuanbao(c.amount);
        Game().AddShengwang(c.amount);
        EXPECT_EQ(Game().Jinqian(), c.expected);
        EXPECT_EQ(Game().Yuanbao(), c.expected);
        EXPECT_EQ(Game().Shengwang(), c.expected);
    }
}

TEST_F(BagTest, AddItemStacksCapsRemovesAndRefuses) {
    ASSERT_TRUE(Game().AddItem(20001, 9997));
    ASSERT_TRUE(Game().AddItem(20001, 5));
    // 9997 + 5 = 10002 exceeds the stack cap, so the surplus is dropped, yet the call above still
    // returns true. A true result therefore does not mean that the whole count arrived.
    EXPECT_EQ(Game().GetItemCount(20001), Param::ItemCountMax);
    EXPECT_EQ(S().items.size(), 1u);

    ASSERT_TRUE(Game().AddItem(20002, 3));
    // Taking 3 from a stack of 3 erases the entry instead of leaving one with count 0, which is
    // why the bag is back to one entry.
    EXPECT_TRUE(Game().AddItem(20002, -3));
    EXPECT_EQ(Game().GetItemCount(20002), 0);
    EXPECT_EQ(S().items.size(), 1u);

    // A removal needs an existing stack, and id 0 is no item. Both are refused by return value
    // alone, without an exception or a new entry.
    EXPECT_FALSE(Game().AddItem(20003, -1));
    EXPECT_FALSE(Game().AddItem(0, 5));
    EXPECT_EQ(S().items.size(), 1u);

    // A new entry keeps the whole count: the cap applies only when adding to a stack.
    ASSERT_TRUE(Game().AddItem(20004, 20000));
    EXPECT_EQ(Game().GetItemCount(20004), 20000);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BagTest, AddItemRefusesEquipmentAndPagesAndUnknownIds) {
    EXPECT_THROW(
        {
            try {
                Game().AddItem(10001, 1);
            } catch (const GameError& e) {
                EXPECT_STREQ(e.what(), "GameManager.AddItem方法无法添加装备或残页");
                // Rethrown so that EXPECT_THROW still sees the exception; swallowing it after the
                // text check would make the outer assertion fail.
                throw;
            }
        },
        GameError);
    EXPECT_THROW(Game().AddItem(20026, 1), GameError);
    EXPECT_THROW(Game().AddItem(777777, 1), GameError);
    // The throw must come before the bag is touched, so a refused id leaves no partial entry.
    EXPECT_TRUE(S().items.empty());
}

TEST_F(BagTest, FullBagRefusesNewEntriesButStillStacks) {
    // This stack has to exist before the bag is filled, because the next add can only succeed by
    // joining it.
    ASSERT_TRUE(Game().AddItem(20001, 1));
    // The argument is the number of places left free, so 0 fills the bag to its capacity.
    FillBag(0);
    EXPECT_TRUE(Game().AddItem(20001, 4));
    EXPECT_EQ(Game().GetItemCount(20001), 5);
    EXPECT_TRUE(Errors().empty());

    EXPECT_FALSE(Game().AddItem(20002, 1));
    EXPECT_FALSE(Game().AddEquipItem(Equip(10002)));
    auto page = ItemManager::Instance().CreateNewCanye(20026, Level::Level1);
    EXPECT_FALSE(Game().AddCanyeItem(page));
    // Stackable items, equipment and pages are added by different methods, but each reports a full
    // bag with the same text, once per refused call.
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品", "背包已满，无法获得物品", "背包已满，无法获得物品"));
    EXPECT_EQ(S().items.size(), 200u);
    EXPECT_FALSE(Game().AddEquipItem(nullptr));
}

TEST_F(BagTest, CapacityGrowsWithExtraPlacesButNotWithTheBagEntitlement) {
    Game().SetVip(4, 1);
    FillBag(0);
    EXPECT_EQ(Game().FreeBeibaoCount(), 0);
    EXPECT_FALSE(Game().AddItem(20002, 1));

    // Two extra places raise the limit from 200 to 202. The prop and the sword below take one
    // each, so the third new entry is refused.
    S().additionBeibaoCount = 2;
    EXPECT_EQ(Game().FreeBeibaoCount(), 2);
    EXPECT_TRUE(Game().AddItem(20002, 1));
    EXPECT_TRUE(Game().AddEquipItem(Equip(10002)));
    EXPECT_FALSE(Game().AddItem(20003, 1));
    EXPECT_EQ(S().items.size(), 202u);
}

TEST_F(BagTest, AbleAddItemTellsWhetherACountArrivesWhole) {
    ASSERT_TRUE(Game().AddItem(20001, 9990));
    // 9990 + 9 = 9999 just fits under the cap, while one more would be cut off.
    EXPECT_TRUE(Game().AbleAddItem(20001, 9));
    EXPECT_FALSE(Game().AbleAddItem(20001, 10));
    // An id not yet in the bag starts a new entry, which the stack cap does not limit, so even
    // 50000 arrives whole.
    EXPECT_TRUE(Game().AbleAddItem(20002, 50000));
    EXPECT_TRUE(Game().AbleAddItem(20001, -5));
    EXPECT_FALSE(Game().AbleAddItem(0, 1));

    FillBag(2);
    // Equipment does not stack: each piece needs its own place, so two free places hold two pieces
    // but not three.
    EXPECT_TRUE(Game().AbleAddItem(10001, 2));
    EXPECT_FALSE(Game().AbleAddItem(10001, 3));
    FillBag(0);
    EXPECT_FALSE(Game().AbleAddItem(20002, 1));
    // The bag is full, but the stack of 9990 can still grow without a new place.
    EXPECT_TRUE(Game().AbleAddItem(20001, 1));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BagTest, EquipmentEntriesAreTheVeryObjectsAndCountOnePerPiece) {
    auto sword1 = Equip(10001);
    auto sword2 = Equip(10001);
    ASSERT_TRUE(Game().AddEquipItem(sword1));
    ASSERT_TRUE(Game().AddEquipItem(sword2));
    EXPECT_EQ(S().items[0], sword1);
    // Two swords share this id in separate entries, yet the answer is 1: the count is not summed
    // over entries.
    EXPECT_EQ(Game().GetItemCount(10001), 1);

    // Removal goes by object, not by id; otherwise the second sword could not be relied on to be
    // the survivor. Null is accepted and changes nothing.
    Game().RemoveItem(sword1);
    Game().RemoveItem(nullptr);
    ASSERT_EQ(S().items.size(), 1u);
    EXPECT_EQ(S().items[0], sword2);
}

TEST_F(BagTest, SellItemSellsTickedUnlockedEntriesFromTheBack) {
    int refreshes = 0;
    EventManager::Instance().AddListener(EventText::BeibaoRefresh,
                                         EventManager::Action(this, "Refresh", [&](const std::string&, const std::any&) {
                                             ++refreshes;
                                         }));
    ASSERT_TRUE(Game().AddItem(20001, 3));   // prop, Level1, default price 5
    ASSERT_TRUE(Game().AddItem(20010, 2));   // pill, Level4, default price 10
    ASSERT_TRUE(Game().AddItem(20002, 1));   // prop, Level2
    // This prop matches the ticked kinds and grades, so only its lock keeps it from being sold.
    S().items[2]->isLocked = true;
    auto sword = Equip(10001, Level::Level3);  // sale price 50
    ASSERT_TRUE(Game().AddEquipItem(sword));

    std::vector<bool> levels(9, true);
    std::vector<bool> types(7, false);
    types[static_cast<int>(ItemType::道具)] = true;
    types[static_cast<int>(ItemType::装备)] = true;
    // Priced before the sale, since afterwards the first entry is a different item.
    const int expected = ItemManager::Instance().SellPrice(*S().items[0]) + ItemManager::Instance().SellPrice(*sword);
    Game().SellItem(levels, types);

    ASSERT_EQ(S().items.size(), 2u);
    EXPECT_EQ(S().items[0]->itemId, 20010);
    EXPECT_EQ(S().items[1]->itemId, 20002);
    EXPECT_EQ(Game().Jinqian(), expected);
    // A price is unit price times count times grade: 5 * 3 * 1 = 15 for the props and 50 * 1 * 3 =
    // 150 for the sword, 165 together.
    EXPECT_EQ(expected, 5 * 3 * 1 + 50 * 1 * 3);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "银两 + " + std::to_string(expected));
    EXPECT_EQ(messages[1].kind, WindowManager::MessageKind::Prompt);
    EXPECT_EQ(messages[1].text, "操作成功");
    // Two entries were sold, but listeners hear of one refresh for the whole sale.
    EXPECT_EQ(refreshes, 1);

    // Nothing left to sell still reports 0.
    Game().SellItem(std::vector<bool>(9, false), std::vector<bool>(7, true));
    messages = Messages();
    // Reading the messages also clears them; otherwise the two from the first sale would make this
    // four.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "银两 + 0");
    EXPECT_EQ(messages[1].text, "操作成功");
    EXPECT_EQ(S().items.size(), 2u);
}

TEST_F(BagTest, ItemSortGroupsByKindThenGrade) {
    ASSERT_TRUE(Game().AddItem(20010, 1));  // Level4 pill
    ASSERT_TRUE(Game().AddItem(20025, 1));  // Level2 manual
    ASSERT_TRUE(Game().AddEquipItem(Equip(10001, Level::Level5)));
    ASSERT_TRUE(Game().AddItem(20030, 1));  // recipe
    ASSERT_TRUE(Game().AddItem(20024, 1));  // gem
    ASSERT_TRUE(Game().AddItem(20013, 1));  // prop
    ASSERT_TRUE(Game().AddEquipItem(Equip(10002, Level::Level2)));
    ASSERT_TRUE(Game().AddCanyeItem(ItemManager::Instance().CreateNewCanye(20026, Level::Level1)));

    Game().ItemSort();
    std::vector<int> ids;
    for (const auto& item : S().items) ids.push_back(item->itemId);
    // Kind outranks grade: the Level4 pill stands before the Level2 manual. Within equipment the
    // grade decides, so 10002 at Level2 precedes 10001 at Level5 despite its higher id and later
    // arrival.
    EXPECT_THAT(ids, ElementsAre(10002, 10001, 20010, 20013, 20024, 20025, 20026, 20030));
}

TEST_F(BagTest, GetItemsListsOneTab) {
    ASSERT_TRUE(Game().AddEquipItem(Equip(10001)));  // weapon
    ASSERT_TRUE(Game().AddEquipItem(Equip(10003)));  // shoulder guard
    ASSERT_TRUE(Game().AddEquipItem(Equip(10004)));  // belt
    ASSERT_TRUE(Game().AddEquipItem(Equip(10005)));  // ring
    ASSERT_TRUE(Game().AddEquipItem(Equip(10006)));  // shoes
    ASSERT_TRUE(Game().AddItem(20030, 1));           // blueprint
    ASSERT_TRUE(Game().AddItem(20031, 1));           // medicine recipe
    ASSERT_TRUE(Game().AddItem(20010, 1));           // pill
    ASSERT_TRUE(Game().AddItem(20024, 1));           // gem

    const auto ids = [](BeibaoType tab) {
        std::vector<int> result;
        for (const auto& item : GameManager::Instance().GetItems(tab)) result.push_back(item->itemId);
        return result;
    };
    EXPECT_EQ(ids(BeibaoType::全部).size(), 9u);
    EXPECT_THAT(ids(BeibaoType::武器), ElementsAre(10001));
    // One tab can gather several sorts of equipment: belt and ring both appear here, in bag order.
    EXPECT_THAT(ids(BeibaoType::饰品), ElementsAre(10004, 10005));
    EXPECT_THAT(ids(BeibaoType::鞋子), ElementsAre(10006));
    EXPECT_THAT(ids(BeibaoType::蓝图), ElementsAre(20030));
    EXPECT_THAT(ids(BeibaoType::丹药), ElementsAre(20010));
    EXPECT_THAT(ids(BeibaoType::材料), ElementsAre(20024));
    EXPECT_TRUE(ids(BeibaoType::防具).empty());
    // A value that names no tab yields an empty list, not an exception.
    EXPECT_TRUE(ids(static_cast<BeibaoType>(42)).empty());
    // The list holds the bag's own objects, so a change made through it reaches the bag.
    EXPECT_EQ(Game().GetItems(BeibaoType::武器)[0], S().items[0]);
}

}  // namespace

namespace {

// The records are default constructed, with no id or table row, so the kind must come from the
// class itself.
TEST(ItemRecordTest, EachBagClassTellsItsKind) {
    const std::pair<std::shared_ptr<Item>, ItemType> cases[] = {
        {std::make_shared<EquipItem>(), ItemType::装备},    {std::make_shared<PillItem>(), ItemType::丹药},
        {std::make_shared<PropItem>(), ItemType::道具},     {std::make_shared<MaterialItem>(), ItemType::宝石},
        {std::make_shared<MijiItem>(), ItemType::秘籍},     {std::make_shared<CanyeItem>(), ItemType::残页},
        {std::make_shared<PeifangItem>(), ItemType::配方},
    };
    for (const auto& [item, kind] : cases) EXPECT_EQ(item->Kind(), kind) << ItemTypeName(kind);
}

// Each kind's descriptor reads rows into its own table class and makes bag entries of its own
// class, and the typed views answer for that kind alone.
TEST_F(BagTest, EachKindsDescriptorMakesItsOwnClasses) {
    const std::pair<int, ItemType> cases[] = {
        {10001, ItemType::装备}, {20010, ItemType::丹药}, {20013, ItemType::道具}, {20024, ItemType::宝石},
        {20025, ItemType::秘籍}, {20026, ItemType::残页}, {20030, ItemType::配方},
    };
    // Ties the rows above to the table: a kind added there without a row here stops the test.
    ASSERT_EQ(std::size(cases), ItemKinds().size());
    for (const ItemKind& k : ItemKinds()) {
        EXPECT_TRUE(k.parse && k.create && k.tab && k.icon && k.sellAll && k.describe) << ItemTypeName(k.type);
    }
    for (const auto& [id, kind] : cases) {
        SCOPED_TRACE(ItemTypeName(kind));
        EXPECT_EQ(KindOf(kind).type, kind);
        const ItemData& data = ItemManager::Instance().GetItemData(id);
        EXPECT_EQ(data.Kind(), kind);
        // Created through ItemManager because AddItem throws for equipment and pages, which this
        // loop also covers.
        const auto item = ItemManager::Instance().CreateNewItem(id, 1);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Kind(), kind);
        EXPECT_EQ(item->itemId, id);
        // Each view is compared with the kind in both directions: it must answer for its own kind
        // and give null for the other six. ItemAs is tried with a shared pointer here and a raw
        // one below.
        EXPECT_EQ(ItemAs<EquipItem>(item) != nullptr, kind == ItemType::装备);
        EXPECT_EQ(ItemAs<CanyeItem>(item.get()) != nullptr, kind == ItemType::残页);
        EXPECT_EQ(ItemDataAs<PeifangItemData>(&data) != nullptr, kind == ItemType::配方);
        EXPECT_FALSE(KindOf(kind).icon(data).empty());
    }
    // The seven kinds are numbered 0 to 6, so 7 is the first value past the end and must throw.
    EXPECT_THROW(KindOf(static_cast<ItemType>(7)), GameError);
}

// The descriptor check names the first gap: a kind left without its descriptor, descriptors out
// of their kinds' order, one without a function, one of no kind.
TEST(ItemKindsTest, TheDescriptorCheckNamesTheGap) {
    // The damage below is done to copies, leaving the table the game uses intact.
    const std::vector<ItemKind> game(ItemKinds().begin(), ItemKinds().end());
    EXPECT_EQ(ItemKindsGap(game), "");

    const std::vector<ItemKind> noRecipe(game.begin(), game.end() - 1);
    std::vector<ItemKind> swapped = game;
    // Places 1 and 2 are now both wrong, but only the first, 丹药, is reported.
    std::swap(swapped[1], swapped[2]);
    std::vector<ItemKind> noParser = game;
    noParser[5].parse = nullptr;
    std::vector<ItemKind> extra = game;
    // All seven places are properly filled, so the surplus copy at place 7 is reported as naming
    // no kind, although it is a complete descriptor.
    extra.push_back(game.front());
    const std::pair<const std::vector<ItemKind>*, std::string_view> cases[] = {
        {&noRecipe, "item kind 配方 has no descriptor at its place"},
        {&swapped, "item kind 丹药 has no descriptor at its place"},
        {&noParser, "the descriptor of item kind 残页 lacks a function"},
        {&extra, "a descriptor names no item kind"},
    };
    for (const auto& [kinds, gap] : cases) EXPECT_EQ(ItemKindsGap(*kinds), gap);
}

}  // namespace
