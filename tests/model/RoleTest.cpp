/*
 * Covers the growth and management of the player and disciples: experience, attributes, talents,
 * recruiting, dismissal and the lineup. Tests build their roles with Hero() and AddDizi, call one
 * Game() method and then compare the fields, the lists in S() and the queued messages. Random
 * outcomes are fixed by Script, which supplies the draws in the order the code asks for them. The
 * player gains a level through LevelUp, while a disciple can rise inside AddExperience, so the two
 * are tested separately.
 */
#include <gmock/gmock.h>

#include "core/Param.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using RoleTest = ModelTest;

// Builds one table row whose cell i holds i * step. The number of cells is Param::MaxLevel
// whatever maxLevel says, so a row with step 3 has 30 in cell 10 and 357 in cell 119.
std::string ExperienceRow(int maxLevel, int step) {
    std::string row = std::to_string(maxLevel) + ",";
    for (int i = 0; i < Param::MaxLevel; ++i) {
        if (i > 0) row += '#';
        row += std::to_string(i * step);
    }
    return row;
}

TEST_F(RoleTest, ExperienceTableLastRowWinsAndFaultsKeepThePreviousList) {
    Table("Experience", "MaxLevel,Experiences\n" + ExperienceRow(99, 7) + "\n" + ExperienceRow(120, 3) + "\n");
    ExperienceManager::Instance().Init();
    EXPECT_EQ(ExperienceManager::Instance().MaxLevel(), 120);
    // The second row gives 10 * 3 = 30; the first would have given 70.
    EXPECT_EQ(ExperienceManager::Instance().GetExperience(10), 30);
    EXPECT_EQ(ExperienceManager::Instance().GetExperience(119), 357);
    // Levels index the list from 0, so 119 is the last valid one for a maximum of 120.
    EXPECT_THROW(ExperienceManager::Instance().GetExperience(120), GameError);

    Table("Experience", "MaxLevel,Experiences\n120,0#10#x#30\n");
    try {
        ExperienceManager::Instance().Init();
        FAIL() << "a bad cell must stop the load";
    } catch (const TableLoadError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Experience line 2, column 2 (Experiences)"));
    }
    // All three cells are valid numbers here, but they are too few for a maximum level of 120.
    Table("Experience", "MaxLevel,Experiences\n120,0#10#20\n");
    EXPECT_THROW(ExperienceManager::Instance().Init(), TableLoadError);
    // Both failed loads must leave the earlier list whole, so the new values may replace it only
    // after the entire table has passed.
    EXPECT_EQ(ExperienceManager::Instance().GetExperience(10), 30);
}

TEST_F(RoleTest, LevelUpPaysTheLevelsExperienceAndGivesFourPoints) {
    Hero().Level = 2;
    Hero().Experience = 250;
    Game().LevelUp();
    EXPECT_EQ(Hero().Level, 3);
    // Leaving level 2 costs 200, so 250 leaves 50.
    EXPECT_EQ(Hero().Experience, 50);
    // The hero starts with 4 points and the level adds 4.
    EXPECT_EQ(Hero().qianneng, 8);
}

TEST_F(RoleTest, LevelUpAttrSpendsOnePointOnTheNamedAttribute) {
    // Pairing each type with a member pointer lets one loop prove that a point lands in its own
    // field; two swapped fields would fail.
    const std::pair<PlayerAttrType, int Role::*> cases[] = {
        {PlayerAttrType::力量, &Role::liliang}, {PlayerAttrType::体魄, &Role::tipo},
        {PlayerAttrType::内功, &Role::neigong}, {PlayerAttrType::真气, &Role::zhenqi},
        {PlayerAttrType::身法, &Role::shenfa},  {PlayerAttrType::轻功, &Role::qinggong},
    };
    for (const auto& [type, field] : cases) {
        SCOPED_TRACE(PlayerAttrTypeName(type));
        // With a single point the second call has nothing to spend and must change neither the
        // attribute nor the points.
        Hero().qianneng = 1;
        const int before = Hero().*field;
        Game().LevelUpAttr(Hero(), type);
        EXPECT_EQ(Hero().*field, before + 1);
        EXPECT_EQ(Hero().qianneng, 0);
        Game().LevelUpAttr(Hero(), type);
        EXPECT_EQ(Hero().*field, before + 1);
    }
}

