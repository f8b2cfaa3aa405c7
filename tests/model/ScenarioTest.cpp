/*
 * Plays one continuous game from creation to recruiting, so later steps depend on the silver,
 * experience and reputation left by earlier ones. CreateNewSave builds the state, and the long
 * block after it pins the starting values on which the later sums rest. Payments are posted by the
 * test itself, as AddItem and Zhaomu are not asked to charge anything. Changing an amount or
 * moving a step therefore shifts the expected numbers further down.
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

// A short run through a new game: silver, a purchase and a sale, a level-up and a recruit.
class ScenarioTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        _folder = std::filesystem::temp_directory_path() / ("jh_model_scenario_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(_folder));
        // Drops the save made by the base fixture, so that the one checked later can only come
        // from CreateNewSave.
        Game().save.reset();
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        ModelTest::TearDown();
    }

    std::filesystem::path _folder;
};

TEST_F(ScenarioTest, NewGameThroughARecruit) {
    Game().CreateNewSave(CreatePlayerData{"任我行", Gender::男, 3});
    ASSERT_TRUE(Game().save);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    const auto player = Game().Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->RoleName, "任我行");
    EXPECT_EQ(player->Level, 1);
    EXPECT_EQ(player->TalentId, 3);
    EXPECT_EQ(player->qianneng, 4);
    EXPECT_FALSE(player->UnquieID.empty());
    EXPECT_EQ(player->Gender, Gender::男);
    EXPECT_EQ(player->Experience, 0);
    EXPECT_EQ(player->TalentId2 + player->TalentId3 + player->TalentId4, 0);
    // Six attributes share a total of 6; shenfa reaching 2 after a single point later fits a start
    // of 1.
    EXPECT_EQ(player->liliang + player->tipo + player->neigong + player->zhenqi + player->shenfa + player->qinggong, 6);
    for (const auto* slot : player->EquipSlots()) EXPECT_FALSE(*slot);
    EXPECT_TRUE(player->Wuxues.empty() && player->Xinfas.empty() && !player->CurrentXinfa);
    EXPECT_THAT(player->Release, ::testing::Each(0));
    EXPECT_THAT(player->RecoverRelease, ::testing::Each(0));
    EXPECT_EQ(player->RecoverStrategy.RecoverPre, 90);
    EXPECT_EQ(player->RecoverStrategy.RecoverConsumeType, RecoverConsumeType::更少内力);
    EXPECT_TRUE(S().dizis.empty() && S().items.empty() && S().zhaomuAreaIds.empty());
    EXPECT_FALSE(S().hasMenpai || S().lb1 || S().lb8 || S().sellLevel1 || S().sellEquip);
    EXPECT_EQ(S().customWuxueId, 0);
    // The player begins in the middle cell of the 3 by 3 grid and the other eight are empty.
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(S().zhenfaRoles[cell] != nullptr, cell == 4) << cell;
    EXPECT_EQ(S().zhenfaRoles[4], player);
    // The talent chosen at creation already counts as awakened.
    EXPECT_THAT(S().juexingTalentIds, ElementsAre(3));
    EXPECT_TRUE(Game().ShowFreeAdIcon());
    EXPECT_EQ(S().adSaveData.AdTime3, Param::AdTime);
    EXPECT_EQ(Game().Jinqian() + Game().Yuanbao() + Game().Shengwang(), 0);

    // Silver, then a purchase of 3 pills for 90 and a sale of one sword.
    Game().AddJinqian(1000);
    Game().AddJinqian(-90);
    ASSERT_TRUE(Game().AddItem(20010, 3));
    auto sword = Equip(10001, Level::Level2);
    ASSERT_TRUE(Game().AddEquipItem(sword));
    // Filters for the bulk sale, indexed by the enum values: one flag per grade and one per item
    // type. An item must match both to be sold.
    std::vector<bool> levels(9, false), types(7, false);
    levels[static_cast<int>(Level::Level2)] = true;
    types[static_cast<int>(ItemType::装备)] = true;
    Game().SellItem(levels, types);
    // 1000 - 90 leaves 910, and the Level2 sword brings 100. The pills fail the type filter and
    // stay in the bag.
    EXPECT_EQ(Game().Jinqian(), 910 + 50 * 2);
    ASSERT_EQ(S().items.size(), 1u);
    EXPECT_EQ(S().items[0]->itemId, 20010);
    EXPECT_EQ(S().items[0]->itemCount, 3);

    // A battle's experience, then two level-ups.
    Game().DistributeExperience(350);
    // The player is alone in the lineup and receives the whole 350.
    EXPECT_EQ(Game().Experience(), 350);
    // LevelUp is asked for only after DetectionManager agrees. Levels 1 and 2 cost 100 and 200, so
    // the remaining 50 is refused at level 3.
    ASSERT_TRUE(DetectionManager::Instance().LevelUp());
    Game().LevelUp();
    ASSERT_TRUE(DetectionManager::Instance().LevelUp());
    Game().LevelUp();
    EXPECT_FALSE(DetectionManager::Instance().LevelUp());
    EXPECT_EQ(Game().PlayerLevel(), 3);
    EXPECT_EQ(Game().Experience(), 350 - 100 - 200);
    // The 4 starting points plus 4 for each of the two levels.
    EXPECT_EQ(player->qianneng, 12);
    Game().LevelUpAttr(*player, PlayerAttrType::身法);
    EXPECT_EQ(player->shenfa, 2);
    EXPECT_EQ(player->qianneng, 11);

    // The dungeon's boss falls; a recruit is paid for with reputation.
    Game().UnLockZhaomuAreaId(201);
    ASSERT_THAT(Game().ZhaomuAreaIds(), ElementsAre(201));
    // 150 gained less the 100 paid leaves the 50 checked below; Zhaomu itself takes nothing from
    // it.
    Game().AddShengwang(150);
    ASSERT_TRUE(Game().AbleZhaomu());
    Game().AddShengwang(-100);
    auto dizi = Game().Zhaomu(201);
    ASSERT_TRUE(dizi);
    EXPECT_THAT(S().dizis, ElementsAre(dizi));
    EXPECT_NE(dizi->UnquieID, player->UnquieID);
    EXPECT_EQ(dizi->wuxing, 0);
    EXPECT_EQ(Game().Shengwang(), 50);
    // The recruit joins the player in the lineup before the battle value is read.
    S().zhenfaRoles[0] = dizi;
    EXPECT_GT(Game().GetMenpaiBattleValue(), 0);
    EXPECT_TRUE(SaveManager::Instance().Save());
}

}  // namespace
