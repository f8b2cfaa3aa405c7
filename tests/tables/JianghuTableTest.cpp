/*
 * Checks how the game world is loaded from its tables: regions, areas with their dungeons,
 * challenges, shops and workshops, sects and rumours, plus the roster of ranked enemies built from
 * the areas. Set-up loads the items and installs a fake source of role names and values, but
 * leaves loading the world to each test, so a test can replace table text first. Later tests put
 * broken rows in and compare the place and wording of each fault, and a derived fixture swaps the
 * fake roster for the real role, art and talent tables.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/BattleRole.h"
#include "model/GameManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/tables/TablesFixture.h"

namespace {

// Roster names and values without the role table: RoleId 1002 is a sect disciple, value = 10 x level.
class JianghuTable : public TablesTest {
protected:
    // The world itself is not loaded here. Items come first because shop prices and coloured names
    // are looked up in the item catalogue.
    void SetUp() override {
        TablesTest::SetUp();
        ItemManager::Instance().Init();
        UseFakeRoster();
    }
    // Stands in for the role table. A role without a name throws CellError, which the load turns
    // into a fault at the cell naming that role; RosterCandidateNeedsItsTemplate relies on it.
    // With ten points a level, a battle value shows at once which enemy an entry came from.
    void UseFakeRoster() {
        JianghuManager::Instance().SetRosterHooks(
            [](int roleId) -> std::string {
                if (roleId == 1001) return "余沧海";
                if (roleId == 1002) return "青城弟子";
                throw CellError("enemy role " + std::to_string(roleId) + " has no template in table \"Role\"");
            },
            [](const EnemyData& enemy) { return enemy.Level * 10; });
    }
    JianghuManager& World() { return JianghuManager::Instance(); }
    void Load() { World().Init(); }

    // One Area row after a sound shop row; returns the faults of loading it.
    LoadErrors AreaFaults(const std::string& row) {
        Table("Area", std::string(kAreaHeader) + "1,ok,2,0,1,\n" + row + "\n");
        return FaultsOf([this] { World().Init(); });
    }
};

// Twelve '['-fields: role, level, experience, silver, six attributes, sect and HP. This one is
// role 1001 at level 3 in sect 1.
constexpr const char* kEnemy = "1001[3[30[20[5[5[5[5[5[5[1[100";
// The same enemy as role 1002 with sect 0, so it stays off the roster on two counts: it has no
// sect, and its role is a sect disciple.
constexpr const char* kLoner = "1002[3[30[20[5[5[5[5[5[5[0[100";

// Writes a dungeon row with ID 7 whose cell has the nine '#'-fields the grammar wants, so a test
// can break one part and keep the others sound. By default there are no reward pools, three steps,
// and a boss grid with one enemy, no pools and no reputation.
std::string Dungeon(const std::string& enemies, const std::string& pools = "", const std::string& steps = "3",
                    const std::string& boss = std::string(kEnemy) + "^^0") {
    return "7,d,1,0,1," + enemies + "#1#2#" + pools + "#" + steps + "#" + boss + "#0#0#1";
}

// ------------------------------------------------------------------ regions and lists

TEST_F(JianghuTable, RegionsAndSortedAreaLists) {
    Load();
    EXPECT_EQ(World().JianghuList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(World().GetJianghuName(1), "中原");
    EXPECT_EQ(World().JianghuDatas().at(2)->enterLevel, 10);
    EXPECT_EQ(World().JianghuDatas().at(2)->level, Level::Level2);
    // The order is neither that of the IDs nor the same as in a sublist: 101 comes last although
    // its number is the lowest.
    EXPECT_EQ(World().JianghuToAreaList(1), (std::vector<int>{202, 203, 201, 204, 101}));
    EXPECT_TRUE(World().JianghuToAreaList(2).empty());
    // Area 101 is the one with areas of its own; for the others the answer is an empty list and
    // not an error.
    EXPECT_EQ(World().AreaToAreaList(101), (std::vector<int>{202, 203}));
    for (int id : {201, 202, 203, 204}) EXPECT_TRUE(World().AreaToAreaList(id).empty()) << id;
    EXPECT_EQ(World().GetAreaType(204), AreaType::工坊);
    EXPECT_EQ(World().GetAreaName(202), "杂货铺");
    EXPECT_EQ(World().AreaNameWithColor(203),
              "<color=" + ColorManager::Instance().LevelColorHtml(Level::Level3) + ">擂台</color>");
    EXPECT_EQ(World().MenpaiName(2), "峨眉派");
    EXPECT_THROW(World().MenpaiName(3), GameError);
    EXPECT_THROW(World().GetJianghuName(3), GameError);
}

TEST_F(JianghuTable, AreaRowsOfUnknownTypeAreSkipped) {
    Load();
    EXPECT_FALSE(World().AreaDatas().count(205));
    EXPECT_FALSE(World().AreaDatas().count(206));
    EXPECT_THROW(World().GetAreaName(205), GameError);
    // The list names 205, which was skipped for its type. The load accepts that, and the error
    // comes later, when the list is asked for. The header also shows that its cell texts do not
    // matter.
    Table("Jianghu", "h,h,h,h,h\n1,x,0,202#205,1\n");
    Load();
    EXPECT_THROW(World().JianghuToAreaList(1), GameError);
}

TEST_F(JianghuTable, Dungeon) {
    Load();
    // AreaAs checks the kind as well as the ID: ChallengeWaves asks for area 203 as a dungeon and
    // gets a GameError.
    const auto& dungeon = World().AreaAs<DungeonData>(201);
    ASSERT_EQ(dungeon.EnemyDatas.size(), 2u);
    const EnemyData& first = *dungeon.EnemyDatas[0];
    EXPECT_EQ(first.RoleId, 1001);
    EXPECT_EQ(first.Level, 3);
    EXPECT_EQ(first.Experience, 30);
    EXPECT_EQ(first.Jinqian, 20);
    EXPECT_EQ(first.Liliang, 5);
    EXPECT_EQ(first.Qinggong, 5);
    EXPECT_EQ(first.MenpaiId, 1);
    EXPECT_EQ(first.DefaultHp, 100);
    EXPECT_EQ(dungeon.minCount, 1);
    EXPECT_EQ(dungeon.maxCount, 3);
    ASSERT_EQ(dungeon.RewardPools.size(), 1u);
    const RewardPool& pool = dungeon.RewardPools[0];
    EXPECT_EQ(pool.Rate, 30);
    ASSERT_EQ(pool.RewardDatas.size(), 2u);
    // Fields of a choice in the order of the cell: item, weight, count. The rate belongs to the
    // pool as a whole.
    EXPECT_EQ(pool.RewardDatas[0].ItemId, 20001);
    EXPECT_EQ(pool.RewardDatas[0].Weight, 3);
    EXPECT_EQ(pool.RewardDatas[0].Count, 1);
    EXPECT_EQ(pool.RewardDatas[1].ItemId, 20002);
    EXPECT_EQ(pool.RewardDatas[1].Weight, 1);
    EXPECT_EQ(pool.RewardDatas[1].Count, 2);
    EXPECT_EQ(dungeon.StepCount, 3);
    EXPECT_EQ(World().GetBossStep(201), 3);
    ASSERT_NE(dungeon.Boss, nullptr);
    // The boss grid keeps its empty places as null pointers, because the index is the position in
    // the fight. The ordinary list has no positions, and there an empty entry is a fault.
    ASSERT_EQ(dungeon.Boss->EnemyDatas.size(), 3u);
    EXPECT_NE(dungeon.Boss->EnemyDatas[0], nullptr);
    EXPECT_EQ(dungeon.Boss->EnemyDatas[1], nullptr);
    EXPECT_EQ(dungeon.Boss->EnemyDatas[2]->RoleId, 1002);
    ASSERT_EQ(dungeon.Boss->RewardPools.size(), 1u);
    EXPECT_EQ(dungeon.Boss->RewardPools[0].Rate, 100);
    EXPECT_EQ(dungeon.Boss->Shengwang, 50);
    EXPECT_EQ(dungeon.ZhaomuShengwang, 100);
    EXPECT_EQ(dungeon.ItemId, 0);
    EXPECT_EQ(dungeon.DungeonLevel, 11);
    // This grade comes from DungeonLevel: 11 is the first level of Level2.
    EXPECT_EQ(World().DungeonOrChallengeLevel(201), Level::Level2);
    // A different number from DungeonLevel 11: it is the level of the boss enemy 1001, whose
    // roster value of 50 is 10 x 5.
    EXPECT_EQ(JianghuManager::GetDungeonLevel(dungeon), 5);
}

TEST_F(JianghuTable, ChallengeWaves) {
    Load();
    const auto& challenge = World().AreaAs<ChallengeData>(203);
    ASSERT_EQ(challenge.EnemiesDatas.size(), 2u);
    EXPECT_EQ(challenge.EnemiesDatas[0].At(0)->Level, 6);
    // A wave has nine places whatever is filled, so the eight others must be null rather than
    // absent.
    for (int i = 1; i < 9; ++i) EXPECT_EQ(challenge.EnemiesDatas[0].At(i), nullptr) << i;
    EXPECT_EQ(challenge.EnemiesDatas[1].At(0)->RoleId, 1002);
    EXPECT_EQ(challenge.EnemiesDatas[1].At(1)->RoleId, 1001);
    EXPECT_EQ(challenge.EnemiesDatas[1].At(2), nullptr);
    // For a challenge the boss step is the number of its waves; for a dungeon it was the StepCount
    // of the cell.
    EXPECT_EQ(World().GetBossStep(203), 2);
    ASSERT_EQ(challenge.RewardPools.size(), 1u);
    EXPECT_EQ(challenge.RewardPools[0].RewardDatas[0].ItemId, 20017);
    EXPECT_EQ(challenge.Shengwang, 10);
    EXPECT_EQ(challenge.Yuanbao, 5);
    EXPECT_EQ(challenge.ChallengeLevel, 41);
    EXPECT_EQ(challenge.ChallengeDesc, "连战两阵。");
    // Level 41 falls into 41 to 50, hence Level5. GetChallengeLevel below looks at the enemies
    // instead and gives 7, the level of 1001 in the second wave.
    EXPECT_EQ(World().DungeonOrChallengeLevel(203), Level::Level5);
    EXPECT_EQ(JianghuManager::GetChallengeLevel(challenge), 7);
    EXPECT_THROW(World().GetBossStep(202), GameError);
    EXPECT_THROW(World().AreaAs<DungeonData>(203), GameError);
}

TEST_F(JianghuTable, ShopsAndWorkshops) {
    Load();
    const auto& shop = World().AreaAs<ShopData>(202);
    ASSERT_EQ(shop.ShopItemDatas.size(), 2u);
    EXPECT_EQ(shop.ShopItemDatas[0].ItemId, 10001);
    EXPECT_EQ(shop.ShopItemDatas[0].PriceType, PriceType::银两);
    EXPECT_EQ(World().ShopPrice(shop.ShopItemDatas[0]), "银两：<color=#ffce4a>500</color>");
    EXPECT_EQ(shop.ShopItemDatas[1].NeedItemId, 20001);
    // When the price is paid in items, the label is the name of that item and the number gets a
    // counter word; silver shows its own label and the bare number.
    EXPECT_EQ(World().ShopPrice(shop.ShopItemDatas[1]), "强化石：<color=#ffce4a>3个</color>");
    ShopItemData unknown;
    unknown.PriceType = PriceType::物品;
    unknown.NeedItemId = 99999;
    unknown.Price = 2;
    // An unknown paying item leaves the label empty but does not break the text, since ItemName
    // gives an empty string for it.
    EXPECT_EQ(World().ShopPrice(unknown), "：<color=#ffce4a>2个</color>");
    // A shop has no level of its own, so the answer is the lowest grade. GetBossStep, by contrast,
    // throws for the same area.
    EXPECT_EQ(World().DungeonOrChallengeLevel(202), Level::Level1);

    const auto& workshop = World().AreaAs<MakeData>(204);
    ASSERT_EQ(workshop.MakeItemDatas.size(), 1u);
    const auto& recipe = workshop.MakeItemDatas[0];
    EXPECT_EQ(recipe.MakeItemId, 20010);
    EXPECT_EQ(recipe.NeedJinqian, 100);
    ASSERT_EQ(recipe.NeedItems.size(), 2u);
    EXPECT_EQ(recipe.NeedItems[1].itemId, 20002);
    EXPECT_EQ(recipe.NeedItems[1].itemCount, 1);

    // The returned faults are not looked at; the next line would throw if area 8 had not been
    // loaded. An empty cell is fine for a shop, whereas a workshop needs at least one recipe.
    AreaFaults("8,s,2,0,1,");
    EXPECT_TRUE(World().AreaAs<ShopData>(8).ShopItemDatas.empty());
}

TEST_F(JianghuTable, GradesAndTickets) {
    // Steps of ten up to level 60, so 30 is still Level3 and 31 is Level4; then steps of twenty,
    // 61 to 80 and 81 to 100, and Level9 from 101. Levels below 1 count as Level1.
    const std::pair<int, Level> grades[] = {{-5, Level::Level1}, {10, Level::Level1},  {11, Level::Level2},
                                            {30, Level::Level3}, {31, Level::Level4},  {50, Level::Level5},
                                            {60, Level::Level6}, {61, Level::Level7},  {80, Level::Level7},
                                            {81, Level::Level8}, {100, Level::Level8}, {101, Level::Level9}};
    for (auto [lv, grade] : grades) EXPECT_EQ(JianghuManager::LvToLevel(lv), grade) << lv;
    Load();
    // The pairs sit on both sides of each step: tickets change between 40 and 41 and again between
    // 80 and 81.
    const std::pair<int, int> tickets[] = {{40, 20017}, {41, 20018}, {80, 20018}, {81, 20019}};
    for (auto [lv, id] : tickets) EXPECT_EQ(World().GetChallengeItemId(lv), id) << lv;
}

TEST_F(JianghuTable, AreaLockFollowsThePlayerLevel) {
    Load();
    GameManager::ResetInstance();
    // Without a save there is no player level to compare with, and the query throws instead of
    // guessing locked or open.
    EXPECT_THROW(World().AreaIsLock(201), GameError);
    GameManager::Instance().save = std::make_shared<Save>();
    GameManager::Instance().save->player = std::make_shared<Player>();
    GameManager::Instance().save->player->Level = 3;
    EXPECT_FALSE(World().AreaIsLock(201));
    EXPECT_TRUE(World().AreaIsLock(101));
    // The save sits in a singleton, so it is dropped here to keep a level 3 player out of the
    // tests that follow.
    GameManager::ResetInstance();
}

TEST_F(JianghuTable, Rumours) {
    Load();
    // The draw is an index from 0, so 1 picks the second rumour.
    Script({1});
    EXPECT_EQ(World().GetChuanwen(), "峨眉山上近来常有剑光。");
    // A table left without a row is a fault of its own, and the world loaded before stays.
    Table("Chuanwen", "h,h\nonly one cell\n");
    // The row with a single cell is too short to count as a rumour, and skipping it leaves the
    // table empty. The fault concerns the whole table, so it names no line.
    const auto errors = FaultsOf([this] { Load(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "Chuanwen: the table has no rows (only a header, or nothing)");
    EXPECT_EQ(World().Chuanwens().size(), 2u);
}

TEST_F(JianghuTable, RewardPoolAndBossGrammars) {
    EXPECT_TRUE(World().LoadRewardPoolDatas("").empty());
    // Nothing before the '!' means a pool with a rate but no choices, which is different from an
    // empty text, which means no pool at all.
    auto pools = World().LoadRewardPoolDatas("!25");
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_TRUE(pools[0].RewardDatas.empty());
    EXPECT_EQ(pools[0].Rate, 25);
    // '*' parts the pools, '!' the choices from the rate, and ']' the fields of a choice. The
    // fourth field, 9, is ignored, and a weight of 0 is accepted.
    pools = World().LoadRewardPoolDatas("20001]0]1]9!5*20002]2]3!100");
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0].RewardDatas[0].Weight, 0);
    EXPECT_EQ(pools[0].RewardDatas[0].Count, 1);
    EXPECT_EQ(pools[1].RewardDatas[0].Count, 3);
    EXPECT_EQ(pools[1].Rate, 100);
    // Called directly, the parser throws a bare CellError; table, line and column are added when a
    // whole table is loaded.
    EXPECT_THROW(World().LoadRewardPoolDatas("20001]0]1!"), CellError);

    // The leading '*' leaves place 0 empty and puts the enemy in place 1. After the first '^'
    // comes one pool without choices, after the second the reputation 7.
    auto boss = World().LoadBossData("*" + std::string(kLoner) + "^!10^7");
    ASSERT_EQ(boss->EnemyDatas.size(), 2u);
    EXPECT_EQ(boss->EnemyDatas[0], nullptr);
    EXPECT_EQ(boss->EnemyDatas[1]->RoleId, 1002);
    EXPECT_EQ(boss->RewardPools.size(), 1u);
    EXPECT_EQ(boss->Shengwang, 7);
    // Fields past the twelfth of an enemy entry are ignored.
    auto enemies = World().LoadEnemyDatas(std::string(kLoner) + "[77[88");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->DefaultHp, 100);
}

// ------------------------------------------------------------------ roster

TEST_F(JianghuTable, RosterInReadingOrderWithoutLonersAndDisciples) {
    Load();
    const auto& roster = World().JianghuRoles();
    ASSERT_EQ(roster.size(), 4u);
    // dungeon ordinary list, boss grid, wave 1, wave 2.
    const int values[] = {30, 50, 60, 70};
    // Levels 3, 5, 6 and 7 times ten: the values prove the reading order, which role and sect
    // could not, as they are the same in all four entries.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(roster[i].roleId, 1001);
        EXPECT_EQ(roster[i].menpaiId, 1);
        EXPECT_EQ(roster[i].battleValue, values[i]);
    }
    // The sect map holds positions in the roster, not role IDs, so it is valid only together with
    // the roster of the same load.
    EXPECT_EQ(World().MenpaiRoles().at(1), (std::vector<int>{0, 1, 2, 3}));
    // A sect without ranked enemies has no entry at all; a lookup with at would throw for it.
    EXPECT_FALSE(World().MenpaiRoles().count(2));
    // Loners and disciples still stand in their areas.
    EXPECT_EQ(World().AreaAs<DungeonData>(201).EnemyDatas[1]->RoleId, 1002);

    // A reload builds the roster anew.
    Load();
    // Still four and not eight: the roster is replaced by a load, not added to.
    EXPECT_EQ(World().JianghuRoles().size(), 4u);
}

TEST_F(JianghuTable, SameEnemyInTwoAreasRanksTwice) {
    Table("Area", std::string(kAreaHeader) + Dungeon(kEnemy) + "\n" + "8,e,1,0,1," + kEnemy + "#1#1##1#^^0#0#0#1\n");
    Load();
    // The first dungeon gives two entries, one from its list and one from its boss grid; the
    // second gives one, since its boss grid is empty. The same role is not merged.
    ASSERT_EQ(World().JianghuRoles().size(), 3u);
    EXPECT_EQ(World().MenpaiRoles().at(1), (std::vector<int>{0, 1, 2}));
}

// ------------------------------------------------------------------ load faults

struct BadArea {
    // The name labels the case when a check fails. The row is a std::string because most rows are
    // put together from the enemy entries when the test runs; the column counts from 0.
    const char* name;
    std::string row;
    int column;
    std::string message;
};

TEST_F(JianghuTable, MalformedAreaRowsStopTheLoadWithTheirPlace) {
    const std::string e = kEnemy;
    // Separators make one entry more than their number: nine '*' between two enemies give ten boss
    // places, one too many, and seven '*' after an enemy give eight wave places, one too few. An
    // area type that is no integer is a fault, while an unknown integer type is merely skipped.
    // The "duplicate" case clashes with the sound row that AreaFaults puts first.
    const BadArea cases[] = {
        {"dungeon fields", "7,d,1,0,1," + e + "#1#2##3#" + e + "^^0#0#0", 5,
         "expected 9 '#'-fields in a dungeon cell, found 8"},
        {"empty ordinary entry", Dungeon(e + "**" + e), 5, "empty entry in a dungeon's enemy list (\"**\" or an empty list)"},
        {"empty ordinary list", Dungeon(""), 5, "empty entry in a dungeon's enemy list (\"**\" or an empty list)"},
        {"boss step", Dungeon(e, "", "0"), 5, "expected a boss step count of at least 1, found 0"},
        {"enemy level", Dungeon("1001[0[30[20[5[5[5[5[5[5[1[100"), 5,
         "expected an enemy level from 1 to 120, found 0 (role 1001)"},
        {"enemy level past the highest", Dungeon("1001[121[30[20[5[5[5[5[5[5[1[100"), 5,
         "expected an enemy level from 1 to 120, found 121 (role 1001)"},
        {"negative enemy silver", Dungeon("1001[3[30[-20[5[5[5[5[5[5[1[100"), 5,
         "expected Jinqian in an enemy entry of at least 0, found -20"},
        {"enemy fields", Dungeon("1001[3[30[20[5[5[5[5[5[5[1"), 5,
         "expected at least 12 '['-fields in an enemy entry, found 11"},
        {"enemy number", Dungeon("1001[3[30[20[5[5[5[5[5[5[1[x"), 5,
         "expected an integer DefaultHp in an enemy entry, found \"x\""},
        {"pool rate", Dungeon(e, "20001]1]1"), 5, "expected 2 '!'-fields in a reward pool, found 1"},
        {"pool choice", Dungeon(e, "20001]1!30"), 5, "expected at least 3 ']'-fields in a reward choice, found 2"},
        {"boss parts", Dungeon(e, "", "3", e + "^0"), 5, "expected 3 '^'-fields in a boss cell, found 2"},
        {"boss extra part", Dungeon(e, "", "3", e + "^^0^5"), 5, "expected 3 '^'-fields in a boss cell, found 4"},
        {"boss grid", Dungeon(e, "", "3", e + "*********" + e + "^^0"), 5,
         "expected at most 9 '*'-entries in a boss grid, found 10"},
        {"counts", "7,d,1,0,1," + e + "#3#2##3#" + e + "^^0#0#0#1", 5,
         "expected minCount <= maxCount in a dungeon cell, found 3 and 2"},
        {"wave size", "7,c,3,0,1,0#" + e + "*******##0#0#0#x", 5,
         "expected at least 9 '*'-entries in a challenge wave, found 8"},
        {"challenge fields", "7,c,3,0,1,0#" + e + "********##0#0#0", 5,
         "expected 7 '#'-fields in a challenge cell, found 6"},
        {"shop offer", "7,s,2,0,1,10001@0@5", 5, "expected 4 '@'-fields in a shop offer, found 3"},
        {"shop page", "7,s,2,0,1,20026@0@5@0", 5, "shop offer of remnant page 20026, which cannot be sold"},
        {"shop price", "7,s,2,0,1,10001@4@5@0", 5, "expected a price kind 0-3 in a shop offer, found 4"},
        {"workshop empty", "7,w,4,0,1,", 5, "expected at least one recipe in a workshop cell"},
        {"workshop materials", "7,w,4,0,1,20010@0@100@", 5, "expected at least one material in a workshop recipe"},
        {"workshop pair", "7,w,4,0,1,20010@0@100@20001", 5, "expected 2 '&'-fields in a workshop material, found 1"},
        {"type", "7,x,t,0,1,", 2, "expected an integer area type, found \"t\""},
        {"grade", "7,x,0,9,1,", 3, "expected a grade 0-8, found 9"},
        {"duplicate", "1,again,2,0,1,", 0, "area ID 1 occurs twice"},
        {"cells", "7,x,0,0,1", 5, "expected at least 6 cells (parameter cell), found 5"},
    };
    for (const auto& c : cases) {
        const auto errors = AreaFaults(c.row);
        // Exactly one fault for each row: a broken part must not raise further errors about the
        // same row.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0].table, "Area") << c.name;
        EXPECT_EQ(errors[0].line, 3) << c.name;
        EXPECT_EQ(errors[0].column, c.column) << c.name;
        EXPECT_EQ(errors[0].message, c.message) << c.name;
    }
}

TEST_F(JianghuTable, EnemySectsMustExist) {
    // Role 1002 is a disciple and would not be ranked, but its sect is checked all the same.
    // Column 6 is the zero-based 5 of the cases above, printed from 1.
    const auto errors = AreaFaults(Dungeon("1002[3[30[20[5[5[5[5[5[5[9[100"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "Area line 3, column 6 (Param): enemy sect 9 is not in table \"Menpai\"");
}

TEST_F(JianghuTable, RosterCandidateNeedsItsTemplate) {
    // Sect 1 exists and the role is no disciple, so the roster asks for its name. The error thrown
    // by the hook comes back as a fault with the place of the enemy's cell.
    const auto errors = AreaFaults(Dungeon("4242[3[30[20[5[5[5[5[5[5[1[100"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "Area line 3, column 6 (Param): enemy role 4242 has no template in table \"Role\"");
}

TEST_F(JianghuTable, OtherTablesFaultsAndAllAreReported) {
    Table("Jianghu", SchemaHeader("Jianghu") + "1,a,9,,1\n2,b,0,3#x,1\n2,c,0,,1\n");
    Table("Menpai", "MenpaiId,MenpaiName\n1,a\n1,b\n");
    const auto errors = FaultsOf([this] { Load(); });
    // Three faults out of two tables in one load. The last region row repeats ID 2, but that is
    // not reported: the first row with this ID was faulty itself and does not occupy it.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].ToString(), "Jianghu line 2, column 3 (Level): expected a grade 0-8, found 9");
    EXPECT_EQ(errors[1].ToString(), "Jianghu line 3, column 4 (AreaIds): expected an integer ID, found \"x\"");
    EXPECT_EQ(errors[2].ToString(), "Menpai line 3, column 1 (MenpaiId): sect ID 1 occurs twice");
}

TEST_F(JianghuTable, FailedLoadKeepsThePreviousWorld) {
    Load();
    // This workshop without recipes makes the load fail. The checks after it show that areas,
    // roster and tickets of the earlier load all stay together.
    AreaFaults("7,w,4,0,1,");
    EXPECT_TRUE(World().AreaDatas().count(201));
    EXPECT_EQ(World().JianghuRoles().size(), 4u);
    EXPECT_EQ(World().GetChallengeItemId(1), 20017);
}

TEST_F(JianghuTable, ReferencesNameTheirCells) {
    // The offer reads item 10001, price kind 3, price 2, paid with item 20002. Both items are
    // references, so the loop looks for the paying one by its ID.
    Table("Area", std::string(kAreaHeader) + "1,s,2,0,1,10001@3@2@20002\n");
    Load();
    bool found = false;
    for (const auto& ref : World().References()) {
        if (ref.catalogue == "Item" && ref.id == 20002) {
            EXPECT_EQ(ref.table, "Area");
            EXPECT_EQ(ref.line, 2);
            // References keep the column counted from 0, as the faults do; "what" tells apart
            // several IDs that stand in the same cell.
            EXPECT_EQ(ref.column, 5);
            EXPECT_EQ(ref.what, "shop paying item");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

// ------------------------------------------------------------------ enemies

TEST_F(JianghuTable, RandomEnemyOfADungeon) {
    Load();
    Script({1});
    // The draw is an index into the ordinary enemies, and 1 is the second of them. A challenge has
    // waves instead of such a list, so area 203 throws.
    EXPECT_EQ(World().GetRandomEnemyData(201)->RoleId, 1002);
    EXPECT_THROW(World().GetRandomEnemyData(203), GameError);
}

TEST_F(JianghuTable, ExperienceAndSilverOfBeatenEnemies) {
    std::array<std::shared_ptr<BattleRole>, 9> slots{};
    // Two places out of nine are filled, and the others stay null and must be passed over: 30 + 30
    // experience and 20 + 20 silver.
    for (int i : {2, 6}) {
        slots[static_cast<std::size_t>(i)] = std::make_shared<BattleRole>();
        slots[static_cast<std::size_t>(i)]->Experience = 30;
        slots[static_cast<std::size_t>(i)]->Jinqian = 20;
    }
    EXPECT_EQ(JianghuManager::GetExperienceAndJinqian(slots), std::make_pair(60, 40));
}

// With the real role, art and talent tables.
class JianghuWithRoles : public JianghuTable {
protected:
    // The base installs the fake roster, so the hooks are cleared after it; with null hooks, names
    // and values come from the role tables loaded just before.
    void SetUp() override {
        JianghuTable::SetUp();
        Table("Talent",
              "TalentId,TalentName,TalentDesc,TalentLevel,AbleRandom,Passives,AbleJuexing,JuexingItemId,OtherItemId,"
              "OtherCount,Yuanbao\n1,勤学苦练,,0,1,0@30,0,0,0,0,0\n");
        TalentManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
        JianghuManager::Instance().SetRosterHooks(nullptr, nullptr);
    }
};

TEST_F(JianghuWithRoles, RosterUsesTemplatesAndBattleValues) {
    Load();
    ASSERT_EQ(World().JianghuRoles().size(), 4u);
    // The exact values depend on the role, art and talent tables, so the test asks only that a
    // value was worked out at all.
    for (const auto& entry : World().JianghuRoles()) EXPECT_GT(entry.battleValue, 0);
    const auto errors = AreaFaults(Dungeon("4242[3[30[20[5[5[5[5[5[5[1[100"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "enemy role 4242 has no template in table \"Role\"");
}

TEST_F(JianghuWithRoles, EnemyPassivesComeFromTheTemplateEquipment) {
    Load();
    EnemyData enemy;
    enemy.RoleId = 1001;
    const auto passives = World().GetEnemyDataPassives(enemy);
    // The sword's fixed 增加外攻攻击 20..30 at its middle.
    EXPECT_EQ(passives.Value(PassiveType::增加外攻攻击), 25);
    // Nothing besides the fixed passive: the random passives and sockets that the row of the sword
    // allows play no part for an enemy.
    EXPECT_EQ(passives.size(), 1u);
}

TEST_F(JianghuWithRoles, RolledArtsAndRecruitDraw) {
    Load();
    EnemyWuxueData art;
    art.wuxueId = 5001;
    art.level = 1;
    Script({1});
    EXPECT_EQ(World().EnemyWuxueData2Wuxue(&art)->level, 1);
    // The level of the data is the upper limit of a roll that starts at 1. Level 0 is treated like
    // 1, which keeps the range from being empty.
    art.level = 0;
    Script({1});
    EXPECT_EQ(World().EnemyWuxueData2Wuxue(&art)->level, 1);
    art.level = 10;
    Script({10});
    auto rolled = World().EnemyWuxueData2Wuxue(&art);
    EXPECT_EQ(rolled->level, 10);
    EXPECT_EQ(rolled->WuxueType, WuxueType::剑术);
    EXPECT_EQ(World().EnemyWuxueData2Wuxue(nullptr), nullptr);

    EnemyData enemy;
    enemy.RoleId = 1003;
    // Levels 1..6, shuffle swaps the last with the first, keep rolls 80 (yes), 61 (no), 40 (yes), 100 (no), 10 (yes).
    auto source = Script({1, 2, 3, 4, 5, 6, 0, 4, 3, 2, 1, 80, 61, 40, 100, 10});
    // Six arts need 16 numbers: six levels, five shuffle draws and five keep rolls. The shuffle
    // turns 1 2 3 4 5 6 into 6 2 3 4 5 1. The first art, 6, is kept without a roll; then 2, 4 and
    // 1 pass while 3 and 5 drop out. The limit falls along the way: 80 passes first, but 61 fails
    // right after it.
    auto kept = World().GetEnemyWuxues(enemy);
    EXPECT_EQ(source->Remaining(), 0u);
    std::vector<int> levels;
    for (const auto& w : kept) levels.push_back(w->level);
    EXPECT_EQ(levels, (std::vector<int>{6, 2, 4, 1}));

    enemy.RoleId = 1001;
    // With a single art there is nothing to shuffle and nothing to drop, so the level is the only
    // number drawn.
    source = Script({2});
    kept = World().GetEnemyWuxues(enemy);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->level, 2);
    EXPECT_EQ(source->Remaining(), 0u);
}

}  // namespace
