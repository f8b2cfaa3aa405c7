/*
 * Tests the art catalogue: loading the Wuxue table, looking up values per level, composing effect
 * texts and adding player-made arts at run time. Items are loaded before arts, since inner arts
 * made from a page take their grade from the item table. Lookups take an art ID and often a level
 * counted from 1; where no value fits, some return a neutral result and others throw GameError,
 * and the tests pin down which. Definitions are shared objects, so a change made through a save's
 * entry also shows in the catalogue.
 */
#include <gtest/gtest.h>

#include "model/Records.h"
#include "tests/role_tables/RoleTablesFixture.h"
#include "tests/support/SchemaHeader.h"

namespace {

class WuxueTable : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
    }
    static WuxueManager& Wm() { return WuxueManager::Instance(); }
    // Makes a learned art at a chosen level, where CreateWuxue would start at level 1. The school
    // is read from the catalogue, so the ID must be loaded or GetWuxueType throws.
    static Wuxue MakeWuxue(int id, int level) {
        Wuxue w;
        w.wuxueId = id;
        w.level = level;
        w.WuxueType = Wm().GetWuxueType(id);
        return w;
    }
    static const std::string kWuxueHeader;
};

const std::string WuxueTable::kWuxueHeader = SchemaHeader("Wuxue");

TEST_F(WuxueTable, RowsBecomeTheirKindsInFileOrder) {
    const auto& datas = Wm().WuxueDatas();
    ASSERT_EQ(datas.size(), 9u);  // 5008 has category 4 and is skipped
    EXPECT_FALSE(datas.Contains(5008));
    std::vector<int> order;
    for (const auto& [id, data] : datas) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{5001, 5002, 5003, 5004, 5005, 5006, 5007, 5009, 5010}));
    EXPECT_TRUE(dynamic_cast<const ReleaseWuxueData*>(datas.Find(5001).get()));
    EXPECT_TRUE(dynamic_cast<const RecoverReleaseWuxueData*>(datas.Find(5004).get()));
    EXPECT_TRUE(dynamic_cast<const PurifyReleaseWuxueData*>(datas.Find(5006).get()));
    EXPECT_TRUE(dynamic_cast<const XinfaWuxueData*>(datas.Find(5007).get()));
    const auto& songfeng = Wm().GetWuxueData(5001);
    EXPECT_EQ(songfeng.wuxueName, "松风剑法");
    EXPECT_EQ(songfeng.wuxueLevel, Level::Level2);
    EXPECT_EQ(songfeng.WuxueType, WuxueType::剑术);
    ASSERT_TRUE(songfeng.wuxueLevelUpStages);
    ASSERT_EQ(songfeng.wuxueLevelUpStages->size(), 2u);
    EXPECT_EQ(Wm().GetWuxueLevelUpStage(5001, 2).experience, 200);
    EXPECT_EQ(Wm().GetWuxueLevelUpStage(5001, 2).mijiId, 20025);
}

