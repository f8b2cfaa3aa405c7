/*
 * Checks the smithy in three layers: the prices DuanzaoManager gives by grade and level, the
 * changes Game() makes to a piece, and the prechecks of DetectionManager that compare bag and
 * silver with those prices. The Game() calls here run without stones or silver being supplied, so
 * paying is not part of them. Prechecks report the first thing lacking through Errors(). Rolled
 * values come from Script, whose numbers must follow the order of the draws.
 */
#include <gmock/gmock.h>

#include "core/Param.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;

namespace {

using SmithyTest = ModelTest;

TEST_F(SmithyTest, StrengtheningStonesAndSilver) {
    const auto& duanzao = DuanzaoManager::Instance();
    // The index is the strengthening level the piece has now. The first three stones serve three
    // levels each, the fourth serves levels 9 and 10, and the last serves level 11.
    const int stones[] = {20001, 20001, 20001, 20002, 20002, 20002, 20003, 20003, 20003, 20004, 20004, 20005};
    for (int q = 0; q < Param::QianghuaMax; ++q) EXPECT_EQ(duanzao.QianghuaQuan(q), stones[q]) << q;
    // QianghuaMax is the finished level, with no next step to price, so the lookup throws.
    EXPECT_THROW(duanzao.QianghuaQuan(Param::QianghuaMax), GameError);

    // Columns are grade, current strengthening level and silver. The listed prices rise by half
    // the Level1 price per grade: level 11 costs 1500 at Level1, 1500 * 1.5 = 2250 at Level2 and
    // 1500 * 5 = 7500 at Level9.
    const std::tuple<Level, int, int> silver[] = {
        {Level::Level1, 0, 100},  {Level::Level1, 11, 1500}, {Level::Level2, 1, 300},   {Level::Level2, 10, 1875},
        {Level::Level2, 11, 2250}, {Level::Level5, 9, 3000}, {Level::Level9, 10, 6250}, {Level::Level9, 11, 7500},
    };
    for (const auto& [level, q, expected] : silver)
        EXPECT_EQ(duanzao.QianghuaJinqian(level, q), expected) << static_cast<int>(level) << " " << q;
    EXPECT_THROW(duanzao.QianghuaJinqian(Level::Level1, 12), GameError);
    // Grades count from 0, so 9 is one past Level9.
    EXPECT_THROW(duanzao.QianghuaJinqian(static_cast<Level>(9), 0), GameError);
}

TEST_F(SmithyTest, SocketIdentifyAndInlayPricesByGrade) {
    const auto& duanzao = DuanzaoManager::Instance();
    // Columns are grade, socket stone, socket silver and identification item. Silver is 1000 per
    // grade except at Level9, which costs 10000. That grade also has a socket stone of its own
    // while sharing its identification item with Level7 and Level8.
    const std::tuple<Level, int, int, int> cases[] = {
        {Level::Level1, 20006, 1000, 20013}, {Level::Level3, 20006, 3000, 20013}, {Level::Level4, 20007, 4000, 20014},
        {Level::Level6, 20007, 6000, 20014}, {Level::Level7, 20008, 7000, 20015}, {Level::Level8, 20008, 8000, 20015},
        {Level::Level9, 20009, 10000, 20015},
    };
    for (const auto& [level, stone, silver, identify] : cases) {
        SCOPED_TRACE(static_cast<int>(level));
        auto piece = Equip(10002, level);
        EXPECT_EQ(duanzao.DakongQuan(*piece), stone);
        EXPECT_EQ(duanzao.DakongJinqian(*piece), silver);
        EXPECT_EQ(duanzao.JiandingQuan(*piece), identify);
    }
    EXPECT_EQ(duanzao.XiangqianYuanbao(20024), 3);  // a Level3 gem
    EXPECT_EQ(duanzao._xiangqianDic.at(Level::Level9), 9);
    EXPECT_THROW(duanzao.XiangqianYuanbao(424242), GameError);
}

TEST_F(SmithyTest, StrengtheningAndSocketsStopAtTheirCaps) {
    auto piece = Equip(10001);
    // More calls than there are levels: those beyond the cap must change nothing and must not
    // throw.
    for (int i = 0; i < 14; ++i) Game().QianghuaEquip(*piece);
    EXPECT_EQ(piece->qianghuaLevel, Param::QianghuaMax);
    for (int i = 0; i < Param::SlotMax; ++i) Game().DakongEquip(*piece);
    EXPECT_EQ(piece->slots.size(), 5u);
    // A new socket is a null entry, which the inlay later fills.
    EXPECT_THAT(piece->slots, ::testing::Each(nullptr));
    Game().DakongEquip(*piece);
    EXPECT_EQ(piece->slots.size(), 5u);
}

TEST_F(SmithyTest, InlayFillsOnlyItsSocketAndReplacesAGem) {
    auto piece = Equip(10001);
    for (int i = 0; i < 3; ++i) Game().DakongEquip(*piece);
    Script({7});
    // Sockets count from 0, so this is the last of the three. The scripted 7 becomes the gem's
    // rolled value.
    Game().Xiangqian(*piece, 2, 20024);
    EXPECT_EQ(piece->slots[0], nullptr);
    EXPECT_EQ(piece->slots[1], nullptr);
    ASSERT_TRUE(piece->slots[2]);
    EXPECT_EQ(piece->slots[2]->itemId, 20024);
    EXPECT_EQ(piece->slots[2]->passive.PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(piece->slots[2]->passive.Value, 7);
    // Holding the old gem keeps it alive, so a new gem cannot reuse its address and make the
    // comparison below misleading.
    const auto first = piece->slots[2];

    Script({9});
    Game().Xiangqian(*piece, 2, 20024);
    EXPECT_NE(piece->slots[2], first);
    EXPECT_EQ(piece->slots[2]->passive.Value, 9);
    // Three sockets end at index 2; an inlay does not open a new one.
    EXPECT_THROW(Game().Xiangqian(*piece, 3, 20024), GameError);
}

TEST_F(SmithyTest, IdentificationRollsFreshBonusesByGrade) {
    auto piece = Equip(10001, Level::Level6);
    piece->identifyType = IdentifyType::未鉴定;
    // Level6: one bonus (the count draw is Range(1, 1)), then one range pick and its value.
    auto script = Script({1, 0, 15});
    Game().JiandingEquip(*piece);
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(piece->identifyType, IdentifyType::已鉴定);
    ASSERT_EQ(piece->identifyPassives.size(), 1u);
    EXPECT_EQ(piece->identifyPassives[0].PassiveType, PassiveType::增加生命值);
    EXPECT_EQ(piece->identifyPassives[0].Value, 15);

    piece->itemLevel = Level::Level8;
    // The count of 2 comes first, then a range pick and a value for each bonus: 0 with 10, and 1
    // with 2.
    Script({2, 0, 10, 1, 2});
    Game().JiandingEquip(*piece);
    ASSERT_EQ(piece->identifyPassives.size(), 2u);
    Script({1, 1, 3});
    Game().JiandingEquip(*piece);
    // Identifying again replaces the bonuses. Appending would have left three.
    ASSERT_EQ(piece->identifyPassives.size(), 1u);
    EXPECT_EQ(piece->identifyPassives[0].PassiveType, PassiveType::增加命中);
    EXPECT_EQ(piece->identifyPassives[0].Value, 3);
}

TEST_F(SmithyTest, SmithyPrechecksAskForTheStoneThenTheSilver) {
    auto piece = Equip(10001, Level::Level1);
    EXPECT_FALSE(DetectionManager::Instance().Qianghua(*piece));
    EXPECT_THAT(Errors(), ElementsAre("强化石 数量不足"));
    ASSERT_TRUE(Game().AddItem(20001, 1));
    // One below the Level1 price of 100, so the refusal moves on from the stone to the silver.
    S().jinqian = 99;
    EXPECT_FALSE(DetectionManager::Instance().Qianghua(*piece));
    EXPECT_THAT(Errors(), ElementsAre("金钱不足"));
    S().jinqian = 100;
    EXPECT_TRUE(DetectionManager::Instance().Qianghua(*piece));

    // The same piece at Level9 now asks for stone 20009 and 10000 silver to open a socket.
    piece->itemLevel = Level::Level9;
    EXPECT_FALSE(DetectionManager::Instance().Dakong(*piece));
    EXPECT_THAT(Errors(), ElementsAre("天工锥 数量不足"));
    ASSERT_TRUE(Game().AddItem(20009, 1));
    S().jinqian = 9999;
    EXPECT_FALSE(DetectionManager::Instance().Dakong(*piece));
    EXPECT_THAT(Errors(), ElementsAre("金钱不足"));
    S().jinqian = 10000;
    EXPECT_TRUE(DetectionManager::Instance().Dakong(*piece));

    EXPECT_FALSE(DetectionManager::Instance().Jianding(*piece));
    EXPECT_THAT(Errors(), ElementsAre("天鉴符 数量不足"));
    ASSERT_TRUE(Game().AddItem(20015, 1));
    // The precheck passes as soon as the identification item is in the bag.
    EXPECT_TRUE(DetectionManager::Instance().Jianding(*piece));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
