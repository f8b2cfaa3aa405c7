/*
 * Checks the workshop: a paged list of recipes, and the detail window that shows one recipe's
 * requirements and crafts it. The list opens the detail from a tapped slot; most tests skip it and
 * call Detail().Show() themselves. Each craft test sets ingredients and silver in the save, taps
 * the button, then compares messages, item counts and silver. A refused craft must leave both
 * ingredients and money as they were.
 */
#include "core/ColorManager.h"
#include "screens/world/GongfangWindow.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/ShopWindow.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kList = "Canvas/PromptLayer/Window/GongfangListWindow";
const std::string kDetail = "Canvas/PromptLayer/Window/GongfangWindow";

class Workshop : public WorldScreensTest {
protected:
    GongfangListWindow& List() { return *Windows().Window<GongfangListWindow>("GongfangListWindow"); }
    GongfangWindow& Detail() { return *Windows().Window<GongfangWindow>("GongfangWindow"); }
    // Builds the expected text of one requirement, with the held number coloured by whether it
    // suffices: Held(299, 300) takes the colour of Level9, while Held(3, 3) takes that of Level2,
    // since an exact match is enough.
    std::string Held(int held, int need) {
        return "<color=" + ColorManager::Instance().LevelColorHtml(held < need ? Level::Level9 : Level::Level2) + ">" +
               std::to_string(held) + "</color> / " + std::to_string(need);
    }
    std::string Name(int itemId) { return ItemManager::Instance().ItemNameWithColor(itemId); }
    // A pill made of three strengthening stones and 300 silver.
    MakeItemData recipe{10001, {{20001, 3}}, 300, PriceType::银两};
};

TEST_F(Workshop, ListPagesAndOpensTheDetailOfASlot) {
    std::vector<MakeItemData> none;
    List().Show("铁坊", none);
    EXPECT_EQ(driver->TextOf(kList + "/Content/Page/PageCount"), "1 / 1");
    EXPECT_TRUE(driver->IsActive(kList + "/" + ShopSlotPaths()[0] + "/Null"));
    // Eleven recipes are one more than a page holds: page 2 has its first slot filled and its
    // second empty, so a page takes ten. An empty list still counts as one page.
    std::vector<MakeItemData> eleven(11, recipe);
    List().Show("铁坊", eleven);
    driver->Tap(kList + "/Content/Page/NextPage");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Page/PageCount"), "2 / 2");
    EXPECT_FALSE(driver->IsActive(kList + "/" + ShopSlotPaths()[1] + "/Info"));
    driver->Tap(kList + "/" + ShopSlotPaths()[0]);
    EXPECT_TRUE(driver->IsActive(kDetail));
    EXPECT_TRUE(driver->IsActive(kList));
    EXPECT_EQ(driver->TextOf(kDetail + "/Content/Name"), Name(10001));
    EXPECT_EQ(driver->TextOf(kDetail + "/Content/ItemDesc"), ItemManager::Instance().ItemDesc(10001, ","));
}

TEST_F(Workshop, RequirementLinesShowHeldAgainstNeeded) {
    Game().AddItem(20001, 3);
    S().jinqian = 299;
    Detail().Show(recipe);
    EXPECT_EQ(driver->TextOf(kDetail + "/Content/ItemText"),
              Name(20001) + "：" + Held(3, 3) + "\n银两：" + Held(299, 300));
    // A price of 0 drops the currency line altogether, along with the line break before it.
    MakeItemData free{10001, {{20001, 4}}, 0, PriceType::元宝};
    Detail().Show(free);
    EXPECT_EQ(driver->TextOf(kDetail + "/Content/ItemText"), Name(20001) + "：" + Held(3, 4));
}

TEST_F(Workshop, CraftTestsPaysGrantsAndSaves) {
    Game().AddItem(20001, 3);
    // One silver short with enough stones, so money alone causes the refusal, and the stones must
    // still be there afterwards.
    S().jinqian = 299;
    Detail().Show(recipe);
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"金钱不足"});
    EXPECT_EQ(Game().GetItemCount(20001), 3);

    S().jinqian = 300;
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Shown(WindowManager::MessageKind::Prompt), std::vector<std::string>{"获得 " + Name(10001) + " x 1"});
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    EXPECT_EQ(Game().GetItemCount(10001), 1);
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    EXPECT_TRUE(driver->IsActive(kDetail));
    // the lines show what is held after the craft, without reopening
    EXPECT_EQ(driver->TextOf(kDetail + "/Content/ItemText"), Name(20001) + "：" + Held(0, 3) + "\n银两：" + Held(0, 300));

    // Now stones and silver are both at 0, and the message names the stones: ingredients are
    // tested before money.
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{Name(20001) + "数量不足"});
}

TEST_F(Workshop, AProductWhoseStackStandsAtTheCapIsRefusedAsSuch) {
    S().jinqian = 1000;
    ASSERT_TRUE(Game().AddItem(20001, 3));
    // The product's stack is already at its maximum, so not even one more pill fits. This has its
    // own message, separate from the one for a full bag, and takes nothing.
    ASSERT_TRUE(Game().AddItem(10001, Param::ItemCountMax));
    Detail().Show(recipe);
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"物品数量已达上限"});
    EXPECT_EQ(Game().GetItemCount(20001), 3);
    EXPECT_EQ(S().jinqian, 1000);
}

TEST_F(Workshop, AFullBagRefusesUnlessAnIngredientFreesItsEntryOrTheProductStacks) {
    FillBag();
    S().jinqian = 1000;
    // Replaces an entry, so the bag stays full. The recipe uses 3 of these 4 stones; one would
    // remain and keep the entry occupied, leaving no place for a new pill.
    S().items[3] = ItemManager::Instance().CreateNewItem(20001, 4);
    Detail().Show(recipe);
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    EXPECT_EQ(Game().GetItemCount(20001), 4);
    EXPECT_EQ(S().jinqian, 1000);

    // With a pill already in the bag the product joins that stack, going from 1 to 2, and needs no
    // free entry.
    S().items[4] = ItemManager::Instance().CreateNewItem(10001, 1);
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_EQ(Game().GetItemCount(10001), 2);

    S().items[3]->itemCount = 3;  // the last three: the entry goes and makes room
    S().items[4]->itemCount = 0;
    // Removes the pill stack so the product needs an entry again, and the push after it fills the
    // bag back up. Index 3 stays valid because the erased entry lies behind it. The final count of
    // 1 is therefore a newly made entry.
    S().items.erase(S().items.begin() + 4);
    S().items.push_back(ItemManager::Instance().CreateNewItem(20050, 1));
    driver->Tap(kDetail + "/Content/Btn");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Game().GetItemCount(10001), 1);
}

TEST_F(Workshop, EquipmentProductsAreForgedAsNewPieces) {
    MakeItemData sword{30012, {{20051, 4}}, 800, PriceType::银两};
    Game().AddItem(20051, 4);
    S().jinqian = 800;
    Detail().Show(sword);
    EXPECT_FALSE(driver->TextOf(kDetail + "/Content/Name").empty());
    driver->Tap(kDetail + "/Content/Btn");
    // The four ingredients were used up and their entry is gone, so the single entry left must be
    // the forged sword.
    ASSERT_EQ(S().items.size(), 1u);
    const auto* piece = dynamic_cast<const EquipItem*>(S().items.front().get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->itemId, 30012);
    EXPECT_EQ(S().jinqian, 0);
}

}  // namespace
