/*
 * Drives the recipe window through the UI: a mode is shown, a recipe chosen, the craft button
 * tapped, and then the bag, the money, the messages and the window's texts are compared. The
 * fixture's helpers stock the bag and build the expected strings from the same managers, so
 * colours and item names are not hard-coded. Game state lives in S(), which the tests write
 * directly; the window is reached through Windows(). Stock and money come before the choice or the
 * tap, because the expected lines show the holdings of that moment. Refusals are checked together
 * with the bag and money they must leave untouched.
 */
#include "tests/screens_smithy/SmithyFixture.h"

namespace {

const std::string kPeifang = "Canvas/PromptLayer/Window/PeifangWindow";
const std::string kList = "Canvas/PromptLayer/Window/ListWindow";
const std::string kDialog = "Canvas/PromptLayer/Window/ItemDialog";

// Blueprint 70001: equipment 30013 from five 20051, two 20052 and 2000 silver.
// Prescription 70004: pill 10003 from two 20052, three 20050 and 500 silver.
// Blueprint 70002: equipment 30059 from eight 20051, two 20053 and 30 ingots.
class Recipes : public SmithyScreensTest {
protected:
    PeifangWindow& Window() { return *Windows().Window<PeifangWindow>("PeifangWindow"); }
    static std::string Held(int held, int need) {
        // Holding exactly the needed amount counts as enough: Held(5, 5) takes the Level2 colour,
        // while Held(1999, 2000) takes the Level9 colour.
        return "<color=" + ColorManager::Instance().LevelColorHtml(held < need ? Level::Level9 : Level::Level2) + ">" +
               std::to_string(held) + "</color> / " + std::to_string(need);
    }
    static std::string Name(int itemId) { return ItemManager::Instance().ItemName(itemId); }
    static std::string Coloured(int itemId) { return ItemManager::Instance().ItemNameWithColor(itemId); }
    // Stocks materials for exactly one craft. Silver is assigned, not added, so a test wanting
    // another amount must set it after this call.
    void Stock70001(int copies) {
        Game().AddItem(70001, copies);
        Game().AddItem(20051, 5);
        Game().AddItem(20052, 2);
        S().jinqian = 2000;
    }
    // Skips the chooser list and hands the bag's own entry to the window's callback. The callback
    // runs for each entry with this id; with no match it does not run and the earlier choice
    // stands.
    void Choose(int itemId) {
        for (const auto& item : S().items)
            if (item->itemId == itemId) Window().ChooseCallBack(std::any(item));
    }
    int EquipCount(int itemId) {
        int n = 0;
        // The bool adds 0 or 1 per bag entry, so two forged pieces count as two. An entry that has
        // the id but is not an EquipItem adds nothing.
        for (const auto& item : S().items) n += dynamic_cast<EquipItem*>(item.get()) && item->itemId == itemId;
        return n;
    }
};

TEST_F(Recipes, EachModeShowsItsEmptyTextsAndRefusesWithoutARecipe) {
    const struct {
        PeifangType type;
        const char* title;
        const char* desc;
        const char* button;
        const char* missing;
    } modes[] = {{PeifangType::蓝图, "打造装备", "选择蓝图：<空>", "打造", "请选择装备蓝图"},
                 {PeifangType::药方, "炼制丹药", "选择药方：<空>", "炼制", "请选择药方"},
                 {PeifangType::宝石, "合成宝石", "宝石合成：<空>", "合成", "请选择宝石合成书"}};
    // One window is switched through the modes without being closed. Errors() is compared with a
    // single message in each pass, so it must give just the refusals since it was last read.
    for (const auto& mode : modes) {
        Window().Show(mode.type);
        EXPECT_EQ(driver->TextOf(kPeifang + "/Content/Title"), mode.title);
        EXPECT_EQ(driver->TextOf(kPeifang + "/Content/Desc/Text"), mode.desc);
        EXPECT_EQ(driver->TextOf(kPeifang + "/Content/Btn/Text"), mode.button);
        EXPECT_FALSE(driver->IsActive(kPeifang + "/Content/ItemText"));
        driver->Tap(kPeifang + "/Content/Btn");
        EXPECT_EQ(Errors(), std::vector<std::string>{mode.missing});
    }
}

TEST_F(Recipes, TheChooserOffersOnlyTheModesRecipesAndTheLinesShowHeldAgainstNeeded) {
    // A prescription lies in the bag beside the blueprint, so the empty row 1 further down proves
    // that the blueprint mode filters it out.
    Game().AddItem(70004, 1);
    Stock70001(1);
    // Must follow Stock70001, which sets 2000. One silver short makes money the sole reason for
    // the refusal, as both materials are exactly met.
    S().jinqian = 1999;
    Window().Show(PeifangType::蓝图);
    driver->Tap(kPeifang + "/Content/Desc/ChooseBtn");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "装备蓝图");
    EXPECT_EQ(driver->TextOf(kList + "/Content/ZhenfaList/Content/ListItem1/Text"), "<空>");
    driver->Tap(kList + "/Content/ZhenfaList/Content/ListItem0");
    driver->Tap(kDialog + "/SelectBtn");
    EXPECT_EQ(Window().PeifangItemId(), 70001);
    EXPECT_EQ(driver->TextOf(kPeifang + "/Content/Desc/Text"), "选择蓝图：" + Coloured(70001));
    EXPECT_EQ(driver->TextOf(kPeifang + "/Content/ItemText"),
              Name(20051) + "：" + Held(5, 5) + "\n" + Name(20052) + "：" + Held(2, 2) + "\n银两：" + Held(1999, 2000));
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"银两不足"});
    // Blueprint and materials are still there, so the money test has to come before anything is
    // taken.
    EXPECT_EQ(Game().GetItemCount(70001), 1);
    EXPECT_EQ(Game().GetItemCount(20051), 5);
}