TEST_F(RoleTest, PlayerExperienceIsCappedAndNeverLevelsByItself) {
    // Ten below the cap, a gain of 100 is cut to 10.
    Hero().Experience = Param::ResourceMax - 10;
    Game().AddExperience(100);
    EXPECT_EQ(Hero().Experience, Param::ResourceMax);
    EXPECT_EQ(Hero().Level, 1);
    // The clamp works upward only: ResourceMax - (ResourceMax + 5) is kept as -5.
    Game().AddExperience(-Param::ResourceMax - 5);
    EXPECT_EQ(Hero().Experience, -5);
}

TEST_F(RoleTest, DiscipleRisesOneLevelPerCallWithinThePlayersLead) {
    Hero().Level = 25;
    auto dizi = AddDizi(1002, 30, "小青");
    // The experience is banked even though the level is held back, which the next step relies on.
    Game().AddExperience(*dizi, 1000000);
    EXPECT_EQ(dizi->Level, 30);  // 30 is not below 25 + 5 + 0
    EXPECT_TRUE(Messages().empty());

    // The limit becomes 25 + 5 + 2 = 32, so level 30 may rise again.
    dizi->wuxing = 2;
    // Adding 0 still runs the level check, and one call gives one level however much experience is
    // banked.
    Game().AddExperience(*dizi, 0);
    EXPECT_EQ(dizi->Level, 31);
    // Level 30 costs 3000, that is 100 per current level.
    EXPECT_EQ(dizi->Experience, 1000000 - 3000);
    EXPECT_EQ(dizi->qianneng, 4);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Text);
    EXPECT_EQ(messages[0].text, RoleManager::Instance().RoleNameWithColor(*dizi) + " 等级提升");
    // The first of these calls reaches 32; the second finds 32 not below the limit and does
    // nothing.
    Game().AddExperience(*dizi, 0);
    Game().AddExperience(*dizi, 0);
    EXPECT_EQ(dizi->Level, 32);

    auto rookie = AddDizi(1002, 3);
    // Level 3 costs 300, so 299 is one short. The next point meets the price exactly, which is
    // enough and leaves 0.
    Game().AddExperience(*rookie, 299);
    EXPECT_EQ(rookie->Level, 3);
    Game().AddExperience(*rookie, 1);
    EXPECT_EQ(rookie->Level, 4);
    EXPECT_EQ(rookie->Experience, 0);
}

// One lineup for DistributeExperience: the total handed out and the amount expected for each role,
// in the same order as levels.
struct ShareCase {
    const char* name;
    std::vector<int> levels;  // the player first, then disciples
    int experience;
    std::vector<int> shares;
};