TEST_F(WuxueTable, PerLevelLookupsByKind) {
    EXPECT_EQ(Wm().GetConsume(5001, 2), 5);
    EXPECT_EQ(Wm().GetConsume(5004, 2), 20);
    EXPECT_EQ(Wm().GetConsume(5006, 1), 10);
    // Inner art 5007 has no cost or range to look up, so it yields 0 and 单点. Attack art 5001
    // likewise reports cooldown 0, healing 0 and the priority 治疗. These values alone don't tell a
    // caller that the art is of another kind.
    EXPECT_EQ(Wm().GetConsume(5007, 4), 0);
    EXPECT_EQ(Wm().WuxueRangeType(5001, 2), RangeType::行);
    EXPECT_EQ(Wm().WuxueRangeType(5003, 1), RangeType::十字);
    EXPECT_EQ(Wm().WuxueRangeType(5006, 2), RangeType::行);
    EXPECT_EQ(Wm().WuxueRangeType(5007, 1), RangeType::单点);
    EXPECT_EQ(Wm().GetCd(5004), 3);
    EXPECT_EQ(Wm().GetCd(5006), 2);
    EXPECT_EQ(Wm().GetCd(5001), 0);
    EXPECT_EQ(Wm().RecoverValue(5004, 2), 30);
    EXPECT_EQ(Wm().RecoverValue(5001, 1), 0);
    EXPECT_EQ(Wm().DuDamage(5002, 1), 40);
    const Wuxue songfeng = MakeWuxue(5001, 2);
    const WuxueDamage damage = Wm().WuxueDamage(&songfeng);
    EXPECT_EQ(damage.WgAtk, 20);
    EXPECT_EQ(damage.NgAtk, 10);
    EXPECT_EQ(Wm().WuxueDamage(nullptr).WgAtk, 0);
    EXPECT_EQ(Wm().GetRecoverPriorityType(5004), RecoverPriorityType::治疗);
    EXPECT_EQ(Wm().GetRecoverPriorityType(5005), RecoverPriorityType::复活);
    EXPECT_EQ(Wm().GetRecoverPriorityType(5006), RecoverPriorityType::解除异常);
    EXPECT_EQ(Wm().GetRecoverPriorityType(5001), RecoverPriorityType::治疗);
    EXPECT_TRUE(Wm().IsReborn(5005));
    EXPECT_TRUE(Wm().IsPurify(5006));
    EXPECT_EQ(Wm().PurifyReleaseWuxueBuffTypes(5006), (std::vector<BuffType>{BuffType::中毒, BuffType::晕眩}));
    EXPECT_TRUE(Wm().PurifyReleaseWuxueBuffTypes(5004).empty());
    EXPECT_EQ(Wm().WuxueLevel(5003), Level::Level4);
    EXPECT_EQ(Wm().WuxueLevel(424242), Level::Level1);
}

TEST_F(WuxueTable, LookupsOutsideTheCatalogueOrTheStagesFail) {
    EXPECT_THROW(Wm().GetWuxueType(424242), GameError);
    // 5001 has two stages, so 1 and 2 are its valid levels. Both ends are checked: 3 would read
    // past the list and 0 would become index -1. Inner arts differ at the lower end: XinfaPassives
    // gives an empty list for level 0 but throws for level 5 of 5007.
    EXPECT_THROW(Wm().GetConsume(5001, 3), GameError);
    EXPECT_THROW(Wm().GetConsume(5001, 0), GameError);
    EXPECT_THROW(Wm().GetWuxueLevelUpStage(5001, 3), GameError);
    EXPECT_THROW(Wm().XinfaPassives(5007, 5), GameError);
}

TEST_F(WuxueTable, EffectsAndSpecialEffectsAreHandedOutAsCopies) {
    const auto onEnemy = Wm().ReleaseWuxueBuffTypes(5003, false);
    ASSERT_EQ(onEnemy.size(), 1u);
    EXPECT_EQ(onEnemy[0].BuffType, BuffType::虚弱);
    EXPECT_EQ(onEnemy[0].Rate, 30);
    auto onSelf = Wm().ReleaseWuxueBuffTypes(5003, true);
    ASSERT_EQ(onSelf.size(), 1u);
    EXPECT_EQ(onSelf[0].BuffType, BuffType::集中);
    // Writing to the returned list must not reach the catalogue, where it would change art 5003
    // for every user; the second call still reads 50.
    onSelf[0].Rate = 99;
    EXPECT_EQ(Wm().ReleaseWuxueBuffTypes(5003, true)[0].Rate, 50);
    EXPECT_TRUE(Wm().ReleaseWuxueBuffTypes(0, false).empty());
    EXPECT_TRUE(Wm().ReleaseWuxuePassives(0).empty());
    EXPECT_TRUE(Wm().ReleaseWuxueBuffTypes(5005, false).empty());  // heal arts give none here
    const auto passives = Wm().ReleaseWuxuePassives(5003);
    ASSERT_EQ(passives.size(), 2u);
    EXPECT_EQ(passives[0].ReleasePassiveType, ReleasePassiveType::攻击无法反击);
    const Wuxue duoming = MakeWuxue(5003, 1);
    EXPECT_EQ(Wm().ReleasePassiveValue(duoming, ReleasePassiveType::男性角色释放伤害提升), 15);
    EXPECT_EQ(Wm().ReleasePassiveValue(duoming, ReleasePassiveType::攻击必命中), 0);
    // Unlike ReleaseWuxuePassives, GetReleasePassives hands out the catalogue's own list, as the
    // equal addresses show. The caller doesn't own it and must not use the reference after the
    // definition is gone.
    EXPECT_EQ(&Wm().GetReleasePassives(duoming), &Wm().GetReleaseData(5003)->ReleasePassives);
}

