/*
 * Checks the path from primary attributes to a role's sheet and on to its battle value. Aptitudes
 * scale the primaries, each conversion rounds up, and then the summed passives of talents,
 * equipment and inner art are applied to that base. Players use fixed aptitudes, disciples grow
 * theirs with wuxing, and enemies draw six from the scripted random source. Most expected numbers
 * build on the new player's sheet, so a changed conversion rate shows up in many tests at once.
 */
#include <gtest/gtest.h>

#include "tests/role_tables/RoleTablesFixture.h"

namespace {

class RoleAttrs : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        LoadAll();
    }
    static RoleManager& Rm() { return RoleManager::Instance(); }
    static std::shared_ptr<Player> NewPlayer() { return Rm().CreatePlayer("令狐冲", Gender::男, 0); }
    // Goes through Merge, so passives of equal kind are already summed when the attribute code
    // sees them.
    static PassiveMap Map(std::initializer_list<Passive> passives) {
        PassiveMap map;
        map.Merge(PassiveList(passives));
        return map;
    }
    static EnemyData Enemy(int roleId) {
        EnemyData e;
        e.RoleId = roleId;
        e.Level = 5;
        e.Experience = 30;
        e.Jinqian = 20;
        e.DefaultHp = 50;
        e.Liliang = e.Tipo = e.Neigong = e.Zhenqi = e.Shenfa = e.Qinggong = 10;
        return e;
    }
    static const RoleZiZhi kFlat;
};

// An aptitude of 1000 is a factor of 1, so results with kFlat show the bare conversion rates.
const RoleZiZhi RoleAttrs::kFlat{1000, 1000, 1000, 1000, 1000, 1000};

TEST_F(RoleAttrs, NewPlayerSheetAndBattleValue) {
    auto player = NewPlayer();
    const RoleAttr a = Rm().RoleToAllRoleAttr(*player);
    // One point of tipo is worth 9.6 HP, rounded up to 10, on top of the player's own 20. The
    // others round up in the same way, such as 8.4 to 9 for wgAtk and 2.1 to 3 for wgDef.
    EXPECT_EQ(a.hp, 30);
    EXPECT_EQ(a.mp, 9);
    EXPECT_EQ(a.wgAtk, 9);
    EXPECT_EQ(a.ngAtk, 9);
    EXPECT_EQ(a.wgDef, 3);
    EXPECT_EQ(a.ngDef, 4);
    EXPECT_EQ(a.hit, 4);
    EXPECT_EQ(a.dodge, 3);
    EXPECT_EQ(a.critical, 2);
    EXPECT_EQ(a.action, 4);
    EXPECT_EQ(a.cirticalDef, 0);
    EXPECT_EQ(a.duDef, 0);
    EXPECT_EQ(Rm().BattleValue(*player), 57);
}

TEST_F(RoleAttrs, RaisesAreConvertedAndRoundedOnTheirOwn) {
    const RoleAttr base = Rm().RoleToBaseRoleAttr(*NewPlayer());
    const RoleAttr a = RoleManager::WithPassivesRoleAttr(base, kFlat, Map({{PassiveType::增加体魄, 2}}));
    EXPECT_EQ(a.tipo, 3);
    // The two added points are converted alone: 19.2 rounds up to 20, and 30 + 20 = 50. For wgDef,
    // 4.2 becomes 5 on top of 3.
    EXPECT_EQ(a.hp, 50);    // tipo 3 converted at once would give 49
    EXPECT_EQ(a.wgDef, 8);  // and 7
}

TEST_F(RoleAttrs, PercentagesUseTheSummedValueOnTheBase) {
    const RoleAttr base = Rm().RoleToBaseRoleAttr(*NewPlayer());
    EXPECT_EQ(RoleManager::WithPassivesRoleAttr(base, kFlat, Map({{PassiveType::增加生命值百分比, 10}})).hp, 33);
    const PassiveMap two = Map({{PassiveType::增加生命值百分比, 10}, {PassiveType::增加生命值百分比, 5}});
    EXPECT_EQ(RoleManager::WithPassivesRoleAttr(base, kFlat, two).hp, 35);  // ceil(450 / 100)
    // A percentage never compounds with a flat bonus or a raise.
    const PassiveMap mixed = Map({{PassiveType::增加生命值, 100}, {PassiveType::增加生命值百分比, 10}});
    // The 10 % is taken from the base 30, not from 130: 30 + 100 + 3 = 133, where compounding
    // would give 143.
    EXPECT_EQ(RoleManager::WithPassivesRoleAttr(base, kFlat, mixed).hp, 133);
    const PassiveMap defences = Map({{PassiveType::增加暴击防御, 7}, {PassiveType::增加毒抗, 9}, {PassiveType::反击, 50}});
    const RoleAttr d = RoleManager::WithPassivesRoleAttr(base, kFlat, defences);
    EXPECT_EQ(d.cirticalDef, 7);
    EXPECT_EQ(d.duDef, 9);
    // 反击 has no attribute on the sheet, so even 50 of it leaves the attack as it was.
    EXPECT_EQ(d.wgAtk, base.wgAtk);
}

