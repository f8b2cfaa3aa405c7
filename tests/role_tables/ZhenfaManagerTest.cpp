/*
 * Loads formation rows through ZhenfaManager and checks both the parsed result and the errors for
 * rows that can't be parsed. The first test reads the table as the fixture leaves it. The second
 * supplies its own rows and matches each fault to the line and column the loader names. Both call
 * Init before they look at anything.
 */
#include <gtest/gtest.h>

#include "tests/role_tables/RoleTablesFixture.h"
#include "tests/support/SchemaHeader.h"

namespace {

class ZhenfaTable : public RoleTablesTest {};

TEST_F(ZhenfaTable, RowsWithPositionsAndBonuses) {
    auto& zm = ZhenfaManager::Instance();
    zm.Init();
    ASSERT_EQ(zm.ZhenfaDatas().size(), 2u);
    const ZhenfaData& tiangang = *zm.ZhenfaDatas().at(1);
    EXPECT_EQ(tiangang.zhenfaName, "天罡阵");
    EXPECT_EQ(tiangang.desc, "三才之阵");
    EXPECT_EQ(tiangang.level, Level::Level3);
    ASSERT_EQ(tiangang.ZhenfaPositions.size(), 3u);
    EXPECT_TRUE(tiangang.ZhenfaPositions[0].isImportant);
    EXPECT_EQ(tiangang.ZhenfaPositions[0].zhenfaPositionType, ZhenfaPositionType::剑);
    EXPECT_EQ(tiangang.ZhenfaPositions[0].gender, ZhenfaGender::男);
    EXPECT_FALSE(tiangang.ZhenfaPositions[1].isImportant);
    EXPECT_EQ(tiangang.ZhenfaPositions[1].gender, ZhenfaGender::无);
    EXPECT_TRUE(tiangang.ZhenfaPositions[2].isImportant);  // a flag of 2 counts
    EXPECT_EQ(tiangang.ZhenfaPositions[2].zhenfaPositionType, ZhenfaPositionType::医);
    ASSERT_EQ(tiangang.Passives.size(), 2u);
    EXPECT_EQ(tiangang.Passives[1].PassiveType, PassiveType::增加外攻攻击);
    EXPECT_TRUE(tiangang.ImportantPassives.empty());
    const ZhenfaData& beidou = *zm.ZhenfaDatas().at(2);
    EXPECT_FALSE(beidou.ZhenfaPositions[0].isImportant);  // a negative flag does not
    EXPECT_EQ(beidou.ImportantPassives.size(), 2u);
    EXPECT_EQ(zm.ZhenfaName(2), "北斗阵");
    // An ID with no row gives an empty name instead of failing.
    EXPECT_EQ(zm.ZhenfaName(3), "");
}

TEST_F(ZhenfaTable, MalformedRowsFailWithTheirCells) {
    Table("Zhenfa",
          SchemaHeader("Zhenfa") +
          "1,甲,,0,,0@1,\n"
          "2,乙,,0,1@1,0@1,\n"
          "3,丙,,0,1@1@0,,\n"
          "4,丁,,0,1@1@0,0@1,12\n"
          "5,戊,,0,1@1@0,0@1,\n"
          "5,己,,0,1@1@0,0@1,\n");
    // One load has to report every bad row, so the loader must carry on past the first fault. Each
    // expected text is searched for separately, which leaves their order open.
    const std::string errors = LoadErrorsOf([] { ZhenfaManager::Instance().Init(); });
    for (const char* expected : {
             "Zhenfa line 2, column 5 (Positions): expected at least one position",
             "Zhenfa line 3, column 5 (Positions): expected at least 3 '@'-fields in a position",
             "Zhenfa line 4, column 6 (Passives): expected at least one passive",
             "Zhenfa line 5, column 7 (ImportantPassives): expected at least 2 '@'-fields in a passive",
             "Zhenfa line 7, column 1 (ZhenfaId): formation ID 5 is repeated",
         })
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
}

}  // namespace
