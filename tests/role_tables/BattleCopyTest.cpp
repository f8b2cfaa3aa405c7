/*
 * Checks how a lineup member and an enemy template are turned into battle roles. A lineup member
 * shares its lists with the battle copy, while an enemy gets its art levels and attack order from
 * random draws. Those draws are scripted, so the order of the pushed numbers has to match the
 * order in which RoleManager asks for them. The FullBars tests swap in larger tables to overflow
 * the nine attack and six recovery slots, for an enemy and for a recruited disciple.
 */
#include <gtest/gtest.h>

#include "tests/role_tables/RoleTablesFixture.h"
#include "tests/support/SchemaHeader.h"

namespace {

class BattleCopies : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        LoadAll();
    }
    static RoleManager& Rm() { return RoleManager::Instance(); }
};

TEST_F(BattleCopies, LineupMemberSharesItsListsAndCopiesItsNumbers) {
    std::shared_ptr<Role> player = Rm().CreatePlayer("令狐冲", Gender::女, 2);  // 增加生命值 10, 增加外攻防御 5
    // Setting Level directly raises no attributes. MaxHp below is the new player's 30 plus 10 from
    // the talent, WgAtk is 9 plus 25 from the weapon, and WgDef is 3 plus 5 from the talent.
    player->Level = 3;
    player->Wuqi = std::make_shared<EquipItem>();
    player->Wuqi->itemId = 10001;
    player->Wuqi->WuqiType = WuqiType::剑;
    player->Wuqi->defaultPassives = {{PassiveType::增加外攻攻击, 25}};
    player->Wuxues.push_back(WuxueManager::Instance().CreateWuxue(5004));
    player->RecoverRelease = {5004, 0, 0, 0, 0, 0};

    auto br = Rm().RoleToBattleRole(player);
    EXPECT_EQ(br->RoleName, "令狐冲");
    EXPECT_EQ(br->Gender, Gender::女);
    EXPECT_EQ(br->Level, 3);
    EXPECT_EQ(br->Camp, Camp::我方);
    EXPECT_EQ(br->Experience + br->Jinqian, 0);
    EXPECT_EQ(br->MaxHp, 40);
    EXPECT_EQ(br->Hp, 40);
    EXPECT_EQ(br->Mp, br->MaxMp);
    EXPECT_EQ(br->WgAtk, 34);
    EXPECT_EQ(br->WgDef, 8);
    EXPECT_EQ(br->Qingong, 1);
    EXPECT_EQ(br->WuqiType, WuqiType::剑);
    // The item built above sets neither this art nor its addition; both are found through its
    // itemId 10001.
    EXPECT_EQ(br->WuqiWuxueId, 5001);
    EXPECT_EQ(br->WuqiWuxueAddition, 15);
    // These checks compare addresses, not contents: the battle copy points at the lists inside the
    // Role itself.
    EXPECT_EQ(br->Wuxues.get(), &player->Wuxues);
    EXPECT_EQ(br->Release.get(), &player->Release);
    EXPECT_EQ(br->RecoverStrategy.get(), &player->RecoverStrategy);
    // A lineup member gets an object in all six recovery slots, with WuxueId 0 for an unused one.
    // Enemy copies leave unused slots null instead, so code that walks the slots has to handle
    // both.
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(br->RecoverRelease[i]) << i;
        EXPECT_EQ(br->RecoverRelease[i]->WuxueId, i == 0 ? 5004 : 0);
        EXPECT_EQ(br->RecoverRelease[i]->CurrentCd, 0);
    }
    EXPECT_EQ(br->Passives.Value(PassiveType::增加外攻攻击), 25);
    EXPECT_TRUE(br->Buffs.empty());
    EXPECT_EQ(br->RebornCount, 0);

    // A change made after the copy shows through it, because Release is shared and not duplicated.
    player->Release[0] = 5001;
    EXPECT_EQ((*br->Release)[0], 5001);
    player.reset();  // the battle copy keeps the shared lists alive
    EXPECT_EQ(br->Wuxues->size(), 1u);
}

