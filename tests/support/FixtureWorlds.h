#pragma once
// The table sets of the test groups, each the base fixtures narrowed to the rows the group's tests
// name and changed where the group needs other values.
#include <string>

#include "tests/support/FixtureTable.h"

// ---------------------------------------------------------------- the battle tests

// The arts of the battle tests: one of each kind, at low grades, so a fight stays short.
inline FixtureTable BattleWuxue() {
    return FixtureTable("Wuxue")
        .Put("5001,松风剑法,1,1,0,100@0,10$5$0$30$0@12$6$0$30$0##")
        .Put("5002,开山掌,1,0,0,100@0,20$0$0$5$1@22$0$0$5$1#0$100$10$2$1##")
        .Put("5003,毒砂掌,2,7,0,100@0,0$10$15$4$0@0$12$18$4$0##")
        .Put("5004,回春术,1,6,1,100@0,400$10$0@450$10$0##0#0#0")
        .Put("5005,春风化雨,2,6,1,100@0,100$20$4@120$20$4##0#0#0")
        .Put("5006,还魂诀,3,6,1,100@0,200$30$0@220$30$0##0#1#3")
        .Put("5007,清心诀,1,6,2,100@0,10$0@10$0#2#107@109")
        .Put("5008,金针渡穴,2,6,1,100@0,50$5$0@60$5$0##0#0#0")
        .Put("5009,横扫千军,3,2,0,100@0,30$10$0$10$4@32$10$0$10$4#101$30$5$2$0#1$100")
        .Put("5010,十字剑,2,1,0,100@0,25$5$0$8$3@27$5$0$8$3##");
}

// The dungeons and arenas of the battle tests, all against weak bandits.
inline FixtureTable BattleArea() {
    return FixtureTable("Area")
        .Without({101, 202})
        .Put("201,松林,1,1,1,1001[1[10[5[1[1[1[1[1[1[0[0#1#2#20001]1]2!100*20001]1]3!100#3#*1003[2[50[40[1[1[1[1[1["
             "1[0[0^20001]1]1!100^30#10#0#5")
        .Put("203,擂台,3,2,1,0#1001[1[10[5[1[1[1[1[1[1[0[0********@1001[1[10[5[1[1[1[1[1[1[0[0********@1001[1[10[5[1["
             "1[1[1[1[1[0[0********#30001]1]1!100#50#10#41#连战三阵。")
        .Put("204,小擂台,3,0,1,0#1001[1[10[5[1[1[1[1[1[1[0[0********#30001]1]1!100#0#0#0#一阵。")
        .Put("205,空谷,1,0,1,1001[1[10[5[1[1[1[1[1[1[0[0#0#0##2#1003[2[50[40[1[1[1[1[1[1[0[0^^0#0#0#1")
        .Put("206,群贼窝,1,0,1,1001[1[10[5[1[1[1[1[1[1[0[0*1002[1[10[5[1[1[1[1[1[1[0[0#9#12##2#1003[2[50[40[1[1[1[1[1["
             "1[0[0^^0#0#0#1");
}

// Every table the battle tests read: a few pills and tokens, three bandits and the battle arts.
inline FixtureTables BattleTables() {
    FixtureTable buff("Buff");
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113})
        buff.Set(type, "Icon", "b" + std::to_string(type));
    return TablesOf({
        FixtureTable("Talent").Only({1}).Put("1,勤学苦练,勤能补拙,0,1,0@30,0,0,0,0,0"),
        FixtureTable("Item")
            .Only({20001, 20017, 20018, 20019, 30001, 30002, 30003, 30004})
            .Set(20001, "Desc", "强化所用")
            .Put("20017,初级挑战令,,0,2,0,0,")
            .Put("20018,中级挑战令,,1,2,0,0,")
            .Put("20019,高级挑战令,,2,2,0,0,"),
        BattleWuxue(),
        FixtureTable("Role")
            .Only({1001, 1002, 1003})
            .Put("1001,山贼,0,1000,1000,0,0,0,0,,,,,,,,,,")
            .Put("1002,毒娘子,1,1000,1000,0,0,0,0,,,,,,,,,,5003]1")
            .Put("1003,寨主,0,1000,1000,0,0,0,0,,,,,,,,,,"),
        FixtureTable("Jianghu").Only({1}).Set(1, "AreaIds", "201#203#204#205#206"),
        BattleArea(),
        FixtureTable("Menpai").Only({1}),
        FixtureTable("Chuanwen").Only({1}),
        FixtureTable("Experience"),
        buff,
    });
}

// The battle window's tables: the battle tests' world with two dungeons fewer, one more pill, and
// a robe and a page to look at.
inline FixtureTables BattleScreenTables() {
    FixtureTables tables = BattleTables();
    const FixtureTable items = FixtureTable("Item")
                                   .Only({20001, 20017, 20018, 20019, 30001, 30002, 30003, 30004, 30005, 10002, 20026})
                                   .Set(20001, "Desc", "强化所用")
                                   .Put("20017,初级挑战令,,0,2,0,0,")
                                   .Put("20018,中级挑战令,,1,2,0,0,")
                                   .Put("20019,高级挑战令,,2,2,0,0,");
    tables["Item"] = items.Text();
    tables["Area"] = BattleArea().Only({201, 203, 204}).Text();
    tables["Jianghu"] = FixtureTable("Jianghu").Only({1}).Set(1, "AreaIds", "201#203#204").Text();
    tables["Buff"] = FixtureTable("Buff").Text();
    return tables;
}

