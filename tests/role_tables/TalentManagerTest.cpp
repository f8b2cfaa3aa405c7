/*
 * Tests the talent catalogue: reading the Talent table, looking talents up by ID and drawing an
 * initial talent at random. Only the talent table is loaded, so nothing here depends on items,
 * arts or roles. ID 0 means no talent and gets a neutral answer from the name and passive lookups.
 */
#include <gtest/gtest.h>

#include "tests/role_tables/RoleTablesFixture.h"
#include "tests/support/SchemaHeader.h"

namespace {

class TalentTable : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        TalentManager::Instance().Init();
    }
    static const TalentManager& Talents() { return TalentManager::Instance(); }
};

TEST_F(TalentTable, RowsAndLists) {
    const auto& t = Talents();
    ASSERT_EQ(t.TalentDatas().size(), 6u);
    auto tongpi = t.TalentDatas().Find(2);
    ASSERT_TRUE(tongpi);
    EXPECT_EQ(tongpi->talentName, "铜皮铁骨");
    EXPECT_EQ(tongpi->talentDesc, "刀枪难入");
    EXPECT_EQ(tongpi->talentLevel, Level::Level3);
    ASSERT_EQ(tongpi->Passives.size(), 2u);
    EXPECT_EQ(tongpi->Passives[1].PassiveType, PassiveType::增加外攻防御);
    EXPECT_EQ(tongpi->Passives[1].Value, 5);
    EXPECT_EQ(tongpi->juexingItemId, 20024);
    EXPECT_EQ(tongpi->yuanbao, 100);
    // Only a flag of exactly 1 counts, for both lists.
    EXPECT_EQ(t.InitialTalentIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(t.JuexingTalentIds().size(), 3u);
    EXPECT_EQ(t.JuexingTalentIds()[0], 4);  // the Level1 talent before the two of Level3
    EXPECT_TRUE(t.IsJuexing(3));
    EXPECT_FALSE(t.IsJuexing(5));
}

TEST_F(TalentTable, NamesAndPassivesTolerateUnknownIds) {
    const auto& t = Talents();
    EXPECT_EQ(t.TalentName(0), "无");
    EXPECT_EQ(t.TalentName(1), "天生神力");
    EXPECT_EQ(t.TalentNameWithColor(0), "");
    EXPECT_EQ(t.TalentNameWithColor(2), ColorTag(Level::Level3) + "铜皮铁骨</color>");
    EXPECT_TRUE(t.Passives(0).empty());
    // Equal addresses show that Passives returns the catalogue's own list, not a copy, so the
    // caller gets no ownership of it.
    EXPECT_EQ(&t.Passives(1), &t.TalentDatas().Find(1)->Passives);
    EXPECT_EQ(t.TalentDesc(1), "力大无穷");
    EXPECT_THROW(t.TalentDesc(99), GameError);
}

TEST_F(TalentTable, InitialTalentDraws) {
    const auto& t = Talents();
    auto source = Script({0});
    // The argument lists the talents to leave out, and the draw is an index into the rest: without
    // 1 and 3 only [2] remains, so draw 0 gives 2. With nothing left the result is -1 and no draw
    // is used, hence a single draw in total.
    EXPECT_EQ(t.GetInitialTalentId({1, 3}), 2);
    EXPECT_EQ(t.GetInitialTalentId({1, 2, 3}), -1);
    EXPECT_EQ(source->Draws(), 1);
    Script({1});
    EXPECT_EQ(t.GetInitialTalentId({2}), 3);
    // The argument isn't looked up as a talent ID: 3 is in the initial list and still gives false.
    // A count compared with the three entries explains both results.
    EXPECT_TRUE(t.HasInitialTalentId(2));
    EXPECT_FALSE(t.HasInitialTalentId(3));
}

TEST_F(TalentTable, MalformedRowsFailWithTheirCells) {
    const std::string header = SchemaHeader("Talent");
    // Passives are written as type@value, so a bare 0 lacks its second field. The row with ID 5
    // has ten cells instead of eleven, which is why its fault is reported at the last column.
    Table("Talent", header +
                        "1,甲,,0,1,0@5,0,0,0,0,0\n"
                        "x,乙,,0,1,0@5,0,0,0,0,0\n"
                        "3,丙,,0,1,,0,0,0,0,0\n"
                        "1,丁,,0,1,0@5,0,0,0,0,0\n"
                        "5,戊,,0,1,0@5@,0,0,0,0\n"
                        "6,己,,0,1,0,0,0,0,0,0\n");
    const std::string errors = LoadErrorsOf([] { TalentManager::Instance().Init(); });
    EXPECT_NE(errors.find("Talent line 3, column 1 (TalentId): expected an integer talent ID, found \"x\""), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Talent line 4, column 6 (Passives): expected at least one passive"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Talent line 5, column 1 (TalentId): talent ID 1 is repeated"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Talent line 6, column 11 (Yuanbao)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Talent line 7, column 6 (Passives): expected at least 2 '@'-fields in a passive"), std::string::npos)
        << errors;
    // The previous catalogue stays in place.
    EXPECT_EQ(TalentManager::Instance().TalentDatas().size(), 6u);
}

}  // namespace