TEST_F(Recipes, TheLastCopyOfABlueprintIsUsedUpAndForgottenAHeldSecondStaysChosen) {
    // Two copies but materials for one craft: afterwards one copy is left and stays chosen, with
    // its lines now showing 0 of 5, 0 of 2 and 0 of 2000.
    Stock70001(2);
    Window().Show(PeifangType::蓝图);
    Choose(70001);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(EquipCount(30013), 1);
    EXPECT_EQ(Game().GetItemCount(20051), 0);
    EXPECT_EQ(Game().GetItemCount(20052), 0);
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_EQ(Game().GetItemCount(70001), 1);
    EXPECT_EQ(Window().PeifangItemId(), 70001);
    EXPECT_EQ(driver->TextOf(kPeifang + "/Content/ItemText"),
              Name(20051) + "：" + Held(0, 5) + "\n" + Name(20052) + "：" + Held(0, 2) + "\n银两：" + Held(0, 2000));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ItemShowWindow"));
    // The success message is coloured for the piece itself, so the forged object is looked up in
    // the bag and passed to the overload that takes an item instead of an id.
    std::shared_ptr<Item> made;
    for (const auto& item : S().items)
        if (item->itemId == 30013) made = item;
    EXPECT_EQ(Shown(WindowManager::MessageKind::Prompt),
              std::vector<std::string>{ItemManager::Instance().ItemNameWithColor(made.get()) + " 锻造成功"});
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    driver->Tap("Canvas/PromptLayer/Window/ItemShowWindow/Content/CloseBtn");
    // Zero copies refills only the materials and silver, leaving the single remaining blueprint to
    // be used up by the next tap.
    Stock70001(0);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(EquipCount(30013), 2);
    EXPECT_EQ(Game().GetItemCount(70001), 0);
    // An id of 0 means that no recipe is chosen; the window returns to its empty text and hides
    // the material lines.
    EXPECT_EQ(Window().PeifangItemId(), 0);
    EXPECT_EQ(driver->TextOf(kPeifang + "/Content/Desc/Text"), "选择蓝图：<空>");
    EXPECT_FALSE(driver->IsActive(kPeifang + "/Content/ItemText"));
}

