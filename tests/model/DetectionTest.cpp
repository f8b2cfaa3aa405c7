/*
 * Puts the DetectionManager's yes-or-no checks to a game state built by ModelTest and reads the
 * reason for a refusal from the error toasts. A test sets up one shortage, expects false with its
 * text, mends that shortage and asks again, which pins the order of the checks. Errors() empties
 * the message queue as it reads, so an expectation sees just the toasts raised since the previous
 * read.
 */
#include <gmock/gmock.h>

#include "core/Param.h"
#include "model/JianghuData.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;

namespace {

using DetectionTest = ModelTest;

DetectionManager& Check() { return DetectionManager::Instance(); }

// At level 5 the step costs 500 experience: 499 is refused and 500 passes. The cap case holds
// ResourceMax experience, so a lack of experience cannot be the reason for that refusal.
TEST_F(DetectionTest, LevelUpNeedsRoomBelowTheCapThenExperience) {
    Hero().Level = 5;
    Hero().Experience = 499;
    EXPECT_FALSE(Check().LevelUp());
    EXPECT_THAT(Errors(), ElementsAre("经验不足"));
    Hero().Experience = 500;
    EXPECT_TRUE(Check().LevelUp());
    Hero().Level = Param::MaxLevel;
    Hero().Experience = Param::ResourceMax;
    EXPECT_FALSE(Check().LevelUp());
    EXPECT_THAT(Errors(), ElementsAre("已达到最大等级"));
    EXPECT_EQ(Hero().Level, Param::MaxLevel);
}

TEST_F(DetectionTest, RecipeChecksIngredientsInOrderThenThePrice) {
    // 20030: 2 x 20001 and 1 x 20024, 300 silver, makes equipment 10001.
    EXPECT_FALSE(Check().Peifang(20001));
    // 20001 is an ingredient, not a recipe, so it is refused before any count is looked at.
    EXPECT_THAT(Errors(), ElementsAre("配方信息异常"));
    EXPECT_FALSE(Check().Peifang(20030));
    EXPECT_THAT(Errors(), ElementsAre("强化石 数量不足"));
    ASSERT_TRUE(Game().AddItem(20001, 2));
    EXPECT_FALSE(Check().Peifang(20030));
    EXPECT_THAT(Errors(), ElementsAre("赤玉 数量不足"));
    ASSERT_TRUE(Game().AddItem(20024, 1));
    S().jinqian = 299;
    EXPECT_FALSE(Check().Peifang(20030));
    EXPECT_THAT(Errors(), ElementsAre("银两不足"));
    S().jinqian = 300;
    EXPECT_TRUE(Check().Peifang(20030));
    // A check that passes takes nothing: both 20001 and the 300 silver are still there, so paying
    // is left to the caller.
    EXPECT_EQ(Game().GetItemCount(20001), 2);
    EXPECT_EQ(Game().Jinqian(), 300);

    // 20031: priced 0 in ingots, so only its ingredient counts; 20032: 50 ingots.
    ASSERT_TRUE(Game().AddItem(20012, 1));
    EXPECT_TRUE(Check().Peifang(20031));
    EXPECT_FALSE(Check().Peifang(20032));
    EXPECT_THAT(Errors(), ElementsAre("元宝不足"));
    S().yuanbao = 50;
    EXPECT_TRUE(Check().Peifang(20032));
}

TEST_F(DetectionTest, RecipeAndWorkshopRefuseWhenTheProductCannotArrive) {
    ASSERT_TRUE(Game().AddItem(20012, 1));
    ASSERT_TRUE(Game().AddItem(20010, Param::ItemCountMax));
    EXPECT_FALSE(Check().Peifang(20031));
    EXPECT_THAT(Errors(), ElementsAre("物品数量已达上限"));

    // One more of each than recipe 20030 uses, so 3 - 2 and 2 - 1 leave both stacks in the bag and
    // no place comes free. FillBag must come after these, since a full bag would refuse them.
    ASSERT_TRUE(Game().AddItem(20001, 3));
    ASSERT_TRUE(Game().AddItem(20024, 2));
    S().jinqian = 300;
    FillBag(0);
    EXPECT_FALSE(Check().Peifang(20030));
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));

    MakeItemData offer;
    offer.MakeItemId = 20013;
    // With this price kind and no ingredients, room for the product is the one thing left that can
    // refuse.
    offer.PriceType = PriceType::物品;
    EXPECT_FALSE(Check().Gongfang(offer));
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));

    // Using up the last of an ingredient frees the place the product needs.
    offer.NeedItems = {{20024, 2}};
    EXPECT_TRUE(Check().Gongfang(offer));
    // Taking 1 of the 3 held leaves a stack of 2, so its place stays occupied, unlike the 20024
    // stack that goes from 2 to 0.
    offer.NeedItems = {{20001, 1}};
    EXPECT_FALSE(Check().Gongfang(offer));
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));
}

