/*
 * Tests the shop window and the item dialog that a tap on one of its filled slots opens. The shop
 * splits its offers into pages, and the dialog's buy button tests the price and the bag before it
 * pays and grants. The purchase tests set the balance or the bag in the save, open a single offer
 * through OpenOffer and read back balance, item counts and toasts.
 */
#include "screens/world/ItemDialog.h"
#include "screens/world/ShopWindow.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kShop = "Canvas/PromptLayer/Window/ShopWindow";
const std::string kDialog = "Canvas/PromptLayer/Window/ItemDialog";

class Shop : public WorldScreensTest {
protected:
    ShopWindow& Window() { return *Windows().Window<ShopWindow>("ShopWindow"); }
    ItemDialog& Dialog() { return *Windows().Window<ItemDialog>("ItemDialog"); }
    // Counts from 0, unlike the page numbers, which start at 1.
    std::string Slot(int i) { return kShop + "/" + ShopSlotPaths()[static_cast<std::size_t>(i)]; }
    static std::vector<ShopItemData> Offers(int n) {
        std::vector<ShopItemData> offers;
        for (int i = 0; i < n; ++i) offers.push_back({20001, PriceType::银两, 5, 0});
        return offers;
    }
    // Opens the dialog on one offer as its shop slot would.
    void OpenOffer(const ShopItemData& offer) {
        // The dialog is hidden first, so the assertion below proves that this tap opened it and
        // not an earlier one.
        Dialog().Hide();
        offers = {offer};
        Window().Show("杂货铺", offers);
        driver->Tap(Slot(0));
        ASSERT_TRUE(driver->IsActive(kDialog));
    }
    // Kept in the fixture and not in a local variable, so the list lives on while the window is
    // used after Show.
    std::vector<ShopItemData> offers;
};

TEST_F(Shop, PagesOfTenClampAndEveryOpeningStartsOnPageOne) {
    struct Case {
        int offers;
        int pages;
        int filledOnLastPage;
    };
    // No offers still make one page, ten fill it exactly, and the eleventh opens a second page
    // with one filled slot.
    for (const Case c : {Case{0, 1, 0}, Case{10, 1, 10}, Case{11, 2, 1}}) {
        offers = Offers(c.offers);
        Window().Show("杂货铺", offers);
        driver->Tap(kShop + "/Content/Page/PrePage");
        EXPECT_EQ(Window().CurrentPage(), 1);
        // Three taps are more than any case has pages, so the page number has to stop at the last
        // one.
        for (int i = 0; i < 3; ++i) driver->Tap(kShop + "/Content/Page/NextPage");
        EXPECT_EQ(Window().CurrentPage(), c.pages) << c.offers;
        EXPECT_EQ(driver->TextOf(kShop + "/Content/Page/PageCount"), std::to_string(c.pages) + " / " + std::to_string(c.pages));
        int filled = 0;
        for (int i = 0; i < kShopSlotCount; ++i) {
            const bool hasOffer = Window().GetSlot(i)->GetShopItemData() != nullptr;
            filled += hasOffer ? 1 : 0;
            EXPECT_EQ(driver->IsActive(Slot(i) + "/Info"), hasOffer);
            EXPECT_EQ(driver->IsActive(Slot(i) + "/Null"), !hasOffer);
        }
        EXPECT_EQ(filled, c.filledOnLastPage) << c.offers;
        Window().Show("杂货铺", offers);
        EXPECT_EQ(Window().CurrentPage(), 1);
    }
    // An empty slot opens nothing.
    driver->Tap(kShop + "/Content/Page/NextPage");
    // The last case had 11 offers, so page two fills slot 0 alone and slot 5 is empty.
    driver->Tap(Slot(5));
    EXPECT_FALSE(driver->IsActive(kDialog));
}

TEST_F(Shop, PriceTextsByCurrency) {
    // The last field is the ID of the item paid with and is 0 for a currency. An item price shows
    // that item's name and a count in pieces.
    offers = {{20001, PriceType::银两, 5, 0}, {20001, PriceType::物品, 3, 20050}, {20001, PriceType::声望, 7, 0}};
    Window().Show("杂货铺", offers);
    EXPECT_EQ(driver->TextOf(Slot(0) + "/Info/Count"), "银两：<color=#ffce4a>5</color>");
    EXPECT_EQ(driver->TextOf(Slot(1) + "/Info/Count"), "兽皮：<color=#ffce4a>3个</color>");
    EXPECT_EQ(driver->TextOf(Slot(2) + "/Info/Count"), "声望：<color=#ffce4a>7</color>");
    EXPECT_EQ(driver->TextOf(Slot(0) + "/Info/ItemName"), ItemManager::Instance().ItemNameWithColor(20001));
    EXPECT_EQ(driver->TextOf(kShop + "/Content/Title"), "杂货铺");
}

