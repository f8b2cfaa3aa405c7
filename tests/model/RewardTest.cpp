/*
 * Checks how reward claims change the save: free and ad claims, the day-change reset, one-time
 * gift packs and VIP flags. Tests act through Game() and read the result back through S(), so a
 * reference such as ad sees each change as it happens. A refusal is checked twice, by its message
 * from Errors() and by the claim flag that must stay untouched. Reading Errors() also empties it,
 * as later checks in the same test expect just their own message.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "core/ProcessState.h"
#include "core/Param.h"
#include "model/SaveManager.h"
#include "platform/DataFolder.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;

namespace {

// Daily rewards, gift packs and entitlements; saves go to a scratch folder.
class RewardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The process id keeps parallel runs apart and the test name keeps the tests of one run
        // apart.
        _folder = std::filesystem::temp_directory_path() /
                  ("jh_model_reward_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an earlier process with the same id could make HasSave true
        // before anything was saved.
        std::filesystem::remove_all(_folder);
        SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(_folder));
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        ModelTest::TearDown();
    }

    std::filesystem::path _folder;
};

TEST_F(RewardTest, RefreshAdOpensEverySlotAndSaves) {
    AdSaveData& ad = S().adSaveData;
    // Assigning through the reference resets the live record, so the icon check starts with no
    // claim open.
    ad = AdSaveData{};
    EXPECT_FALSE(Game().ShowFreeAdIcon());
    Game().RefreshAd();
    EXPECT_TRUE(ad.Ad1 && ad.Ad2 && ad.Ad3 && ad.Ad4 && ad.Ad5);
    EXPECT_THAT((std::vector<int>{ad.AdTime1, ad.AdTime2, ad.AdTime3, ad.AdTime4, ad.AdTime5}), ::testing::Each(5));
    EXPECT_TRUE(Game().ShowFreeAdIcon());
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(RewardTest, ClaimsUseTheFreeClaimFirstThenTheAdClaims) {
    AdSaveData& ad = S().adSaveData;
    // Slot 1 offers 5 items while its free claim is open and 1 per ad claim afterwards, as the
    // check below the free claims shows.
    EXPECT_EQ(Game().AdItemCount(1), 5);
    EXPECT_EQ(Game().AdItemCount(2), 1);
    EXPECT_TRUE(Game().GetAd1());
    EXPECT_TRUE(Game().GetAd2());
    EXPECT_TRUE(Game().GetAd3());
    EXPECT_TRUE(Game().GetAd4());
    EXPECT_TRUE(Game().GetAd5());
    EXPECT_FALSE(Game().ShowFreeAdIcon());
    // Free claims clear the flags and leave the ad counters at 5.
    EXPECT_THAT((std::vector<int>{ad.AdTime1, ad.AdTime2, ad.AdTime3, ad.AdTime4, ad.AdTime5}), ::testing::Each(5));
    EXPECT_EQ(Game().AdItemCount(1), 1);

    // The counter goes 5, 4, 3, 2, 1, 0, -1. The sixth claim starts from 0 and is still granted.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Game().GetAd1());
    EXPECT_EQ(ad.AdTime1, -1);
    EXPECT_EQ(ad.AdTime2, 5);
    EXPECT_EQ(GameManager::AdItemId(1), 20017);
    EXPECT_EQ(GameManager::AdItemId(5), 10047);
    EXPECT_EQ(GameManager::AdItemId(6), 0);
}

TEST_F(RewardTest, AClaimThatDoesNotFitIsRefusedAndNotUsed) {
    FillBag(0);
    AdSaveData& ad = S().adSaveData;
    EXPECT_FALSE(Game().GetAd1());
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));
    // The refused claim stays open, so it can be taken once there is room.
    EXPECT_TRUE(ad.Ad1);

    // A stack that can take the reward is room enough.
    S().items.pop_back();
    // The stack takes the place just freed, so the bag is full again, but one more of this item
    // still fits.
    ASSERT_TRUE(Game().AddItem(Param::Ad2, Param::ItemCountMax - 1));
    EXPECT_TRUE(Game().GetAd2());
    EXPECT_FALSE(ad.Ad2);
    ASSERT_TRUE(Game().AddItem(Param::Ad2, 1));
    EXPECT_FALSE(Game().GetAd2());
    EXPECT_THAT(Errors(), ElementsAre("物品数量已达上限"));
    // The free claim is gone by now, so a granted claim would have left 4 here.
    EXPECT_EQ(ad.AdTime2, 5);
}

TEST_F(RewardTest, TheDailyResetRunsOnceForALaterServerDay) {
    AdSaveData& ad = S().adSaveData;
    const std::int64_t day = 1767196800;  // 2026-01-01 00:00 UTC+8
    // One hour before midnight falls on the previous day in UTC+8.
    ad.RefreshTime = static_cast<int>(day - 3600);
    ad.Ad3 = false;
    // Just 61 minutes have passed, but the calendar day differs, so the slots reopen. The rule
    // compares days, not elapsed time.
    Game().CheckRefreshAd(day + 60);
    EXPECT_TRUE(ad.Ad3);
    EXPECT_EQ(ad.RefreshTime, static_cast<int>(day + 60));
    ad.Ad3 = false;
    // This is 02:00 of the same day, so the closed slot must stay closed.
    Game().CheckRefreshAd(day + 7200);
    EXPECT_FALSE(ad.Ad3);
}

TEST_F(RewardTest, GiftPacksRedeemOnceAndNeedRoomForTheirItems) {
    EXPECT_TRUE(Game().GetLiBao(3));
    EXPECT_FALSE(Game().GetLiBao(3));
    EXPECT_THAT(Errors(), ElementsAre("兑换码已使用"));
    EXPECT_TRUE(S().lb3);
    EXPECT_TRUE(Game().GetLiBao(0));
    EXPECT_TRUE(Game().GetLiBao(9));

    FillBag(0);
    EXPECT_FALSE(Game().GetLiBao(8));
    EXPECT_THAT(Errors(), ElementsAre("背包已满，无法获得物品"));
    EXPECT_FALSE(S().lb8);
    EXPECT_TRUE(Game().GetLiBao(1));  // reputation needs no bag place
    // A free place, but the pack's item stands at its stack cap.
    S().items.pop_back();
    // Pack 8 holds 10 of this item, and a stack 5 below the cap has no room for them.
    ASSERT_TRUE(Game().AddItem(20006, Param::ItemCountMax - 5));
    // Freeing a place leaves the stack cap as the sole reason for the refusal.
    S().items.erase(S().items.begin());
    EXPECT_FALSE(Game().GetLiBao(8));
    EXPECT_THAT(Errors(), ElementsAre("物品数量已达上限"));
    EXPECT_FALSE(S().lb8);

    const auto pack8 = GameManager::LiBaoGift(8);
    ASSERT_TRUE(pack8);
    EXPECT_EQ(pack8->GiftType, GiftType::物品);
    EXPECT_EQ(pack8->GiftId, 20006);
    EXPECT_EQ(pack8->GiftCount, 10);
    EXPECT_EQ(GameManager::LiBaoGift(2)->GiftType, GiftType::金钱);
    EXPECT_FALSE(GameManager::LiBaoGift(9));
}

TEST_F(RewardTest, EntitlementsAndTheirNames) {
    Game().SetVip(2, 1);
    Game().SetVip(6, 1);
    EXPECT_EQ(Game().Vip2(), 1);
    // With entitlement 2 set the scale is halved, from 0.4 to 0.2; clearing it restores the passed
    // value.
    EXPECT_FLOAT_EQ(Game().AnimationSpeedScale(0.4f), 0.2f);
    Game().SetVip(2, 0);
    EXPECT_FLOAT_EQ(Game().AnimationSpeedScale(0.4f), 0.4f);
    EXPECT_EQ(GameManager::VipName(1), "免广权益");
    EXPECT_EQ(GameManager::VipName(5), "额外天赋权益");
    EXPECT_EQ(GameManager::VipName(0), "");
    EXPECT_EQ(GameManager::VipName(6), "");
}

}  // namespace
