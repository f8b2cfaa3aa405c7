/*
 * Pins down the exact texts a battle shows, the names and descriptions of its kinds, how an art's
 * effect turns into a buff, and how the buff table is loaded and checked. Most tests call the text
 * functions directly with two roles of opposite camps and need no running battle. The table tests
 * swap the text loader for inline CSV, and the random tests count draws on the source the rules
 * use. Shared state changed on the way is reset after each test.
 */
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleText.h"
#include "battle/DecorationRandom.h"
#include "model/TableCheck.h"
#include "core/ProcessState.h"

namespace {
using namespace battle_test;

class TextTest : public ::testing::Test {
protected:
    void TearDown() override { ProcessState::ResetAll(); }
    // GoogleTest builds a new fixture object for each test, so changing a role's camp in one test
    // does not reach the next.
    std::shared_ptr<BattleRole> us = MakeRole("甲", Camp::我方);
    std::shared_ptr<BattleRole> them = MakeRole("乙", Camp::敌方);
};

TEST_F(TextTest, LogLines) {
    const std::string r = "<color=#85FF79>甲</color>";
    const std::string t = "<color=#FF3D3E>乙</color>";
    // The acting role is passed first, but the sentence opens with the one who is hit. Names are
    // coloured by camp, green for ours and red for the enemy.
    EXPECT_EQ(BattleText::Line(BattleText::FanjiText, *us, *them, 12), t + " 受到了 " + r + " 的反击伤害 <color=#FF4540>12</color>点\n");
    EXPECT_EQ(BattleText::Line(BattleText::FanZhenText, *us, *them, 3), t + " 受到了 " + r + " 的反震伤害 <color=#FF4540>3</color>点\n");
    // Damage is printed without its sign, so -35 reads as 35. The recovery lines below do keep a
    // sign: 0 becomes +0, and -4 stays negative and turns red.
    EXPECT_EQ(BattleText::Line(BattleText::DamageText, *us, -35, false), r + " 受到伤害 <color=#FF4540>35</color> 点\n");
    EXPECT_EQ(BattleText::Line(BattleText::DamageText, *us, 35, true), r + " 受到暴击伤害 <b><color=#FF4540>35</color></b> 点\n");
    EXPECT_EQ(BattleText::Line(BattleText::DuText, *us, 9), r + " 中毒受到伤害 <color=#9A44FF>9</color> 点\n");
    EXPECT_EQ(BattleText::Line(BattleText::RefluxHp, *us, 0), r + " 恢复生命 <color=#40FF72>+0</color>\n");
    EXPECT_EQ(BattleText::Line(BattleText::RecoverText, *us, -4), r + " 生命恢复 <color=#FF4540>-4</color>\n");
    EXPECT_EQ(BattleText::Line(BattleText::WuxueRelease, *us, 0), r + " 使用 <color=white>普通攻击</color>\n");
    // Art ids of 0 and below fall back to the name of the plain attack.
    EXPECT_EQ(BattleText::Line(BattleText::WuxueRelease, *us, -1), BattleText::Line(BattleText::WuxueRelease, *us, 0));
    EXPECT_EQ(BattleText::Line(BattleText::ActionTypeText, *us, ActionType::左右互博), r + " 触发 左右互博\n");
    EXPECT_EQ(BattleText::Line(BattleText::ActionTypeText, *us, ActionType::连击), r + " 触发 <color=#DEC114>连击</color>\n");
    EXPECT_EQ(BattleText::Line(BattleText::AddBuff, *them, BuffType::中毒), t + " 获得状态 <color=#9A44FF>中毒</color>\n");
    EXPECT_EQ(BattleText::Line(BattleText::RemoveBuffText, *them, BuffType::散功), t + " 解除状态 <color=#FF4E65>散功</color>\n");
    EXPECT_EQ(BattleText::Line(BattleText::AtkDodge, *us, *them), t + " 闪避成功\n");
    EXPECT_EQ(BattleText::Line(BattleText::RoleActionBegin, *us), "============== " + r + "开始行动 ==============\n");
    // A role without a camp gets its bare name, with no colour tags around it.
    us->Camp = Camp::无;
    EXPECT_EQ(BattleText::RoleName(*us), "甲");
}

TEST_F(TextTest, NameTables) {
    EXPECT_EQ(ActionTypeName(ActionType::反震), "反震");
    // A number outside the enum yields an empty string, not an error.
    EXPECT_EQ(ActionTypeName(static_cast<ActionType>(9)), "");
    EXPECT_EQ(BattleStepName(BattleStep::战斗结束检测), "战斗结束检测");
}

TEST_F(TextTest, BuffDescriptions) {
    EXPECT_EQ(BuffManager::BuffText(BuffType::中毒, 12), "生命减少 12");
    EXPECT_EQ(BuffManager::BuffText(BuffType::致盲, 5), "减少5%命中");
    EXPECT_EQ(BuffManager::BuffText(BuffType::强攻, -3), "增加-3%外攻");
    EXPECT_EQ(BuffManager::BuffText(BuffType::轻身, 4), "增加4%闪避");
    EXPECT_EQ(BuffManager::BuffText(BuffType::错骨, 4), "减少4%闪避");
    EXPECT_EQ(BuffManager::BuffText(BuffType::聚气, 7), "内力恢复 7");
    EXPECT_EQ(BuffManager::BuffText(BuffType::重伤, 30), "生命恢复降低30%");
    EXPECT_EQ(BuffManager::BuffText(static_cast<BuffType>(50), 1), "");
    ReleaseWuxueEffect effect{BuffType::晕眩, 30, 0, 1, true};
    // The effect's chance of 30 becomes the prefix and its own-side flag the suffix in brackets.
    EXPECT_EQ(BuffManager::BuffText(effect), "30%的概率无法行动(自身)");
}

// The side is compared before the chance is rolled, so a call for the wrong side consumes no draw.
// After that a roll of 40 against a chance of 40 gives the buff, and 41 does not.
TEST_F(TextTest, ArtEffectsBecomeBuffsOnlyOnTheirSide) {
    ReleaseWuxueEffect effect{BuffType::强攻, 40, 7, 2, true};
    ScriptedRandom random{40, 41};
    EXPECT_FALSE(BuffManager::Instance().CreateBuff(effect, false));
    EXPECT_EQ(random.Draws(), 0);
    auto buff = BuffManager::Instance().CreateBuff(effect, true);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->Value, 7);
    EXPECT_EQ(buff->Round, 2);
    EXPECT_EQ(buff->PreValue, 0);
    EXPECT_FALSE(BuffManager::Instance().CreateBuff(effect, true));
}

