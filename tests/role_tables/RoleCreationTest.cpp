/*
 * Tests how role templates are read from the Role table and how players and recruits are built.
 * Every test starts from a full load of the talent, item, art and role fixtures. Tests of bad data
 * then replace the Role table and load it again, through RoleManager or through the table
 * registry. Recruit tests install scripted random draws, so they depend on the exact number and
 * order of draws that CreateDizi makes.
 */
#include <gtest/gtest.h>

#include "tests/role_tables/RoleTablesFixture.h"
#include "tests/support/SchemaHeader.h"

namespace {

class RoleCreation : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        LoadAll();
    }
    static RoleManager& Rm() { return RoleManager::Instance(); }
    // The role ID picks the template, and the level is the upper bound of the recruit's level
    // draw. DefaultHp 50 and Liliang 40 let a test see which of the two reaches the recruit: the
    // HP does, the primary stays 1.
    static EnemyData Enemy(int roleId, int level) {
        EnemyData e;
        e.RoleId = roleId;
        e.Level = level;
        e.DefaultHp = 50;
        e.Liliang = 40;
        return e;
    }
    static const std::string kRoleHeader;
};

const std::string RoleCreation::kRoleHeader = SchemaHeader("Role");

TEST_F(RoleCreation, TemplatesFromTheTable) {
    const RoleData& t = Rm().GetRoleData(1001);
    EXPECT_EQ(t.RoleName, "余沧海");
    EXPECT_EQ(t.Gender, Gender::男);
    EXPECT_EQ(t.Zizhi.x, 800);
    EXPECT_EQ(t.Zizhi.y, 1200);
    EXPECT_EQ(t.talentId, 7);
    ASSERT_TRUE(t.Wuqi);
    EXPECT_EQ(t.Wuqi->ItemId, 10001);
    EXPECT_EQ(t.Wuqi->BaoshiId1, 20024);
    EXPECT_FALSE(t.Hujian);
    ASSERT_TRUE(t.Fangju);
    ASSERT_TRUE(t.CurrentXinfa);
    EXPECT_EQ(t.CurrentXinfa->wuxueId, 5007);
    EXPECT_EQ(t.CurrentXinfa->level, 4);
    ASSERT_EQ(t.Wuxues.size(), 3u);
    EXPECT_EQ(t.Wuxues[2]->wuxueId, 5003);
    EXPECT_TRUE(Rm().GetRoleData(1002).Wuxues.empty());
    EXPECT_EQ(Rm().RoleName(1002), "青城弟子");
    EXPECT_THROW(Rm().RoleName(4242), GameError);
}

TEST_F(RoleCreation, MalformedRowsFailWithTheirCells) {
    // Art cells split at '!' into entries and at ']' into fields: 5001]1!!5003]1 has an empty
    // middle entry with one field instead of two, and 10001]0]0 has three fields where equipment
    // needs seven. When ID 1 returns, the later row gets the fault.
    Table("Role", kRoleHeader +
                      "1,甲,0,1000,1000,0,0,0,0,,,,,,,,,,\n"
                      "2,乙,0,1000,x,0,0,0,0,,,,,,,,,,\n"
                      "3,丙,0,1000,1000,0,0,0,0,10001]0]0,,,,,,,,,\n"
                      "4,丁,0,1000,1000,0,0,0,0,,,,,,,,,5007,\n"
                      "5,戊,0,1000,1000,0,0,0,0,,,,,,,,,,5001]1!!5003]1\n"
                      "1,己,0,1000,1000,0,0,0,0,,,,,,,,,,\n"
                      "7,庚,0,1200,800,0,0,0,0,,,,,,,,,,\n"
                      "8,辛,2,1000,1000,0,0,0,0,,,,,,,,,,\n");
    const std::string errors = LoadErrorsOf([] { RoleManager::Instance().Init(); });
    for (const char* expected : {
             "Role line 3, column 5 (ZizhiMax): expected an integer aptitude, found \"x\"",
             "Role line 4, column 10 (Wuqi): expected at least 7 ']'-fields in an equipment piece",
             "Role line 5, column 18 (Xinfa): expected at least 2 ']'-fields in an art",
             "Role line 6, column 19 (Wuxues): expected at least 2 ']'-fields in an art",
             "Role line 7, column 1 (RoleId): role ID 1 is repeated",
             "Role line 8, column 5 (ZizhiMax): expected an aptitude range with y >= x",
             "Role line 9, column 3 (Gender): expected a gender 0 or 1, found 2",
         })
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
    // The failed load leaves the four fixture roles in place; even the valid first row isn't
    // added.
    EXPECT_EQ(Rm().RoleDatas().size(), 4u);
}