TEST_F(BattleCopies, LineupMemberWithoutWeaponFightsBareHanded) {
    auto br = Rm().RoleToBattleRole(Rm().CreatePlayer("令狐冲", Gender::男, 0));
    // An unarmed lineup member gets 无, while an unarmed enemy gets 拳 in the test further down.
    EXPECT_EQ(br->WuqiType, WuqiType::无);
    EXPECT_EQ(br->WuqiWuxueId, 0);
    EXPECT_EQ(br->WuqiWuxueAddition, 0);
}

TEST_F(BattleCopies, EnemyCopyRollsItsArtsAndReleaseOrder) {
    EnemyData enemy;
    enemy.RoleId = 1001;
    enemy.Level = 8;
    enemy.Experience = 30;
    enemy.Jinqian = 20;
    enemy.DefaultHp = 50;
    enemy.Liliang = enemy.Tipo = enemy.Neigong = enemy.Zhenqi = enemy.Shenfa = enemy.Qinggong = 10;
    // Release draws pick an index from the candidates still left: 1 takes 5003 from [5001, 5003],
    // then 0 takes 5001 from [5001]. 5004 is no candidate, since it goes to the recovery slots.
    auto source = Script({1000, 1000, 1000, 1000, 1000, 1000,  // aptitudes
                          3,                                   // inner art level 1..4
                          2, 1, 1,                             // 5001 1..2, 5004 1..1, 5003 1..1
                          1, 0});                              // Release: 5003 of [5001, 5003], then 5001
    auto br = Rm().EnemyDataToBattleRole(enemy);
    // Nothing left over shows that every scripted number was used; one draw fewer would leave a
    // number behind.
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(br->RoleName, "余沧海");
    EXPECT_EQ(br->Camp, Camp::敌方);
    EXPECT_EQ(br->Level, 8);
    EXPECT_EQ(br->Experience, 30);
    EXPECT_EQ(br->Jinqian, 20);
    EXPECT_EQ(br->MaxHp, 161);
    EXPECT_EQ(br->WgAtk, 126);
    EXPECT_EQ(br->WuqiType, WuqiType::剑);
    EXPECT_EQ(br->WuqiWuxueId, 5001);
    ASSERT_TRUE(br->CurrentXinfa);
    EXPECT_EQ(br->CurrentXinfa->level, 3);
    // The inner-art passives use the template's full level 4.
    EXPECT_EQ(br->Passives.Value(PassiveType::增加内力值), 100);
    ASSERT_EQ(br->Wuxues->size(), 3u);
    EXPECT_EQ((*br->Wuxues)[0]->level, 2);
    // The seven slots not named here are zero, as aggregate initialisation fills the rest of the
    // array.
    EXPECT_EQ(*br->Release, (std::array<int, 9>{5003, 5001}));
    ASSERT_TRUE(br->RecoverRelease[0]);
    EXPECT_EQ(br->RecoverRelease[0]->WuxueId, 5004);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_FALSE(br->RecoverRelease[i]) << i;
    EXPECT_EQ(br->RecoverStrategy->RecoverPre, 90);
}

TEST_F(BattleCopies, EnemyWithoutWeaponOrArtsFightsAsFist) {
    EnemyData enemy;
    enemy.RoleId = 1002;
    enemy.Tipo = 1;
    // Six aptitude draws are enough, because this enemy has no arts whose level or order would
    // need one.
    Script({1000, 1000, 1000, 1000, 1000, 1000});
    auto br = Rm().EnemyDataToBattleRole(enemy);
    EXPECT_EQ(br->WuqiType, WuqiType::拳);
    EXPECT_EQ(br->Gender, Gender::女);
    EXPECT_FALSE(br->CurrentXinfa);
    EXPECT_TRUE(br->Wuxues->empty());
    EXPECT_EQ(*br->Release, (std::array<int, 9>{}));
}