TEST_F(WuxueTable, InnerArtLevels) {
    // These are the levels that bring passives, so level 1 is valid but empty. At level 4 there
    // are three passives but two merged entries, because passives of the same kind are folded into
    // one. The effect text of level 4 shows the merged entries in the same order.
    EXPECT_EQ(Wm().XinfaHasLevels(5007), (std::vector<int>{2, 4}));
    EXPECT_TRUE(Wm().XinfaPassives(5007, 1).empty());
    EXPECT_TRUE(Wm().XinfaPassives(5007, 0).empty());
    EXPECT_EQ(Wm().XinfaPassives(5007, 4).size(), 3u);
    const PassiveMap merged = Wm().XinfaMergePassive(5007, 4);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged.Entries()[0].PassiveType, PassiveType::增加内力值);
    EXPECT_EQ(merged.Entries()[0].Value, 100);
    EXPECT_EQ(merged.Entries()[1].PassiveType, PassiveType::增加外攻攻击);
    EXPECT_EQ(merged.Entries()[1].Value, 10);
    EXPECT_TRUE(Wm().XinfaPassives(nullptr).empty());
    EXPECT_TRUE(Wm().XinfaPassives(5001, 1).empty());
}

TEST_F(WuxueTable, StaticRules) {
    EXPECT_EQ(WuxueManager::GetWuqiType(WuxueType::奇门), WuqiType::奇门);
    EXPECT_EQ(WuxueManager::GetWuqiType(WuxueType::暗器), WuqiType::暗器);
    EXPECT_EQ(WuxueManager::GetWuqiType(WuxueType::拳掌), WuqiType::拳);
    EXPECT_EQ(WuxueManager::GetWuqiType(WuxueType::医术), WuqiType::无);
    // ID 0 counts as player-made, as do IDs from 100000 up, so a caller that means an existing
    // player-made art has to rule out 0 itself. 99999 is the last ID the table may use; the loader
    // rejects 100000.
    EXPECT_TRUE(WuxueManager::IsCustomWuxue(0));
    EXPECT_FALSE(WuxueManager::IsCustomWuxue(99999));
    EXPECT_TRUE(WuxueManager::IsCustomWuxue(100000));
    const RecoverStrategy strategy = WuxueManager::DefaultRecoverStrategy();
    EXPECT_EQ(strategy.RecoverPre, 90);
    EXPECT_EQ(strategy.RecoverConsumeType, RecoverConsumeType::更少内力);
    EXPECT_EQ(strategy.RecoverPriorityTypes[0], RecoverPriorityType::治疗);
    EXPECT_EQ(strategy.RecoverPriorityTypes[1], RecoverPriorityType::复活);
    EXPECT_EQ(strategy.RecoverPriorityTypes[2], RecoverPriorityType::解除异常);
    Wuxue w;
    w.level = 10;
    EXPECT_TRUE(WuxueManager::IsMaxLevel(&w));
    EXPECT_EQ(WuxueManager::LvText(w), "LvMax");
    w.level = 9;
    EXPECT_FALSE(WuxueManager::IsMaxLevel(&w));
    EXPECT_EQ(WuxueManager::LvText(w), "Lv9");
    EXPECT_FALSE(WuxueManager::IsMaxLevel(nullptr));
    EXPECT_EQ(WuxueManager::WuxueTypeShortName(WuxueType::心法), "心");
    // The values 9 and -1 test both ends of the name lookup: a type outside the list gives 无
    // instead of an out-of-bounds read.
    EXPECT_EQ(WuxueManager::WuxueTypeShortName(static_cast<WuxueType>(9)), "无");
    EXPECT_EQ(WuxueManager::WuxueTypeShortName(static_cast<WuxueType>(-1)), "无");
    auto created = Wm().CreateWuxue(5007);
    EXPECT_EQ(created->level, 1);
    EXPECT_EQ(created->WuxueType, WuxueType::心法);
}