TEST_F(DetectionTest, WorkshopOfferChecksColouredIngredientsThenItsPriceKind) {
    MakeItemData offer;
    offer.MakeItemId = 20010;
    offer.NeedItems = {{20001, 2}, {20024, 1}};
    offer.NeedJinqian = 100;
    offer.PriceType = PriceType::银两;
    ASSERT_TRUE(Game().AddItem(20001, 1));
    EXPECT_FALSE(Check().Gongfang(offer));
    // The workshop names the item in colour and without a space before 数量不足, while a recipe uses
    // the plain name and a space.
    EXPECT_THAT(Errors(), ElementsAre(ItemManager::Instance().ItemNameWithColor(20001) + "数量不足"));
    ASSERT_TRUE(Game().AddItem(20001, 1));
    ASSERT_TRUE(Game().AddItem(20024, 1));
    EXPECT_FALSE(Check().Gongfang(offer));
    EXPECT_THAT(Errors(), ElementsAre("金钱不足"));

    const std::tuple<PriceType, const char*> kinds[] = {{PriceType::元宝, "元宝不足"}, {PriceType::声望, "声望不足"}};
    for (const auto& [kind, text] : kinds) {
        offer.PriceType = kind;
        EXPECT_FALSE(Check().Gongfang(offer));
        EXPECT_THAT(Errors(), ElementsAre(text));
    }
    // The offer still says 100, but this kind asks for no currency, so the empty purse does not
    // matter.
    offer.PriceType = PriceType::物品;
    EXPECT_TRUE(Check().Gongfang(offer));

    offer.PriceType = PriceType::银两;
    offer.NeedJinqian = 0;
    EXPECT_TRUE(Check().Gongfang(offer));
}

TEST_F(DetectionTest, ArtStageCheckAsksForExperienceThenTheManual) {
    Hero().Experience = 99;
    EXPECT_FALSE(Check().LearnWuxue(5001, 1));
    EXPECT_THAT(Errors(), ElementsAre("经验不足"));
    Hero().Experience = 100;
    EXPECT_FALSE(Check().LearnWuxue(5001, 1));
    EXPECT_THAT(Errors(), ElementsAre("松风剑谱数量不足"));
    ASSERT_TRUE(Game().AddItem(20025, 1));
    EXPECT_TRUE(Check().LearnWuxue(5001, 1));
    // 5002 needs no manual for its first stage.
    EXPECT_TRUE(Check().LearnWuxue(5002, 1));
    EXPECT_TRUE(Errors().empty());
    // An ID with no such art behind it is an error in the data, raised as GameError and not told
    // as a toast.
    EXPECT_THROW(Check().LearnXinfa(20026, 1), GameError);
}

TEST_F(DetectionTest, ItemRoomCheck) {
    EXPECT_TRUE(Check().AddItem(20001, 5));
    FillBag(0);
    EXPECT_FALSE(Check().AddItem(10001, 1));
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));
}

}  // namespace
