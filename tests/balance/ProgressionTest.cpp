#include <gtest/gtest.h>

#include "battle/BattleSimulation.h"
#include "model/ItemData.h"
#include "tests/battle/BattleTestSupport.h"
#include "core/ProcessState.h"

// The generated stand-in party and the progression it gives on the game's own tables.
namespace {
using namespace battle_test;

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTables(std::string(JH_RESOURCES_DIR) + "/Datas/Csv"); }
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(ProgressionTest, PartySizeAndGearGradeFollowTheRegionReached) {
    struct Case {
        int level;
        int partySize;
        Level grade;
    };
    // Entry levels 1, 10, 20, ..., 100; the grade is that of the region before the one reached.
    const Case cases[] = {{0, 3, Level::Level1},  {1, 3, Level::Level1},  {9, 3, Level::Level1},
                          {10, 4, Level::Level1}, {25, 5, Level::Level2}, {59, 7, Level::Level4},
                          {60, 8, Level::Level5}, {100, 9, Level::Level8}, {120, 9, Level::Level8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(battle_sim::PartySizeAtLevel(c.level), c.partySize);
        EXPECT_EQ(battle_sim::GearGradeAtLevel(c.level), c.grade);
    }
}

TEST_F(ProgressionTest, GearPutsOneOrdinaryPieceOfTheGradeInEverySlot) {
    const ItemManager& items = ItemManager::Instance();
    auto bare = battle_sim::GenerateParty(2, 25);
    for (const auto* slot : bare->player->EquipSlots()) EXPECT_EQ(*slot, nullptr);

    auto save = battle_sim::GenerateParty(2, 25, true);
    const EquipType kinds[] = {EquipType::武器, EquipType::护肩, EquipType::防具, EquipType::腰带,
                               EquipType::鞋子, EquipType::戒子, EquipType::玉佩, EquipType::项链};
    const Role* roles[] = {save->player.get(), save->dizis.at(0).get()};
    for (const Role* role : roles) {
        auto slots = role->EquipSlots();
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const auto& piece = *slots[k];
            ASSERT_NE(piece, nullptr) << role->RoleName << " slot " << k;
            const auto& data = dynamic_cast<const EquipItemData&>(items.GetItemData(piece->itemId));
            EXPECT_EQ(data.equipType, kinds[k]);
            EXPECT_EQ(data.ItemLevel, Level::Level2);
            EXPECT_EQ(piece->itemLevel, Level::Level2);
            EXPECT_EQ(data.WuxueId, 0);
            EXPECT_EQ(piece->qianghuaLevel, 0);
            EXPECT_EQ(piece->defaultPassives.size(), data.EquipFixPassiveRanges.size());
        }
        // The generated arts are fist arts, so the weapon is a fist weapon.
        EXPECT_EQ(items.GetWuxueType(role->Wuqi->itemId), WuxueType::拳掌);
    }
    EXPECT_NE(save->player->Wuqi, save->dizis.at(0)->Wuqi);  // every member wears pieces of their own
}

// A player five levels past a region's entry, with the lineup and gear of that point, clears its
// first dungeon through the boss: a data change that breaks progression shows here. The late
// regions' gates are tuned to be won 40-80 % of the time on arrival, by foes that hit hard enough
// for a run's luck to count; there this plain stand-in must still win some of its runs, and the
// climb's own lineup is held to half of them (AutoplayTest).
TEST_F(ProgressionTest, GearedPartyFiveLevelsPastEntryClearsEachRegionsFirstDungeon) {
    constexpr int kLateGateEntryLevel = 75;
    constexpr int kLateGateRuns = 20;
    const JianghuManager& world = JianghuManager::Instance();
    ASSERT_FALSE(world.JianghuList().empty());
    for (int regionId : world.JianghuList()) {
        const JianghuData& region = *world.JianghuDatas().at(regionId);
        int dungeon = 0;
        for (int areaId : region.areaIds)
            if (world.GetAreaType(areaId) == AreaType::副本) {
                dungeon = areaId;
                break;
            }
        ASSERT_NE(dungeon, 0) << region.jianghuName;
        const int level = region.enterLevel + 5;
        const bool lateGate = region.enterLevel >= kLateGateEntryLevel;
        const int runs = lateGate ? kLateGateRuns : 3;
        int won = 0;
        for (int seed = 1; seed <= runs; ++seed) {
            SCOPED_TRACE(region.jianghuName + " dungeon " + std::to_string(dungeon) + " seed " + std::to_string(seed));
            GameManager::Instance().save =
                battle_sim::GenerateParty(battle_sim::PartySizeAtLevel(level), level, true);
            battle_save::SetSaveHook([] {});
            HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(seed)));
            auto view = std::make_shared<HeadlessBattleView>();
            BattleManager::Instance().BindView(view);
            battle_sim::Options options;
            options.areaId = dungeon;
            battle_sim::Result result = battle_sim::Run(options, *view);
            EXPECT_FALSE(result.roundCapHit);
            if (!result.lost && result.stepsWon == world.GetBossStep(dungeon)) ++won;
            else EXPECT_TRUE(lateGate) << "lost at step " << result.stepsWon + 1;
        }
        if (lateGate) {
            EXPECT_GE(won, 1) << region.jianghuName << ": won none of " << runs;
        }
    }
}
}  // namespace