// ---------------------------------------------------------------- the game-state tests

// Every table the game-state rules read: the full base world with a second dungeon that pays no
// silver.
inline FixtureTables ModelTables() {
    return TablesOf({
        FixtureTable("Talent"),
        FixtureTable("Item").Without({20021, 20022, 20023, 20027, 20029, 30001, 30002, 30003, 30004, 30005}),
        FixtureTable("Wuxue").Without({5008, 5009, 5010}),
        FixtureTable("Role").Without({1003}),
        FixtureTable("Jianghu"),
        FixtureTable("Area")
            .Without({205, 206})
            .Put("207,荒原,1,1,3,1001[3[30[20[5[5[5[5[5[5[1[100*1002[4[40[30[6[6[6[6[6[6[0[0#1#3#20001]3]1[20002]1]2!30#3#"
                 "1001[5[50[50[8[8[8[8[8[8[1[200**1002[5[50[50[8[8[8[8[8[8[2[200^20003]1]1!100^50#0#0#11"),
        FixtureTable("Menpai"),
        FixtureTable("Chuanwen"),
        FixtureTable("Experience"),
    });
}

// The role catalogues: a bare-handed boxer, a role with two inner arts, and arts without a use.
inline FixtureTables RoleTableTables() {
    return TablesOf({
        FixtureTable("Talent"),
        FixtureTable("Item")
            .Only({10001, 10002, 10003, 20024, 20025})
            .Set(10001, "Param", "0#2#4$20$30##0@0#0@0#5001#15")
            .Put("10003,铁拳套,,1,0,0,0,0#1###0@0#0@0#0#0"),
        FixtureTable("Wuxue"),
        FixtureTable("Role").Put("1004,双修客,1,1000,1000,0,0,0,0,,,,,,,,,,5007]1!5010]1"),
        FixtureTable("Zhenfa"),
    });
}

// The catalogues a save names: a few items, one disciple template and the arts it may know.
inline FixtureTables SaveTables() {
    return TablesOf({
        FixtureTable("Talent").Only({1, 2}),
        FixtureTable("Item").Only({10001, 10002, 20001, 20010, 20012, 20024, 20025, 20026, 20031}),
        FixtureTable("Wuxue").Only({5001, 5004, 5006, 5007}),
        FixtureTable("Role").Only({1002}),
    });
}

// ---------------------------------------------------------------- the table loaders' tests

// The loaders' world: sword arts of nine levels each, equipment with random passives, items of
// kinds the game does not know, and areas of unknown types.
inline FixtureTables WorldTables() {
    const std::string levelUp = "100@0#200@0#300@0#400@0#500@0#600@0#700@0#800@0#900@0";
    std::string levels;
    for (int n = 1; n <= 10; ++n)
        levels += (n > 1 ? "@" : "") + std::to_string(10 * n) + "$" + std::to_string(5 * n) + "$0$" + std::to_string(3 * n) + "$0";
    FixtureTable wuxue = FixtureTable("Wuxue").Only({5001, 5002, 5003, 5004, 5005, 5006});
    const char* const names[] = {"松风剑法", "回风剑", "落雁剑", "追星剑", "流云剑", "断水剑"};
    for (int i = 0; i < 6; ++i)
        wuxue.Put(std::to_string(5001 + i) + "," + names[i] + ",1,1,0," + levelUp + "," + levels + "##");
    return TablesOf({
        FixtureTable("Talent").Only({1}).Put("1,勤学苦练,勤能补拙。,0,1,0@30,0,0,0,0,0"),
        FixtureTable("Item")
            .Without({10004, 10005, 10006, 20031, 20032, 30003, 30004, 30005})
            .Set(10002, "Param", "1#0#8$3$5#8$1$2#0@0#0@0#0#0")
            .Set(10003, "NetWorked", "1")
            .Set(10003, "Param", "2#0##15$2$4#1@1#1@1#0#0")
            .Put("30001,未来之物,,0,7,0,0,")
            .Put("30002,失落之物,,0,-1,0,0,"),
        wuxue,
        FixtureTable("Role")
            .Only({1001, 1002})
            .Put("1001,余沧海,0,1000,1000,0,0,0,0,10001]0]0]0]0]0]0,,,,,,,,,5001]3")
            .Set(1002, "Gender", "0")
            .Put("1003,游侠,1,900,1100,0,0,0,0,,,,,,,,,,5001]1!5002]2!5003]3!5004]4!5005]5!5006]6"),
        FixtureTable("Jianghu"),
        FixtureTable("Area"),
        FixtureTable("Menpai"),
        FixtureTable("Chuanwen"),
    });
}

// ---------------------------------------------------------------- the role screens' tests

// The talents the role screens show: a pair of passives, a grade-1 talent and one that is never
// drawn at random.
inline FixtureTable RoleScreenTalent() {
    return FixtureTable("Talent")
        .Only({1, 2, 3, 4})
        .Put("1,勤学苦练,勤能补拙。,0,1,0@30#2@20,0,0,0,0,0")
        .Put("2,天生神力,膂力过人。,1,1,4@8,0,0,0,0,0")
        .Put("3,闭关之人,不可随机。,2,0,0@10,1,0,0,0,0")
        .Put("4,灵台清明,心思通透。,1,1,6@8,0,0,0,0,0");
}