TEST_F(WuxueTable, Names) {
    EXPECT_EQ(Wm().WuxueName(0), "");
    EXPECT_EQ(Wm().WuxueName(5002), "毒砂掌");
    EXPECT_EQ(Wm().WuxueNameWithColor(0), "");
    EXPECT_EQ(Wm().WuxueNameWithColor(5002), ColorTag(Level::Level3) + "毒砂掌</color>");
    EXPECT_EQ(Wm().WuxueNameWithColorAndLv(nullptr), "");
    const Wuxue songfeng = MakeWuxue(5001, 2);
    EXPECT_EQ(Wm().WuxueNameWithColorAndLv(&songfeng), ColorTag(Level::Level2) + "松风剑法 Lv2</color>");
}

TEST_F(WuxueTable, EffectTextOfAnAttackArt) {
    const auto& c = ColorManager::Instance();
    // A damage kind with value 0 is left out: 5002 shows inner and poison damage but no outer
    // damage. When no damage is left, as for 5009, the opening words and the cost line remain. The
    // spaces before the line breaks are part of the text.
    EXPECT_EQ(Wm().WuxueEffectText(5002, 1), "对敌人造成 " + c.NgDamage(120) + " 点内功伤害 " + c.DuDamage(40) +
                                                 " 点毒系伤害 \n消耗内力 " + c.ConsumeDamage(30) + " 点\n");
    EXPECT_EQ(Wm().WuxueEffectText(5009, 1), "对敌人造成 \n消耗内力 " + c.ConsumeDamage(0) + " 点\n");
    // After the cost come effects on the enemy, then effects on oneself, then special effects.
    // Each of these lines begins with its own line break, so a blank line follows the cost, which
    // already ends with one.
    EXPECT_EQ(Wm().WuxueEffectText(5003, 2),
              "对敌人造成 " + c.WgDamage(60) + " 点外功伤害 \n消耗内力 " + c.ConsumeDamage(12) + " 点\n" +
                  "\n<color=#3BF07A>30%</color>的概率对敌人施加 <color=#F0CC3C>虚弱(20)</color> 效果,持续<color=#3BF07A>2</color>回合" +
                  "\n<color=#3BF07A>50%</color>的概率对自身施加 <color=#F0CC3C>集中(10)</color> 效果,持续<color=#3BF07A>1</color>回合" +
                  "\n<color=#3BF07A>100%</color>的概率是敌人无法反击" +
                  "\n对男性角色伤害提高<color=#3BF07A>15%</color>");
}

TEST_F(WuxueTable, EffectTextsOfHealPurifyAndInnerArts) {
    // Healing is a percentage for 5004 and a fixed amount for 5005. The lines on added effects and
    // revival appear just for 5005, and the cooldown ends the text without a line break. Inner
    // arts print one line per merged passive, so a level without passives gives an empty text.
    EXPECT_EQ(Wm().WuxueEffectText(5004, 1), "恢复生命值 20% \n消耗内力 15\n冷却回合 <color=#3BF07A>3</color>");
    EXPECT_EQ(Wm().WuxueEffectText(5005, 1),
              "恢复生命值 50 \n消耗内力 30\n"
              "<color=#3BF07A>100%</color>的概率对被治疗单位施加 <color=#F0CC3C>自愈(10)</color> 效果,持续<color=#3BF07A>2</color>回合\n"
              "可以复活友方单位\n冷却回合 <color=#3BF07A>5</color>");
    EXPECT_EQ(Wm().WuxueEffectText(5006, 2), "解除 中毒、晕眩 状态\n消耗内力 12\n冷却回合 <color=#3BF07A>2</color>");
    EXPECT_EQ(Wm().WuxueEffectText(5007, 4), "内力值 + 100\n外攻 + 10\n");
    EXPECT_EQ(Wm().WuxueEffectText(5007, 1), "");
}

TEST_F(WuxueTable, BuffLinesNameTheirTarget) {
    ReleaseWuxueEffect e{BuffType::中毒, 40, 8, 3, false};
    EXPECT_NE(WuxueManager::ReleaseWuxueEffectText(e, WuxueCategory::治疗).find("对被治疗单位施加"), std::string::npos);
    EXPECT_NE(WuxueManager::ReleaseWuxueEffectText(e, WuxueCategory::招式).find("对敌人施加"), std::string::npos);
    // IsSelf takes precedence over the category: once it is set, the text names oneself for all
    // three. Without it the category decides between the healed unit and the enemy.
    e.IsSelf = true;
    for (auto category : {WuxueCategory::招式, WuxueCategory::治疗, WuxueCategory::净化})
        EXPECT_NE(WuxueManager::ReleaseWuxueEffectText(e, category).find("对自身施加"), std::string::npos);
}