// Twelve attack arts (6001-6012) and seven healing arts (6101-6107), each with one level, and a
// template 2001 that knows them all.
class FullBars : public RoleTablesTest {
protected:
    // The tables have to be replaced between the base SetUp and LoadAll, since LoadAll reads what
    // is in place at that moment.
    void SetUp() override {
        RoleTablesTest::SetUp();
        std::string wuxue = SchemaHeader("Wuxue");
        std::string arts;
        for (int id = 6001; id <= 6012; ++id) {
            wuxue += std::to_string(id) + ",招,0,0,0,1@0,1$0$0$1$0##\n";
            // Builds the list of known arts as "6001]1!6002]1" and so on: an exclamation mark
            // between entries, a bracket between id and level. The empty check keeps a separator
            // from leading the list.
            arts += (arts.empty() ? "" : "!") + std::to_string(id) + "]1";
        }
        for (int id = 6101; id <= 6107; ++id) {
            wuxue += std::to_string(id) + ",医,0,6,1,1@0,1$1$0##0#0#1\n";
            arts += "!" + std::to_string(id) + "]1";
        }
        Table("Wuxue", wuxue);
        Table("Role", SchemaHeader("Role") + "2001,百晓生,0,1000,1000,0,0,0,0,,,,,,,,,," + arts + "\n");
        LoadAll();
        enemy.RoleId = 2001;
        enemy.Level = 1;
    }
    EnemyData enemy;
};

TEST_F(FullBars, EnemyReleaseHoldsNineDistinctAttackArts) {
    auto source = std::make_shared<ScriptedRandomSource>();
    for (int i = 0; i < 6; ++i) source->Push(1000);  // aptitudes
    for (int i = 0; i < 19; ++i) source->Push(1);    // art levels
    // Runs nine times, pushing 11 down to 3. With twelve candidates, index 11 is 6012; once that
    // is taken, index 10 is 6011, and so on down to 6004.
    for (int left = 12; left > 3; --left) source->Push(left - 1);  // always the last candidate left
    HoloUtils::SetRandomSource(source);
    auto br = RoleManager::Instance().EnemyDataToBattleRole(enemy);
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(*br->Release, (std::array<int, 9>{6012, 6011, 6010, 6009, 6008, 6007, 6006, 6005, 6004}));
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(br->RecoverRelease[i]);
        // Recovery slots take the healing arts in list order and use no draw, so 6107 finds no
        // slot.
        EXPECT_EQ(br->RecoverRelease[i]->WuxueId, 6101 + static_cast<int>(i));
    }
    EXPECT_EQ(br->Wuxues->size(), 19u);
}

TEST_F(FullBars, RecruitFillsBothBarsAndKeepsTheRestLearned) {
    auto source = std::make_shared<ScriptedRandomSource>();
    source->Push(1);                                   // level
    // A swap index equal to the current position leaves the element where it is, so 3, 2, 1 keep
    // four talents in order. The art shuffle below does the same for nineteen entries with 18
    // draws.
    for (int i = 3; i >= 1; --i) source->Push(i);      // talent shuffle (no swaps)
    for (int i = 0; i < 4; ++i) source->Push(100);     // talent rolls (every candidate is 0)
    for (int i = 0; i < 19; ++i) source->Push(1);      // art levels
    for (int i = 18; i >= 1; --i) source->Push(i);     // art shuffle (no swaps)
    // Eighteen rolls for nineteen arts: one art is kept without a roll.
    for (int i = 1; i < 19; ++i) source->Push(1);      // keep rolls: all kept
    for (int i = 0; i < 6; ++i) source->Push(1000);    // aptitudes
    HoloUtils::SetRandomSource(source);
    auto dizi = RoleManager::Instance().CreateDizi(enemy);
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(dizi->Wuxues.size(), 19u);
    // Unlike an enemy's, a recruit's attack bar needs no draws of its own: it fills in the order
    // the shuffle left. 6010 to 6012 and 6107 stay learned but get no slot.
    EXPECT_EQ(dizi->Release, (std::array<int, 9>{6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009}));
    EXPECT_EQ(dizi->RecoverRelease, (std::array<int, 6>{6101, 6102, 6103, 6104, 6105, 6106}));
}

}  // namespace