TEST_F(TextTest, BuffTableLoadsAndReportsItsFaults) {
    UseFixtureTables(BattleTables());
    BuffManager::Instance().Init();
    EXPECT_EQ(BuffManager::Instance().Count(), 23u);
    EXPECT_EQ(BuffManager::Instance().BuffIcon(BuffType::中毒), "b107");
    EXPECT_EQ(BuffManager::Instance().GetBuffTypesSource({BuffType::中毒, BuffType::中毒, BuffType::晕眩}), 220);
    EXPECT_EQ(BuffManager::Instance().GetBuffTypesSource({}), 0);

    HoloUtils::SetTextLoader([](const std::string&) -> std::optional<std::string> {
        return std::string("BuffType,Weight,Icon\n107,5,a\n107,6,b\n50,1,c\nx,1,d\n");
    });
    try {
        BuffManager::Instance().Init();
        FAIL() << "a faulty table loaded";
    } catch (const TableLoadError& error) {
        ASSERT_EQ(error.Errors().size(), 3u);
        EXPECT_EQ(error.Errors()[0].ToString(), "Buff line 3, column 1 (BuffType): expected each buff kind once, found 107 again");
        EXPECT_EQ(error.Errors()[1].line, 4);
        EXPECT_EQ(error.Errors()[2].line, 5);
    }
    EXPECT_EQ(BuffManager::Instance().Count(), 23u);  // the previous catalogue stays

    TableRegistry& registry = TableRegistry::Instance();
    // The registry is emptied before and after, so LoadAll handles this one table and nothing
    // registered here stays behind. One valid row out of 23 kinds leaves 22 errors, returned in
    // the report.
    registry.Clear();
    BuffManager::Register(registry);
    HoloUtils::SetTextLoader([](const std::string&) -> std::optional<std::string> {
        return std::string("BuffType,Weight,Icon\n107,5,a\n");
    });
    TableReport report = registry.LoadAll();
    EXPECT_EQ(report.errors.size(), 22u);  // every kind without a row
    registry.Clear();
}

TEST_F(TextTest, DecorationDrawsLeaveTheRulesSourceAlone) {
    // The script is empty but still counts draws, so a decoration roll that reached the rules'
    // source would show up in the count.
    ScriptedRandom random{};
    DecorationRandom::SetRandomSource(std::make_shared<SeededRandomSource>(3));
    int v = DecorationRandom::Range(-10, 10);
    EXPECT_GE(v, -10);
    EXPECT_LE(v, 10);
    EXPECT_EQ(random.Draws(), 0);
    DecorationRandom::SetRandomSource(nullptr);
}
}  // namespace