TEST_F(RoleCreation, TemplateCheckNamesUnfitItemsAndArts) {
    LoadErrors none;
    Rm().CheckTemplates(none);
    EXPECT_TRUE(none.empty());
    Table("Role", kRoleHeader + "1,甲,0,1000,1000,0,0,0,0,20024]0]10002]0]0]0]0,,,,,,,,5001]1,5001]10!5001]11\n");
    // Init accepts this row because its cells are well formed; the faults show up only against the
    // item and art tables, which must be loaded by then. Of the two entries for 5001, level 10
    // passes and level 11 exceeds the limit, and the repeat is a further fault, so five are listed
    // in column order.
    Rm().Init();
    LoadErrors errors;
    Rm().CheckTemplates(errors);
    NameColumns(errors);  // as the registry does with every fault of a check
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0].ToString(), "Role line 2, column 10 (Wuqi): template equipment 20024 is not an equipment row of the item table");
    EXPECT_EQ(errors[1].ToString(), "Role line 2, column 10 (Wuqi): template gem 10002 is not a gem row of the item table");
    EXPECT_EQ(errors[2].ToString(), "Role line 2, column 18 (Xinfa): template inner art 5001 is not an inner art");
    EXPECT_EQ(errors[3].ToString(), "Role line 2, column 19 (Wuxues): template art 5001 at level 11 is past the highest level 10");
    // A recruit would learn the art twice.
    EXPECT_EQ(errors[4].ToString(), "Role line 2, column 19 (Wuxues): template art 5001 is listed twice");
}

TEST_F(RoleCreation, RegistryReportsIdsMissingFromOtherTables) {
    Table("Role", kRoleHeader + "1,甲,0,1000,1000,0,99,0,0,,,10009]0]0]0]0]0]0,,,,,,,5001]1!4242]1\n");
    auto& registry = TableRegistry::Instance();
    // The registry is shared by the whole process: clearing it first drops earlier registrations,
    // and clearing it after the load keeps these four out of later tests. Roles come last because
    // their references point at the other three tables.
    registry.Clear();
    TalentManager::Register(registry);
    ItemManager::Register(registry);
    WuxueManager::Register(registry);
    RoleManager::Register(registry);
    const std::string report = registry.LoadAll().ToString();
    registry.Clear();
    for (const char* expected : {
             "Role line 2, column 7 (Talent2): template talent 99 is not in table \"Talent\"",
             "Role line 2, column 12 (Fangju): template equipment 10009 is not in table \"Item\"",
             "Role line 2, column 19 (Wuxues): template art 4242 is not in table \"Wuxue\"",
         })
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    EXPECT_EQ(report.find("Talent line"), std::string::npos) << report;  // its awakening item 20024 exists
}

TEST_F(RoleCreation, NewPlayer) {
    auto player = Rm().CreatePlayer("令狐冲", Gender::女, 3);
    EXPECT_EQ(player->RoleName, "令狐冲");
    EXPECT_EQ(player->Gender, Gender::女);
    EXPECT_EQ(player->Level, 1);
    EXPECT_EQ(player->Experience, 0);
    EXPECT_EQ(player->TalentId, 3);
    EXPECT_EQ(player->TalentId2 + player->TalentId3 + player->TalentId4, 0);
    EXPECT_FALSE(player->Wuqi || player->Hujian || player->Fangju || player->Yaodai || player->Xiezi ||
                 player->Jiezi || player->Yupei || player->Xianglian || player->CurrentXinfa);
    EXPECT_TRUE(player->Wuxues.empty());
    EXPECT_TRUE(player->Xinfas.empty());
    EXPECT_EQ(player->Release, (std::array<int, 9>{}));
    EXPECT_EQ(player->RecoverRelease, (std::array<int, 6>{}));
    EXPECT_EQ(player->RecoverStrategy.RecoverPre, 90);
    EXPECT_EQ(player->RecoverStrategy.RecoverPriorityTypes[0], RecoverPriorityType::治疗);
    for (int v : {player->liliang, player->tipo, player->neigong, player->zhenqi, player->shenfa, player->qinggong})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(player->qianneng, 4);
    EXPECT_TRUE(player->UnquieID.empty());
}