TEST_F(RoleAttrs, HpAndMpNeverFallBelowOne) {
    const RoleAttr base = Rm().RoleToBaseRoleAttr(*NewPlayer());
    const RoleAttr a = RoleManager::WithPassivesRoleAttr(
        base, kFlat, Map({{PassiveType::增加生命值, -100}, {PassiveType::增加内力值, -9}, {PassiveType::增加外攻攻击, -20}}));
    // HP would be 30 - 100 = -70 and MP 9 - 9 = 0; both are lifted to 1.
    EXPECT_EQ(a.hp, 1);
    EXPECT_EQ(a.mp, 1);
    EXPECT_EQ(a.wgAtk, -11);  // other attributes are not clamped
}

TEST_F(RoleAttrs, DiscipleAptitudesGrowWithWuxing) {
    Dizi dizi;
    dizi.LiliangZizhi = 1200;
    dizi.TipoZizhi = dizi.NeigongZizhi = dizi.ZhenqiZizhi = dizi.ShenfaZizhi = dizi.QinggongZizhi = 1000;
    dizi.wuxing = 4;
    const RoleZiZhi z = Rm().GetRoleZiZhi(dizi);
    // Wuxing 4 multiplies the aptitudes by 1.2: 1200 becomes 1440 and 1000 becomes 1200.
    EXPECT_EQ(z.Liliang, 1440);
    EXPECT_EQ(z.Tipo, 1200);
    EXPECT_EQ(Rm().GetRoleZiZhi(*NewPlayer()).Liliang, 1000);
    // A disciple's extra HP is its own defaultHp, not the player's 20.
    dizi.tipo = 1;
    dizi.defaultHp = 5;
    // The grown aptitude is used here: 9.6 * 1.2 = 11.52, rounded up to 12.
    EXPECT_EQ(Rm().RoleToBaseRoleAttr(dizi).hp, 5 + 12);
}

TEST_F(RoleAttrs, RolePassivesComeFromTalentsEquipmentAndInnerArt) {
    auto player = NewPlayer();
    player->TalentId = 2;  // 增加生命值 10, 增加外攻防御 5
    player->Fangju = std::make_shared<EquipItem>();
    player->Fangju->itemId = 10002;
    player->Fangju->defaultPassives = {{PassiveType::增加外攻防御, 4}};
    player->Xinfas.push_back(WuxueManager::Instance().CreateWuxue(5007));
    player->Xinfas[0]->level = 2;
    player->CurrentXinfa = player->Xinfas[0];
    const PassiveMap map = Rm().GetRolePassives(*player);
    EXPECT_EQ(map.Value(PassiveType::增加生命值), 10);
    // Talent and armour give the same kind, so they add up to 5 + 4 = 9, and wgDef below is 3 + 9
    // = 12.
    EXPECT_EQ(map.Value(PassiveType::增加外攻防御), 9);
    EXPECT_EQ(map.Value(PassiveType::增加内力值), 100);
    EXPECT_EQ(player->Fangju->defaultPassives[0].Value, 4);
    const RoleAttr a = Rm().RoleToAllRoleAttr(*player);
    EXPECT_EQ(a.hp, 40);
    EXPECT_EQ(a.wgDef, 12);
    EXPECT_EQ(a.mp, 109);
}