TEST_F(RoleTest, DistributeExperienceFavoursLowerLevels) {
    // The amounts fit total * (sum - level) / (sum * (n - 1)), rounded up, with n roles and sum
    // their levels. For levels 1, 2, 4 and a total of 10 this is 60/14, 50/14 and 30/14, giving 5,
    // 4 and 3. Rounding up means the shares can add up to more than the total. A lone role takes
    // everything, as n - 1 would be 0.
    const ShareCase cases[] = {
        {"two roles", {10, 20}, 300, {200, 100}},
        {"three equal roles", {30, 30, 30}, 100, {34, 34, 34}},
        {"alone", {7}, 555, {555}},
        {"uneven", {1, 2, 4}, 10, {5, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh save per case keeps disciples and experience of the previous case out. The role
        // pointers are taken after it so that they refer to this case's roles.
        NewSave();
        Hero().Level = c.levels[0];
        std::vector<Role*> roles = {&Hero()};
        for (std::size_t i = 1; i < c.levels.size(); ++i) {
            auto dizi = AddDizi(1002, c.levels[i]);
            // The player stands in cell 4 and a case has at most two disciples, so cells 0 and 1
            // are free.
            S().zhenfaRoles[i - 1] = dizi;
            roles.push_back(dizi.get());
        }
        Game().DistributeExperience(c.experience);
        for (std::size_t i = 0; i < roles.size(); ++i) EXPECT_EQ(roles[i]->Experience, c.shares[i]) << i;
    }
}

TEST_F(RoleTest, DisciplePlacesAndTheNextPlaceHintFollowOneThresholdTable) {
    // Columns are level, places and the level that brings the next place. Levels lie on both sides
    // of 15, 40, 65, 85 and 100, and a next level of 0 means there are no more places to gain.
    const std::tuple<int, int, int> cases[] = {
        {1, 3, 15},   {14, 3, 15},  {15, 4, 40},  {39, 4, 40},  {40, 5, 65},  {44, 5, 65},  {64, 5, 65},
        {65, 6, 85},  {84, 6, 85},  {85, 7, 100}, {99, 7, 100}, {100, 8, 0},  {120, 8, 0},
    };
    for (const auto& [level, places, next] : cases) {
        SCOPED_TRACE(level);
        Hero().Level = level;
        EXPECT_EQ(Game().DiziMaxCount(), places);
        EXPECT_EQ(Game().NextDiziLevel(), next);
    }
    // Extra places are added to those from the level: 3 + 2 = 5. Four disciples leave room for one
    // more and the fifth fills it.
    S().additionDiziCount = 2;
    Hero().Level = 1;
    EXPECT_EQ(Game().DiziMaxCount(), 5);
    for (int i = 0; i < 4; ++i) AddDizi(1002, 1);
    EXPECT_TRUE(Game().AbleZhaomu());
    AddDizi(1002, 1);
    EXPECT_FALSE(Game().AbleZhaomu());
}

TEST_F(RoleTest, ZhaomuRecruitsADiscipleWithItsOwnIdentity) {
    auto first = Game().Zhaomu(201);
    auto second = Game().Zhaomu(201);
    ASSERT_TRUE(first && second);
    EXPECT_THAT(S().dizis, ElementsAre(first, second));
    EXPECT_FALSE(first->UnquieID.empty());
    EXPECT_NE(first->UnquieID, second->UnquieID);
    EXPECT_NE(first->UnquieID, Hero().UnquieID);
    // Area 201 can yield either template, so the check accepts both instead of fixing the draw.
    EXPECT_TRUE(first->roleId == 1001 || first->roleId == 1002);
}

TEST_F(RoleTest, RemoveDiziReturnsItsEquipmentAndLeavesTheLineup) {
    auto dizi = AddDizi(1002, 5);
    auto other = AddDizi(1002, 5);
    dizi->Wuqi = Equip(10001);
    dizi->Jiezi = Equip(10005);
    dizi->Hujian = Equip(10003);
    // Kept before the removal because RemoveDizi empties the disciple's slots, and the bag must
    // receive these same objects.
    const auto wuqi = dizi->Wuqi, hujian = dizi->Hujian, jiezi = dizi->Jiezi;
    S().zhenfaRoles[0] = dizi;

    ASSERT_TRUE(Game().RemoveDizi(dizi));
    // Pieces return in slot order, weapon, Hujian, Jiezi, and not in the order they were put on
    // above.
    EXPECT_THAT(S().items, ElementsAre(wuqi, hujian, jiezi));
    EXPECT_EQ(S().zhenfaRoles[0], nullptr);
    EXPECT_EQ(S().zhenfaRoles[4], S().player);
    EXPECT_THAT(S().dizis, ElementsAre(other));
    EXPECT_FALSE(dizi->Wuqi);
    // The disciple is no longer in the list, so a second removal is refused.
    EXPECT_FALSE(Game().RemoveDizi(dizi));
}

TEST_F(RoleTest, RemoveDiziWithTooFewBagPlacesIsRefusedAndChangesNothing) {
    auto dizi = AddDizi(1002, 5);
    dizi->Wuqi = Equip(10001);
    dizi->Xiezi = Equip(10006);
    S().zhenfaRoles[1] = dizi;
    // Two worn pieces need two places and one is free. The check must come before any piece moves,
    // or a refusal would leave the disciple half stripped.
    FillBag(1);

    EXPECT_FALSE(Game().RemoveDizi(dizi));
    EXPECT_THAT(Errors(), ElementsAre("背包空间不足，无法逐出弟子"));
    EXPECT_THAT(S().dizis, ElementsAre(dizi));
    EXPECT_EQ(S().zhenfaRoles[1], dizi);
    EXPECT_TRUE(dizi->Wuqi && dizi->Xiezi);
    EXPECT_EQ(Game().FreeBeibaoCount(), 1);

    // With one piece left the single free place is exactly enough.
    dizi->Xiezi.reset();
    EXPECT_TRUE(Game().RemoveDizi(dizi));
    EXPECT_EQ(Game().FreeBeibaoCount(), 0);
}

TEST_F(RoleTest, WuxingAwakensATemplateTalentOnlyAtItsSteps) {
    auto dizi = AddDizi(1004, 10, "周芷若");
    dizi->wuxing = 3;
    auto script = Script({1});  // no talent yet: a sure roll, then the pick among 1, 2, 3
    Game().AddWuxing(*dizi);
    EXPECT_EQ(dizi->wuxing, 4);
    // The scripted 1 is an index into the candidates 1, 2, 3 and so picks talent 2.
    EXPECT_EQ(dizi->TalentId, 2);
    EXPECT_EQ(script->Remaining(), 0u);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Prompt);
    EXPECT_EQ(messages[0].text, RoleManager::Instance().RoleNameWithColor(*dizi) + " 觉醒天赋 " +
                                    TalentManager::Instance().TalentNameWithColor(2));

    Script({});
    Game().AddWuxing(*dizi);  // 5: no roll, no draw
    Game().AddWuxing(*dizi);  // 6
    EXPECT_EQ(dizi->wuxing, 6);

    // Slots 1 and 3 hold talents: 60 % chance, the only candidate lands in slot 2.
    dizi->TalentId = 1;
    dizi->TalentId3 = 3;
    // The step from 6 to 7 rolls again; 61 misses a 60 % chance, and 60 below still counts as a
    // hit.
    Script({61});
    Game().AddWuxing(*dizi);
    EXPECT_EQ(dizi->TalentId2, 0);
    dizi->wuxing = 9;
    // The hit is followed by index 0 among the talents not yet held, which leaves talent 2.
    Script({60, 0});
    Game().AddWuxing(*dizi);
    EXPECT_EQ(dizi->TalentId2, 2);
    EXPECT_EQ(dizi->TalentId4, 0);

    // Nothing left to awaken: no draw at all.
    dizi->wuxing = 11;
    Script({});
    Game().AddWuxing(*dizi);
    EXPECT_EQ(dizi->wuxing, 12);
}

TEST_F(RoleTest, PlayerTalentSlotsAndAwakenedTalents) {
    Hero().TalentId4 = 9;
    // Moving a talent clears its old slot, so it is never held in two slots.
    Game().SwitchTalentId(9, 2);
    EXPECT_EQ(Hero().TalentId2, 9);
    EXPECT_EQ(Hero().TalentId4, 0);
    // Slot 5 does not exist: the talent leaves slot 2 and is placed nowhere, while slot 1 keeps
    // its own.
    Game().SwitchTalentId(9, 5);
    EXPECT_EQ(Hero().TalentId2, 0);
    EXPECT_EQ(Hero().TalentId, 1);

    EXPECT_TRUE(Game().TalentIsJuexing(1));
    EXPECT_FALSE(Game().TalentIsJuexing(3));
    Game().JuexingTalentId(3);
    // The repeated call must not add a second entry.
    Game().JuexingTalentId(3);
    EXPECT_THAT(S().juexingTalentIds, ElementsAre(1, 3));
}

TEST_F(RoleTest, RecruitingAreasAreRecordedOnceAndOfferedWhenPriced) {
    Game().UnLockZhaomuAreaId(201);
    Game().UnLockZhaomuAreaId(201);
    Game().UnLockZhaomuAreaId(207);  // a dungeon without recruiting price
    Game().UnLockZhaomuAreaId(101);  // not a dungeon
    Game().UnLockZhaomuAreaId(999);  // no such area
    // Area 207 is recorded although it has no price; ZhaomuAreaIds filters it out when the areas
    // are offered.
    EXPECT_THAT(S().zhaomuAreaIds, ElementsAre(201, 207));
    EXPECT_THAT(Game().ZhaomuAreaIds(), ElementsAre(201));
    auto messages = Messages();
    // Five calls give one message: the repeat and the area without a price stay silent.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Prompt);
    EXPECT_EQ(messages[0].text, "可在松林进行招募！");
}

TEST_F(RoleTest, LineupAndSacrificeCandidates) {
    EXPECT_FALSE(Game().BattleRoleIsNull());
    // The player in cell 4 was the only role in the lineup, so clearing it leaves nobody to fight.
    S().zhenfaRoles[4].reset();
    EXPECT_TRUE(Game().BattleRoleIsNull());

    auto a = AddDizi(1002, 1);
    auto b = AddDizi(1002, 1);
    auto c = AddDizi(1002, 1);
    a->wuxing = 3;
    b->wuxing = 5;
    c->wuxing = 3;
    // Candidates need a strictly higher wuxing. For a with 3, b with 5 qualifies and c with an
    // equal 3 does not; nobody stands above b.
    EXPECT_THAT(Game().GetXiaohaoDizi(*a), ElementsAre(b));
    EXPECT_TRUE(Game().GetXiaohaoDizi(*b).empty());
}

TEST_F(RoleTest, DisciplesWithEqualFieldsCarryDistinctIdentities) {
    auto a = AddDizi(1002, 1);
    auto b = AddDizi(1002, 1);
    // Both come from the same template with the same level, so the id is what tells them apart.
    EXPECT_NE(a->UnquieID, b->UnquieID);
    EXPECT_NE(CreateUnquieID(), CreateUnquieID());
}

}  // namespace