TEST_F(WuxueTable, SpecialEffectLinesOfArts) {
    // The value 5 goes into each line except that of type 202, whose text has no number. Type 7
    // has no text and gives an empty string, not an error.
    const std::pair<int, const char*> cases[] = {
        {0, "<color=#3BF07A>5%</color>的概率是敌人无法闪避"},
        {100, "附加<color=#3BF07A>5%</color>内力值的伤害"},
        {103, "附加<color=#3BF07A>5%</color>内功值的伤害"},
        {106, "附加<color=#3BF07A>5%</color>轻功值的伤害"},
        {201, "对女性角色伤害提高<color=#3BF07A>5%</color>"},
        {202, "对血量越低的单位造成的伤害越高"},
        {7, ""},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(WuxueManager::ReleasePassiveText(ReleasePassive{static_cast<ReleasePassiveType>(type), 5}), text)
            << type;
}

TEST_F(WuxueTable, SkippedCategoryStillNeedsItsLevelUpCell) {
    // Rows of category 4 produce no art, yet their level-up cell is still parsed, so an empty one
    // fails the whole load.
    Table("Wuxue", kWuxueHeader + "1,甲,0,0,4,,\n");
    const std::string errors = LoadErrorsOf([] { WuxueManager::Instance().Init(); });
    EXPECT_NE(errors.find("Wuxue line 2, column 6 (LevelUp): expected at least one level-up stage"), std::string::npos) << errors;
}

TEST_F(WuxueTable, MalformedRowsFailWithTheirCells) {
    Table("Wuxue", kWuxueHeader +
                       "1,甲,0,1,0,100@0,10$5$0$3##\n"          // stage with four "$"-fields
                       "2,乙,0,1,0,100@0,10$5$0$3$0#\n"         // missing passives field
                       "3,丙,0,6,1,100@0,##1#0#3\n"              // empty heal stage list
                       "4,丁,0,6,2,100@0,10$0#x#\n"              // bad cooldown
                       "5,戊,9,1,0,100@0,10$5$0$3$0##\n"         // Level out of range
                       "6,己,0,1,0,100@0,10$5$0$3$7##\n"         // RangeType out of range
                       "7,庚,0,1,0,100@0,10$5$0$3$0#99$1$1$1$0#\n"  // unknown buff kind
                       "8,辛,0,1,0,100@0,10$5$0$3$0##\n"
                       "8,壬,0,1,0,100@0,10$5$0$3$0##\n"
                       "100000,癸,0,1,0,100@0,10$5$0$3$0##\n"
                       "11,子,0,8,0,100@0,10$5$0$3$0##\n"      // an inner-art school with an attack kind
                       "12,丑,0,6,0,100@0,10$5$0$3$0##\n");     // a healing school with an attack kind
    const std::string errors = LoadErrorsOf([] { WuxueManager::Instance().Init(); });
    for (const char* expected : {
             "line 2, column 7 (Param): expected at least 5 '$'-fields in an attack stage",
             "line 3, column 7 (Param): expected at least 3 '#'-fields in attack parameters",
             "line 4, column 7 (Param): expected a non-empty stage list",
             "line 5, column 7 (Param): expected a cooldown, found \"x\"",
             "line 6, column 3 (WuxueLevel): expected a Level 0-8, found 9",
             "line 7, column 7 (Param): expected a range type 0-4, found 7",
             "line 8, column 7 (Param): expected a buff type, found 99",
             "line 10, column 1 (WuxueId): art ID 8 is repeated",
             "line 11, column 1 (WuxueId): expected an art ID from 1 to 99999, found 100000",
             "line 12, column 5 (WuxueCategory): expected a category that fits WuxueType 8, found 0",
             "line 13, column 5 (WuxueCategory): expected a category that fits WuxueType 6, found 0",
         })
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
    // The failed load replaces nothing, so the nine fixture arts remain.
    EXPECT_EQ(WuxueManager::Instance().WuxueDatas().size(), 9u);
}

TEST_F(WuxueTable, CheckAfterLoadingNamesArtsThatStopShortOfTheTopLevel) {
    auto& registry = TableRegistry::Instance();
    // Arts with too few levels don't fail Init, as SetUp has already loaded 5001 with two; the
    // registry's load reports them. Ten levels need ten Param entries but nine level-up stages,
    // one for each step between levels.
    registry.Clear();
    ItemManager::Register(registry);
    WuxueManager::Register(registry);
    const std::string report = registry.LoadAll().ToString();
    registry.Clear();
    EXPECT_NE(report.find("Wuxue line 2, column 6 (LevelUp): art 5001 has 2 level-up stages, fewer than the 9 a full art needs"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Wuxue line 2, column 7 (Param): art 5001 has 2 level entries, fewer than the 10 a full art needs"),
              std::string::npos)
        << report;
}

// Player-made arts live in the catalogue and in the save's dictionary of their type as one object.
class CustomArts : public WuxueTable {
protected:
    // The stage deals 30 outer damage at a cost of 5. No level-up stages are set, so
    // GetWuxueLevelUpStage throws for this art.
    static std::shared_ptr<ReleaseWuxueData> MadeMove(int id, WuxueType type) {
        auto data = std::make_shared<ReleaseWuxueData>();
        data->wuxueId = id;
        data->wuxueName = "自创";
        data->WuxueType = type;
        data->WuxueCategory = WuxueCategory::招式;
        data->ReleaseWuxueStages.push_back({30, 0, 0, 5, RangeType::单点});
        return data;
    }
    Save save;
};

TEST_F(CustomArts, IdsAndAllowances) {
    // The counter is an offset from the first player-made ID: 100000 + 7 = 100007. The base
    // allowance is 3 moves and 1 inner art, and the save's addition goes on top, giving 3 + 2 = 5
    // moves.
    save.customWuxueId = 7;
    EXPECT_EQ(WuxueManager::GetCustomWuxueId(save), 100007);
    EXPECT_EQ(WuxueManager::CustomReleaseCount(Save{}), 3);
    EXPECT_EQ(WuxueManager::CustomXinfaCount(Save{}), 1);
    save.additionCustomReleaseCount = 2;
    EXPECT_EQ(WuxueManager::CustomReleaseCount(save), 5);
    EXPECT_EQ(WuxueManager::GetCustomWuxueExperience(nullptr), 0);
}

TEST_F(CustomArts, AddedArtsAreSharedAndSortedByType) {
    auto move = MadeMove(100000, WuxueType::医术);
    auto xinfa = std::make_shared<XinfaWuxueData>();
    xinfa->WuxueType = WuxueType::心法;
    xinfa->WuxueCategory = WuxueCategory::心法;
    xinfa->xinfaWuxueEffects.push_back(nullptr);
    // The school decides the dictionary: 心法 goes to customXinfaDatas, while the 医术 move goes to
    // customReleaseDatas. The key is the ID passed in; the test sets no wuxueId on xinfa.
    Wm().AddCustomWuxueData(save, 100000, move);
    Wm().AddCustomWuxueData(save, 100001, xinfa);
    EXPECT_EQ(save.customReleaseDatas.at(100000).get(), move.get());
    EXPECT_EQ(save.customXinfaDatas.at(100001).get(), xinfa.get());
    EXPECT_EQ(Wm().WuxueDatas().Find(100000).get(), move.get());
    EXPECT_EQ(Wm().WuxueName(100000), "自创");

    // A level-up appends a stage to the shared object; the catalogue reads it at once.
    move->ReleaseWuxueStages.push_back({50, 0, 0, 8, RangeType::行});
    EXPECT_EQ(Wm().GetConsume(100000, 2), 8);
    EXPECT_THROW(Wm().GetWuxueLevelUpStage(100000, 1), GameError);

    EXPECT_THROW(Wm().AddCustomWuxueData(save, 100000, MadeMove(100000, WuxueType::剑术)), GameError);
    EXPECT_THROW(Wm().AddCustomWuxueData(save, 5001, MadeMove(5001, WuxueType::剑术)), GameError);
    // A refused art must not reach the save, or the save would hold an entry that the catalogue
    // rejected. Had 5001 been stored before the check, this count would be 2.
    EXPECT_EQ(save.customReleaseDatas.size(), 1u);
}

TEST_F(CustomArts, RemovingTouchesOnlyPlayerMadeIds) {
    Wm().AddCustomWuxueData(save, 100000, MadeMove(100000, WuxueType::剑术));
    // Removing a table ID is ignored without an error, and so is removing a player-made ID that
    // isn't present, such as 100005 below.
    Wm().RemoveCustomData(5001);
    EXPECT_TRUE(Wm().WuxueDatas().Contains(5001));
    Wm().RemoveCustomData(100000);
    EXPECT_FALSE(Wm().WuxueDatas().Contains(100000));
    Wm().RemoveCustomData(100005);
    EXPECT_EQ(Wm().WuxueDatas().size(), 9u);
}

TEST_F(CustomArts, LoadingASavePutsItsArtsBackOnce) {
    auto move = MadeMove(100003, WuxueType::刀法);
    save.customReleaseDatas.emplace(100003, move);
    Wm().LoadCustomWuxueData(save);
    EXPECT_EQ(Wm().WuxueDatas().Find(100003).get(), move.get());
    const auto& c = ColorManager::Instance();
    EXPECT_EQ(Wm().WuxueEffectText(100003, 1),
              "对敌人造成 " + c.WgDamage(30) + " 点外功伤害 \n消耗内力 " + c.ConsumeDamage(5) + " 点\n");
    // The second load finds 100003 already in the catalogue and throws instead of replacing it, so
    // the count stays at 9 + 1 = 10. The arts of a save must therefore leave the catalogue before
    // that save is loaded again.
    EXPECT_THROW(Wm().LoadCustomWuxueData(save), GameError);
    EXPECT_EQ(Wm().WuxueDatas().size(), 10u);
}

TEST_F(CustomArts, EffectTextOfADefinitionOfTheWrongKindIsAnError) {
    auto move = MadeMove(100000, WuxueType::医术);
    // The category says 治疗 but the object is a ReleaseWuxueData. AddCustomWuxueData accepts the
    // mismatch; the error comes later, when the effect text is composed.
    move->WuxueCategory = WuxueCategory::治疗;
    Wm().AddCustomWuxueData(save, 100000, move);
    EXPECT_THROW(Wm().WuxueEffectText(100000, 1), GameError);
}

TEST_F(CustomArts, InnerArtLevelUpTableStartsEmpty) {
    EXPECT_THROW(Wm().CustomXinfaLevelUpState(20024, 1), GameError);
}

}  // namespace

// This test lies outside the unnamed namespace but can still use CustomArts, because both are in
// one translation unit.
TEST_F(CustomArts, OlderMakersBuildDefinitionsWithoutTouchingTheCatalogue) {
    // A copy of an attack art keeps its school, stage values without poison and level-up experience
    // without manuals, and is handed back instead of replacing the table art of the same ID.
    auto copy = Wm().CreateReleaseWuxueData(5001, "松风剑法·改");
    EXPECT_EQ(copy->wuxueName, "松风剑法·改");
    EXPECT_EQ(copy->WuxueType, WuxueType::剑术);
    ASSERT_EQ(copy->ReleaseWuxueStages.size(), 2u);
    EXPECT_EQ(copy->ReleaseWuxueStages[1].wgDamage, 20);
    EXPECT_EQ(copy->ReleaseWuxueStages[1].duDamage, 0);
    ASSERT_TRUE(copy->wuxueLevelUpStages);
    EXPECT_EQ((*copy->wuxueLevelUpStages)[1].experience, 200);
    // The table's second stage for 5001 names manual 20025; the copy keeps the 200 experience and
    // sets the manual to 0.
    EXPECT_EQ((*copy->wuxueLevelUpStages)[1].mijiId, 0);
    EXPECT_EQ(Wm().GetWuxueData(5001).wuxueName, "松风剑法");
    EXPECT_THROW(Wm().CreateReleaseWuxueData(5004, "x"), GameError);

    // An inner art made from a page takes the item's grade and is an inner art in both fields.
    auto xinfa = Wm().CreateXinfaWuxueData(100003, 20024, 20025, "自创心法");
    EXPECT_EQ(xinfa->WuxueCategory, WuxueCategory::心法);
    EXPECT_EQ(xinfa->WuxueType, WuxueType::心法);
    EXPECT_EQ(xinfa->wuxueLevel, Level::Level3);
    EXPECT_TRUE(xinfa->xinfaWuxueEffects.empty());
    EXPECT_THROW(Wm().CreateXinfaStages(99999), GameError);
    EXPECT_EQ(WuxueManager::WuxueZhonggangId(Level::Level5), 0);
}