TEST_F(Shop, BuyingTestsThePricePaysAndGrantsEachTime) {
    OpenOffer({20001, PriceType::银两, 5, 0});
    EXPECT_EQ(Dialog().GetItemDialogType(), ItemDialogType::商品);
    EXPECT_TRUE(driver->IsActive(kDialog + "/BuyBtn"));
    EXPECT_FALSE(driver->IsActive(kDialog + "/BtnBox"));
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"银两不足"});
    EXPECT_TRUE(S().items.empty());

    // At a price of 5, a balance of 12 pays for two purchases and leaves 2. The dialog stays open
    // between them, so the second tap needs no new opening.
    S().jinqian = 12;
    driver->Tap(kDialog + "/BuyBtn");
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(S().jinqian, 2);
    EXPECT_EQ(Game().GetItemCount(20001), 2);
    EXPECT_EQ(Shown(WindowManager::MessageKind::Text),
              std::vector<std::string>(2, "购买 " + ItemManager::Instance().ItemNameWithColor(20001) + " 成功！"));
    EXPECT_TRUE(driver->IsActive(kDialog));
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(Shop, PayingWithAnItemAndBuyingEquipment) {
    OpenOffer({20001, PriceType::物品, 3, 20050});
    // Two of the three pieces needed: the purchase is refused and the two stay in the bag, so one
    // more piece makes the exact price.
    Game().AddItem(20050, 2);
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{ItemManager::Instance().ItemNameWithColor(20050) + "数量不足"});
    Game().AddItem(20050, 1);
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Game().GetItemCount(20050), 0);
    EXPECT_EQ(Game().GetItemCount(20001), 1);

    OpenOffer({30010, PriceType::元宝, 4, 0});
    S().yuanbao = 4;
    driver->Tap(kDialog + "/BuyBtn");
    // One stack of 20001 and the new piece. The entry of 20050 was removed when its count reached
    // 0, or there would be three.
    ASSERT_EQ(S().items.size(), 2u);
    // Equipment is an entry of its own type, not a count on a stack, so its fields are read
    // through a cast.
    const auto* piece = dynamic_cast<const EquipItem*>(S().items.back().get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->itemId, 30010);
    EXPECT_EQ(piece->itemLevel, Level::Level1);
    EXPECT_EQ(piece->identifyType, IdentifyType::不可鉴定);
    EXPECT_EQ(S().yuanbao, 0);
}

TEST_F(Shop, AnOfferWhoseStackStandsAtTheCapIsRefusedAsSuchWhileTheBagHasRoom) {
    // Money is plentiful, so only the stack can be the reason for the refusal. The unchanged
    // balance below shows that the test comes before the payment.
    S().jinqian = 100;
    ASSERT_TRUE(Game().AddItem(20001, Param::ItemCountMax));
    OpenOffer({20001, PriceType::银两, 5, 0});
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"物品数量已达上限"});
    EXPECT_EQ(S().jinqian, 100);
    EXPECT_EQ(Game().GetItemCount(20001), Param::ItemCountMax);
}

TEST_F(Shop, AFullBagTakesOnlyWhatStacksOrWhatThePaymentFrees) {
    FillBag();
    S().jinqian = 100;
    // Replaces an entry instead of adding one, so the bag stays full while it now holds a stack
    // that can grow.
    S().items[7] = ItemManager::Instance().CreateNewItem(20001, 1);
    OpenOffer({20001, PriceType::银两, 5, 0});
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Game().GetItemCount(20001), 2);  // stacks on its entry

    OpenOffer({10001, PriceType::银两, 5, 0});
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    // Only the stacked purchase was paid for, 100 - 5 = 95; the refused ones cost nothing.
    EXPECT_EQ(S().jinqian, 95);
    OpenOffer({30010, PriceType::银两, 5, 0});
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    EXPECT_EQ(S().jinqian, 95);

    // Paying with the last two of an item frees its entry for the purchase.
    S().items[8] = ItemManager::Instance().CreateNewItem(20050, 2);
    OpenOffer({10001, PriceType::物品, 2, 20050});
    driver->Tap(kDialog + "/BuyBtn");
    EXPECT_EQ(Game().GetItemCount(10001), 1);
    // The payment removes one entry and the purchase adds one, so the bag is full again at 200.
    EXPECT_EQ(S().items.size(), 200u);
}

}  // namespace
