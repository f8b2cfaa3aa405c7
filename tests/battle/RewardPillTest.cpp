/*
 * Checks how loot is rolled, how experience shrinks with the level gap, how rewards are logged,
 * and how pills are offered, used and previewed. The reward tests feed scripted draws to the
 * battle engine, so the expected item follows from the numbers given. The pill tests share a setup
 * that starts a custom battle and moves it one step on, then compare HP, bag counts and the
 * commands the view received. The last test leaves battles aside and compares the previews of the
 * shipped percent pills with integer arithmetic.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleText.h"
#include "core/ColorManager.h"
#include "core/ProcessState.h"

namespace {
using namespace battle_test;
namespace br = battle_role;

using RewardTest = BattleWorld;

RewardPool Pool(int rate, std::vector<RewardData> entries) {
    RewardPool pool;
    pool.Rate = rate;
    pool.RewardDatas = std::move(entries);
    return pool;
}

// A chance roll equal to the rate still gives loot: 30 against a rate of 30 succeeds and 31 fails.
// The pick t then takes the first entry whose running total reaches it, so t = 3 passes totals 1
// and 2 and lands on the third entry, 30004.
TEST_F(RewardTest, APoolGivesAtMostOneWeightedEntry) {
    // Entries are {ItemId, Count, Weight}.
    const std::vector<RewardPool> pools{Pool(30, {{20001, 1, 1}, {30001, 1, 1}, {30004, 3, 2}})};
    {
        ScriptedRandom random{30, 3};  // the chance roll, then t in 1..4: running totals 1, 2, 4
        auto loot = Battle().RewardPoolToItems(pools);
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0]->itemId, 30004);
        EXPECT_EQ(loot[0]->itemCount, 3);
    }
    {
        ScriptedRandom random{31};
        EXPECT_TRUE(Battle().RewardPoolToItems(pools).empty());
    }
    // This VIP state holds for the rest of the test and doubles the pool's rate, so 30 counts as
    // 60 and 50 counts as 100 below.
    GameManager::Instance().SetVip(3, 1);
    {
        // A roll of 60 sits exactly on the doubled rate, and t = 2 is reached by the second
        // running total, which picks 30001.
        ScriptedRandom random{60, 2};  // doubled to 60
        auto loot = Battle().RewardPoolToItems(pools);
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0]->itemId, 30001);
    }
    {
        ScriptedRandom random{1};  // 50 doubled always gives: only the pick is drawn
        auto loot = Battle().RewardPoolToItems({Pool(50, {{20001, 1, 0}, {30001, 1, 0}})});
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0]->itemId, 30001);  // all weights 0: a uniform index
        EXPECT_EQ(random.Draws(), 1);
    }
}

// The party's average of 30 and 31 counts as 30, and the enemy's level is taken from that. A gap
// of 3 or less keeps all 120 points, gaps of 4 and 5 keep 96 (80 %), and from 6 on 24 are left (20
// %). The cases sit on both sides of each limit.
TEST_F(RewardTest, ExperienceByLevelGap) {
    struct Case { int enemyLevel; int expected; };
    const Case cases[] = {{27, 120}, {30, 120}, {26, 96}, {25, 96}, {24, 24}, {1, 24}};
    for (const Case& c : cases) {
        BattleGrid actors{};
        BattleGrid enemies{};
        actors[0] = MakeRole("甲", Camp::我方);
        actors[1] = MakeRole("乙", Camp::我方);
        actors[0]->Level = 30;
        actors[1]->Level = 31;
        enemies[0] = MakeRole("丙", Camp::敌方);
        enemies[0]->Level = c.enemyLevel;
        Battle().BeginCustomBattle(actors, enemies);
        EXPECT_EQ(Battle().ActorAvgLevel(), 30);
        EXPECT_EQ(Battle().GetTrueExperience(120), c.expected) << c.enemyLevel;
    }
}

TEST_F(RewardTest, SameLootIsListedOnceWithTheCountsAdded) {
    Battle().BattleBegin(201);
    ASSERT_TRUE(RunUntil([&] { return Battle().Step() == 2; }));
    // The expected line carries the summed count, so the same item logged in separate smaller
    // lines would not match. The bag must hold the same total of 5.
    const std::string line = "获得物品 " + ItemManager::Instance().ItemNameWithColor(20001) + " x 5\n";
    EXPECT_NE(view->Log().find(line), std::string::npos);
    EXPECT_EQ(GameManager::Instance().GetItemCount(20001), 5);
    EXPECT_EQ(CurrentSave().shengwang, 0);  // ordinary steps grant no reputation
}

class PillTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        // Five of each pill, so a count of 4 later means exactly one was taken.
        for (int id : {30001, 30002, 30003, 30004}) GameManager::Instance().AddItem(id, 5);
        for (int i = 0; i < 3; ++i) {
            members[i] = MakeRole("员" + std::to_string(i), Camp::我方, 1000, 100);
            members[i]->Action = 20;
        }
        BattleGrid actors{};
        BattleGrid enemies{};
        for (int i = 0; i < 3; ++i) actors[static_cast<std::size_t>(i)] = members[i];
        enemies[4] = MakeRole("敌", Camp::敌方, 1000);
        Battle().BeginCustomBattle(actors, enemies);
        Battle().NextStep();  // the round begins: a pill may be used
    }
    // These are the same objects that stand in the battle, so a test can set HP here and read the
    // engine's result through the same pointer.
    std::shared_ptr<BattleRole> members[3];
};

// The first pill lifts 500 HP to 600 and closes the round's allowance. The second call goes
// straight to the engine, past the closed button, and must change neither HP nor the bag, only
// leave a message. Reaching round 2 opens the allowance again.
TEST_F(PillTest, OnePillPerRound) {
    EXPECT_TRUE(Battle().AbleUsePill());
    members[0]->Hp = 500;
    Battle().UsePill(30001, {members[0]});
    EXPECT_EQ(members[0]->Hp, 600);
    EXPECT_FALSE(Battle().AbleUsePill());
    EXPECT_FALSE(view->PillButtonOpen());
    EXPECT_EQ(GameManager::Instance().GetItemCount(30001), 4);
    Battle().UsePill(30001, {members[0]});
    EXPECT_EQ(members[0]->Hp, 600);
    EXPECT_EQ(GameManager::Instance().GetItemCount(30001), 4);
    auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "当前回合无法再次使用丹药");
    ASSERT_TRUE(RunUntil([&] { return Battle().Round() == 2; }, 50));
    EXPECT_TRUE(Battle().AbleUsePill());
    EXPECT_TRUE(view->PillButtonOpen());
}

TEST_F(PillTest, HealingPillsGoThroughTheReceiversDebuffs) {
    members[0]->Hp = 100;
    // A value of 50 halves healing, so the pill's 100 HP become 50 and the member ends at 150. The
    // floating text must show the reduced amount too.
    br::AddBuff(*members[0], Buff{BuffType::重伤, 0, 50, 3});
    Battle().UsePill(30001, {members[0]});
    EXPECT_EQ(members[0]->Hp, 150);
    const ActionCommand& command = view->Commands().back();
    EXPECT_EQ(command.ActionDatas[0].DamageTexts, (std::vector<std::string>{ColorManager::Instance().HpText(50)}));
}

TEST_F(PillTest, PercentPillsAndTheirPreview) {
    // Percent pills work from the maximum, not from what is left: 300 of 1000 HP and 40 of 100 MP,
    // which is why the use below ends at 400 and 40.
    EXPECT_EQ(Battle().RecoveryHp(30004, *members[1]), 300);
    EXPECT_EQ(Battle().RecoveryMp(30004, *members[1]), 40);
    members[1]->Hp = 100;
    members[1]->Mp = 0;
    Battle().UsePill(30004, {members[1]});
    EXPECT_EQ(members[1]->Hp, 400);
    EXPECT_EQ(members[1]->Mp, 40);
}

TEST_F(PillTest, APercentPillHealsWhatItsPreviewShows) {
    // maxima where 30 % in single precision used to round one point past the exact value
    const int maxima[3] = {50, 90, 170};
    int previews[3] = {};
    for (int i = 0; i < 3; ++i) {
        members[i]->MaxHp = maxima[i];
        // Starting at 1 HP leaves room below the maximum, so the cap cannot hide a surplus point:
        // with a maximum of 50 the result must be 16, not 17.
        members[i]->Hp = 1;
        previews[i] = Battle().RecoveryHp(30004, *members[i]);
    }
    EXPECT_EQ(previews[0], 15);
    EXPECT_EQ(previews[1], 27);
    EXPECT_EQ(previews[2], 51);
    Battle().UsePill(30004, {members[0], members[1], members[2]});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(members[i]->Hp, 1 + previews[i]) << "MaxHp " << maxima[i];
}

TEST_F(PillTest, ARevivalPillOffersTheFallenAndBringsThemBack) {
    // The loss goes far beyond the 1000 HP, yet the revived member ends at exactly 500, so no
    // negative remainder is carried into the revival.
    br::AddHp(*members[2], -5000);
    EXPECT_EQ(Battle().PillToBattleRoles(30001), (BattleRoleList{members[0], members[1]}));
    EXPECT_EQ(Battle().PillToBattleRoles(30002), (BattleRoleList{members[0], members[1], members[2]}));
    Battle().UsePill(30002, {members[2]});
    EXPECT_EQ(members[2]->Hp, 500);
    const std::string& log = view->Commands().back().Log;
    EXPECT_EQ(log, BattleText::Line(BattleText::UsePill, 30002) + BattleText::Line(BattleText::RebornText, *members[2]) + BattleText::Line(BattleText::RecoverText, *members[2], 500));
}

// Each member gets a debuff before and after the one good buff, so the removal has to work on both
// sides of an entry that stays. Three targets still cost one pill and produce one command with
// three action entries.
TEST_F(PillTest, CureAllRemovesDebuffsOnlyAndOneCommandServesAll) {
    for (auto& member : members) {
        br::AddBuff(*member, Buff{BuffType::中毒, 0, 5, 3});
        br::AddBuff(*member, Buff{BuffType::强攻, 0, 5, 3});
        br::AddBuff(*member, Buff{BuffType::封穴, 0, 0, 3});
    }
    Battle().UsePill(30003, {members[0], members[1], members[2]});
    for (auto& member : members) {
        ASSERT_EQ(member->Buffs.size(), 1u);
        EXPECT_EQ(member->Buffs[0]->BuffType, BuffType::强攻);
    }
    ASSERT_EQ(view->Commands().size(), 1u);
    EXPECT_EQ(view->Commands().back().ActionDatas.size(), 3u);
    EXPECT_EQ(GameManager::Instance().GetItemCount(30003), 4);
}
// The game's own percent pills: for every maximum up to 50000 the preview is the exact
// ceil(max × percent / 100) (plus any fixed amount), the one value the use shares.
TEST(ShippedPercentPills, GiveTheExactCeilingForEveryMaximum) {
    LoadTables(std::string(JH_RESOURCES_DIR) + "/Datas/Csv");
    std::vector<int> pills;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas()) {
        if (ItemManager::Instance().GetItemType(id) != ItemType::丹药) continue;
        for (const PillEffect& effect : ItemManager::Instance().PillEffects(id))
            if (effect.EffectType == PillEffectType::恢复生命值百分比 || effect.EffectType == PillEffectType::恢复内力值百分比) {
                pills.push_back(id);
                // A pill with both an HP and an MP percentage is listed once only.
                break;
            }
    }
    // Without these two checks an empty pill list would let the sweep below pass without comparing
    // anything.
    ASSERT_NE(std::find(pills.begin(), pills.end(), 10004), pills.end());  // 回春丹, 30 %
    ASSERT_NE(std::find(pills.begin(), pills.end(), 10005), pills.end());  // 大还丹, 60 %
    // Rounds up in whole numbers, free of floating point: 50 at 30 % gives 1500, so 15, while 51
    // gives 1530, which leaves a remainder and becomes 16.
    const auto exact = [](int max, int percent) {
        const long long product = static_cast<long long>(max) * percent;
        return static_cast<int>(product / 100 + (product % 100 != 0 ? 1 : 0));
    };
    BattleRole role;
    for (int max = 1; max <= 50000; ++max) {
        role.MaxHp = role.MaxMp = max;
        for (int pill : pills) {
            int hp = 0;
            int mp = 0;
            // A pill may have several effects, so amounts are summed per resource, with each
            // percentage rounded up before it is added.
            for (const PillEffect& effect : ItemManager::Instance().PillEffects(pill)) {
                if (effect.EffectType == PillEffectType::恢复生命值) hp += effect.Value;
                if (effect.EffectType == PillEffectType::恢复生命值百分比) hp += exact(max, effect.Value);
                if (effect.EffectType == PillEffectType::恢复内力值) mp += effect.Value;
                if (effect.EffectType == PillEffectType::恢复内力值百分比) mp += exact(max, effect.Value);
            }
            ASSERT_EQ(BattleManager::Instance().RecoveryHp(pill, role), hp) << "pill " << pill << " max " << max;
            ASSERT_EQ(BattleManager::Instance().RecoveryMp(pill, role), mp) << "pill " << pill << " max " << max;
        }
    }
    // There is no fixture here to clean up, so the shipped tables have to be dropped by hand
    // before other tests run in the same process.
    ProcessState::ResetAll();
}

}  // namespace