TEST_F(RoleCreation, RecruitUnderAScriptedSource) {
    // CreateDizi makes 21 draws here in this fixed order, so an added, dropped or moved draw
    // shifts the values after it. The first art after the shuffle needs no keep roll. The second
    // is lost at 81 against 80 and the third kept at 60 against 60, so a roll equal to the rate
    // still passes. No draw picks a current inner art, because none was learned.
    auto source = Script({
        12,                                  // level 1..30
        0, 2, 1,                             // talent shuffle at i = 3, 2, 1: [0, 0, 0, 7]
        50, 90, 10, 80,                      // rate rolls for slot 1: three zeros, then 7 at exactly 80
        2, 1, 1,                             // art levels 5001 1..2, 5004 1..1, 5003 1..1
        0, 1,                                // art shuffle: [5003, 5004, 5001]
        81, 60,                              // keep rolls: 5004 lost (80), 5001 kept (60)
        1200, 1100, 1140, 1140, 1140, 1120,  // aptitudes, mean 1140
    });
    auto dizi = Rm().CreateDizi(Enemy(1001, 30));
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(dizi->RoleName, "余沧海");
    EXPECT_EQ(dizi->Gender, Gender::男);
    EXPECT_EQ(dizi->Level, 12);
    EXPECT_EQ(dizi->Experience, 0);
    EXPECT_EQ(dizi->TalentId, 7);
    EXPECT_EQ(dizi->TalentId2, 0);
    EXPECT_FALSE(dizi->Wuqi || dizi->Fangju);
    ASSERT_EQ(dizi->Wuxues.size(), 2u);
    EXPECT_EQ(dizi->Wuxues[0]->wuxueId, 5003);
    EXPECT_EQ(dizi->Wuxues[1]->wuxueId, 5001);
    EXPECT_EQ(dizi->Wuxues[1]->level, 2);
    EXPECT_TRUE(dizi->Xinfas.empty());
    EXPECT_FALSE(dizi->CurrentXinfa);
    EXPECT_EQ(dizi->Release, (std::array<int, 9>{5003, 5001}));
    EXPECT_EQ(dizi->RecoverRelease, (std::array<int, 6>{}));
    EXPECT_EQ(dizi->RecoverStrategy.RecoverConsumeType, RecoverConsumeType::更少内力);
    EXPECT_EQ(dizi->LiliangZizhi, 1200);
    EXPECT_EQ(dizi->TipoZizhi, 1100);
    EXPECT_EQ(dizi->QinggongZizhi, 1120);
    // The average is (1200 + 1100 + 3 * 1140 + 1120) / 6 = 6840 / 6 = 1140, which grades Level7 on
    // the template's range of 800 to 1200.
    EXPECT_EQ(dizi->roleLevel, Level::Level7);
    EXPECT_EQ(dizi->roleId, 1001);
    EXPECT_EQ(dizi->wuxing, 0);
    EXPECT_EQ(dizi->defaultHp, 50);
    EXPECT_EQ(dizi->liliang, 1);  // the enemy's primaries are not inherited
    EXPECT_EQ(dizi->qianneng, 48);
    EXPECT_FALSE(dizi->UnquieID.empty());
}

// Rate rolls are drawn even for candidates of 0, so the script must supply all four for a role
// without talents. Two arts need one shuffle draw and one keep roll. As inner arts they go to
// Xinfas and not to Wuxues, and one further draw, index 1, selects the current one.
TEST_F(RoleCreation, RecruitWithHealingArtAndTwoInnerArts) {
    // Role 1004 knows 5007 and 5010, both inner arts.
    Script({1,            // level
            0, 0, 0,      // talent shuffle
            50, 50, 50, 50,  // every candidate is 0, so slot 1 stays empty after each roll
            1, 1,         // art levels
            0,            // art shuffle at i = 1: [5010, 5007]
            30,           // keep roll for the second art
            1,            // current inner art: the second one
            1000, 1000, 1000, 1000, 1000, 1000});
    auto dizi = Rm().CreateDizi(Enemy(1004, 1));
    EXPECT_EQ(dizi->TalentId + dizi->TalentId2 + dizi->TalentId3 + dizi->TalentId4, 0);
    ASSERT_EQ(dizi->Xinfas.size(), 2u);
    EXPECT_TRUE(dizi->Wuxues.empty());
    // CurrentXinfa must be the very object held in Xinfas; with an equal copy, a change to one
    // would not show in the other.
    EXPECT_EQ(dizi->CurrentXinfa.get(), dizi->Xinfas[1].get());
    EXPECT_EQ(dizi->CurrentXinfa->wuxueId, 5007);
    EXPECT_EQ(dizi->Level, 1);
    EXPECT_EQ(dizi->qianneng, 4);
    EXPECT_EQ(dizi->roleLevel, Level::Level9);  // a range of one value always grades Level9
}