TEST_F(Recipes, APrescriptionMakesItsPillAndAnIngotPriceIsPaidInIngots) {
    Game().AddItem(70004, 1);
    Game().AddItem(20052, 2);
    Game().AddItem(20050, 3);
    // 600 less the price of 500 leaves 100. That remainder is checked again after the ingot craft,
    // to show that a price in ingots leaves silver alone.
    S().jinqian = 600;
    Window().Show(PeifangType::药方);
    Choose(70004);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Shown(WindowManager::MessageKind::Prompt), std::vector<std::string>{Coloured(10003) + " 炼制成功"});
    EXPECT_EQ(Game().GetItemCount(10003), 1);
    EXPECT_EQ(S().jinqian, 100);

    Game().AddItem(70002, 1);
    Game().AddItem(20051, 8);
    Game().AddItem(20053, 2);
    S().yuanbao = 30;
    Window().Show(PeifangType::蓝图);
    Choose(70002);
    EXPECT_EQ(driver->TextOf(kPeifang + "/Content/ItemText"),
              Name(20051) + "：" + Held(8, 8) + "\n" + Name(20053) + "：" + Held(2, 2) + "\n元宝：" + Held(30, 30));
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(S().yuanbao, 0);
    EXPECT_EQ(S().jinqian, 100);
    EXPECT_EQ(EquipCount(30059), 1);
}

TEST_F(Recipes, AFullBagRefusesUnlessThePillStacks) {
    FillBag();
    // Overwriting entries keeps the bag at its full count, so FillBag has to run first. Every
    // stack exceeds its need by one (2 against 1, 3 against 2, 4 against 3), so the craft would
    // empty no entry and the pill would have no place.
    S().items[0] = ItemManager::Instance().CreateNewItem(70004, 2);
    S().items[1] = ItemManager::Instance().CreateNewItem(20052, 3);
    S().items[2] = ItemManager::Instance().CreateNewItem(20050, 4);
    S().jinqian = 1000;
    Window().Show(PeifangType::药方);
    Choose(70004);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    EXPECT_EQ(Game().GetItemCount(70004), 2);
    EXPECT_EQ(Game().GetItemCount(20052), 3);
    EXPECT_EQ(S().jinqian, 1000);

    // With a pill stack already in the bag the new pill joins it, going from 1 to 2, and the same
    // tap succeeds though no entry is freed.
    S().items[3] = ItemManager::Instance().CreateNewItem(10003, 1);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Game().GetItemCount(10003), 2);
    EXPECT_EQ(Game().GetItemCount(70004), 1);
}

TEST_F(Recipes, AFullBagTakesTheLastCopyOfABlueprintButNotOneOfTwo) {
    FillBag();
    // One craft would leave 1 blueprint, 5 of 20051 and 2 of 20052, so no entry empties and the
    // equipment, which needs an entry of its own, is refused.
    S().items[0] = ItemManager::Instance().CreateNewItem(70001, 2);
    S().items[1] = ItemManager::Instance().CreateNewItem(20051, 10);
    S().items[2] = ItemManager::Instance().CreateNewItem(20052, 4);
    S().jinqian = 5000;
    Window().Show(PeifangType::蓝图);
    Choose(70001);
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    EXPECT_EQ(Game().GetItemCount(70001), 2);
    EXPECT_EQ(Game().GetItemCount(20051), 10);
    EXPECT_EQ(S().jinqian, 5000);

    // Now the craft consumes the last blueprint, and its entry makes room for the piece. The room
    // check must therefore count what the craft itself will free.
    S().items[0]->itemCount = 1;
    driver->Tap(kPeifang + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(EquipCount(30013), 1);
    EXPECT_EQ(Game().GetItemCount(70001), 0);
    EXPECT_EQ(Window().PeifangItemId(), 0);
}

}  // namespace