TEST_F(RoleAttrs, BattleValueTermsAndThePoisonTermOfRoles) {
    RoleAttr a;
    a.hp = 100;
    a.mp = 50;
    a.wgAtk = 30;
    a.ngAtk = 20;
    a.wgDef = 11;
    a.ngDef = 8;
    a.dodge = 25;
    a.critical = 10;
    const PassiveMap p = Map({{PassiveType::气盾, 20},
                              {PassiveType::连击, 10},
                              {PassiveType::反击, 5},
                              {PassiveType::反震, 4},
                              {PassiveType::左右互博, 6},
                              {PassiveType::每回合恢复生命值百分比, 3},
                              {PassiveType::每回合恢复生命值, 2},
                              {PassiveType::增加毒系伤害, 40},
                              {PassiveType::增加毒伤百分比, 50}});
    // 10 + 150 + 21.75 + 20 + 5 + 7.5 + 7 + 5 = 226.25, and for a role 30 more from poison.
    EXPECT_EQ(RoleManager::BattleValue(a, p, false), 227);
    EXPECT_EQ(RoleManager::BattleValue(a, p, true), 257);
}

TEST_F(RoleAttrs, BattleValueSurvivesADodgeOfMinusOneHundred) {
    RoleAttr a;
    a.hp = 10;
    a.mp = 1;
    // The dodge term is dodge / (100 + dodge) * hp, such as 25 / 125 * 100 = 20 in the test above.
    // At -100 the divisor would be zero, and at -150 it would be negative and turn the penalty
    // into +30. The term counts as nothing in both cases, leaving 10.
    for (int dodge : {-100, -150}) {
        a.dodge = dodge;
        EXPECT_EQ(RoleManager::BattleValue(a, PassiveMap{}, false), 10) << dodge;
    }
    a.dodge = -50;
    EXPECT_EQ(RoleManager::BattleValue(a, PassiveMap{}, false), 0);  // 10 - 50 / 50 * 10
}

TEST_F(RoleAttrs, PoisonTalentsRaiseOnlyTheRoleValue) {
    auto player = NewPlayer();
    player->TalentId = 5;  // 增加毒系伤害 40, 增加毒伤百分比 50
    // This is the new player's 57 plus 30 for poison; the two poison kinds change nothing else.
    EXPECT_EQ(Rm().BattleValue(*player), 87);
}

TEST_F(RoleAttrs, EnemyAttributesUseOneAptitudeDraw) {
    const EnemyData enemy = Enemy(1001);
    // Exactly six draws serve the whole sheet. Drawing again for each attribute would run past the
    // script and let one enemy have several sets of aptitudes.
    auto source = Script({1000, 1000, 1000, 1000, 1000, 1000});
    const RoleAttr a = Rm().EnemyDataToAllRoleAttr(enemy);
    EXPECT_EQ(source->Remaining(), 0u);
    // The 10 % of 146 is 14.6 and rounds up to 15, giving 161.
    EXPECT_EQ(a.hp, 161);     // 50 + 96, then 增加生命值百分比 10 of the template talent
    EXPECT_EQ(a.mp, 188);     // 88 + 100 of the inner art at its full template level
    EXPECT_EQ(a.wgAtk, 126);  // 84 + 25 weapon + 7 gem + 10 inner art
    EXPECT_EQ(a.wgDef, 25);   // 21 + 4 armour
    EXPECT_EQ(a.ngDef, 36);
    EXPECT_EQ(a.action, 32);

    Script({1200, 800, 1000, 1000, 1000, 1000});
    const RoleAttr b = Rm().EnemyDataToAllRoleAttr(enemy);
    // The aptitude scales only the part that comes from the primary; the 42 is the flat 25 + 7 +
    // 10 from weapon, gem and inner art.
    EXPECT_EQ(b.wgAtk, 101 + 42);  // ceil(1.2 * 84) = 101
    EXPECT_EQ(b.hp, 50 + 77 + 13);  // ceil(0.8 * 96) = 77; 10 % of 127

    // BattleValue draws its own aptitudes, and the call above used up the last script, so a new
    // one is installed first.
    Script({1000, 1000, 1000, 1000, 1000, 1000});
    EXPECT_EQ(Rm().BattleValue(enemy), 512);
}

TEST_F(RoleAttrs, Conversions) {
    EXPECT_EQ(RoleAttrManager::TipoToHp(10, 1000), 96);
    EXPECT_EQ(RoleAttrManager::ZhenqiToNgDef(3, 1500), 17);  // ceil(1.5 * 10.8)
    // Rounding up must not give a point for nothing: zero stays zero.
    EXPECT_EQ(RoleAttrManager::QingtongToAction(0, 1000), 0);
    EXPECT_FLOAT_EQ(RoleAttrManager::ZizhiToAttr(1250), 1.25f);
    EXPECT_EQ(RoleAttrManager::LevelAttrTotal(3), 18);
}

}  // namespace