TEST_F(RoleCreation, AptitudeGrades) {
    // On the range 800 to 1200, 1180 lies 380/400 = 95% of the way up, 1140 85%, 1100 75%, 1080
    // 70% and 1060 65%. One point below 1180 already costs a grade, and one point below 1060 drops
    // from Level3 straight to Level1.
    const std::pair<int, Level> cases[] = {{1180, Level::Level9}, {1179, Level::Level8}, {1140, Level::Level7},
                                           {1125, Level::Level6}, {1100, Level::Level5}, {1080, Level::Level4},
                                           {1060, Level::Level3}, {1059, Level::Level1}, {800, Level::Level1}};
    for (const auto& [ave, grade] : cases) EXPECT_EQ(RoleManager::GetZhiziLevel(ave, 800, 1200), grade) << ave;
    EXPECT_EQ(RoleManager::GetZhiziLevel(1000, 1000, 1000), Level::Level9);
}

TEST_F(RoleCreation, DiscipleTexts) {
    EXPECT_EQ(Rm().WuxingLevelUpRate(0), 100);
    EXPECT_EQ(Rm().WuxingLevelUpRate(7), 50);
    EXPECT_EQ(Rm().WuxingLevelUpRate(11), 10);
    EXPECT_EQ(Rm().WuxingLevelUpRate(12), 0);
    EXPECT_EQ(Rm().ZhihuiTextWithColor(5), ColorTag(Level::Level3) + "5</color>");
    EXPECT_EQ(Rm().ZizhiName(Level::Level2), Rm().ZizhiName(Level::Level1));
    EXPECT_EQ(Rm().ZizhiName(Level::Level1), ColorTag(Level::Level1) + "普通</color>");
    EXPECT_EQ(Rm().ZizhiName(Level::Level8), ColorTag(Level::Level7) + "卓越</color>");
    EXPECT_EQ(Rm().ZizhiName(Level::Level9), ColorTag(Level::Level9) + "超凡</color>");
    EXPECT_EQ(Rm().ZizhiName(static_cast<Level>(9)), "");
    Dizi dizi;
    dizi.RoleName = "林平之";
    dizi.roleLevel = Level::Level5;
    EXPECT_EQ(Rm().RoleNameWithColor(dizi), ColorTag(Level::Level5) + "林平之</color>");
}

TEST_F(RoleCreation, LearnedArtsAndWeaponQueries) {
    auto player = Rm().CreatePlayer("令狐冲", Gender::男, 0);
    player->Wuxues.push_back(WuxueManager::Instance().CreateWuxue(5001));
    player->Xinfas.push_back(WuxueManager::Instance().CreateWuxue(5007));
    EXPECT_TRUE(Rm().HasLearnedWuxue(*player, 5001));
    EXPECT_TRUE(Rm().HasLearnedWuxue(*player, 5007));
    EXPECT_FALSE(Rm().HasLearnedWuxue(*player, 5010));
    // Without a weapon the type falls back to 拳掌, whose part of Release starts at slot 0.
    // Equipping item 10001 switches it to 剑术, which is found from the item ID, as nothing else is
    // set on the EquipItem.
    EXPECT_EQ(Rm().GetRoleWuqiType(*player), WuxueType::拳掌);
    player->Release[0] = 5001;
    EXPECT_EQ(Rm().GetReleases(*player)[0], 5001);
    player->Wuqi = std::make_shared<EquipItem>();
    player->Wuqi->itemId = 10001;
    EXPECT_EQ(Rm().GetRoleWuqiType(*player), WuxueType::剑术);
    EXPECT_THROW(Rm().GetReleases(*player), GameError);  // a sword's bar would start past the nine slots
}

TEST_F(RoleCreation, LevelUpRaisesFourPrimaries) {
    Dizi dizi;
    // Each draw is an index into the primaries: 0 is liliang, 3 zhenqi and 5 qinggong. The same
    // one may come up twice, so 0, 0, 5, 3 gives liliang +2. A bare Dizi starts with these at 0,
    // not at 1 as a created role does.
    Script({0, 0, 5, 3});
    Rm().DiziLevelUp(dizi);
    EXPECT_EQ(dizi.liliang, 2);
    EXPECT_EQ(dizi.qinggong, 1);
    EXPECT_EQ(dizi.zhenqi, 1);
    EXPECT_EQ(dizi.tipo, 0);
}

}  // namespace
