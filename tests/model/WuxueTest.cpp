/*
 * Covers martial arts from learning to invention: list caps, level costs, move slots, the healer's
 * priorities and arts composed from pages. An invented art lives in three places that must agree:
 * its data in the save, the same object in WuxueManager's table, and a Wuxue entry with its id in
 * a role's list. CreateCustomWuxue fills all three, LevelUpCustomWuxue extends the data and the
 * entry together, and RemoveCustomWuxue clears them. Refusals in ordinary play return false with a
 * message, while mismatched pages and bad slots throw GameError.
 */
#include <gmock/gmock.h>

#include "core/Param.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;

namespace {

using WuxueTest = ModelTest;

// Builds an entry directly, past the caps, duplicate check and messages of LearnWuxue. The id
// needs no table row, which the fillers from 9000 upward make use of.
std::shared_ptr<Wuxue> MakeWuxue(int wuxueId, int level, WuxueType type) {
    auto wuxue = std::make_shared<Wuxue>();
    wuxue->wuxueId = wuxueId;
    wuxue->level = level;
    wuxue->WuxueType = type;
    return wuxue;
}

// Reduces a list to its ids for comparison, keeping order and repeats. Entries must not be null.
std::vector<int> Ids(const std::vector<std::shared_ptr<Wuxue>>& list) {
    std::vector<int> ids;
    for (const auto& wuxue : list) ids.push_back(wuxue->wuxueId);
    return ids;
}

// A page with the given kind, grade and values.
CanyeItem Page(CanyeType type, Level level, WuxueType wuxueType, int v1, int v2, int v3, int v4) {
    CanyeItem page;
    page.itemId = 20026;
    page.itemCount = 1;
    page.canyeType = type;
    page.itemLevel = level;
    page.WuxueType = wuxueType;
    // The meaning of the four values depends on the kind. An attack outline holds outer damage,
    // inner damage and cost in values 2 to 4. A healing outline holds healing, cost and cooldown
    // there, and a purifying or poison outline moves its cost to value 2 or 3. In an essence,
    // value 1 picks the sort of effect and value 2 its type.
    page.value1 = v1;
    page.value2 = v2;
    page.value3 = v3;
    page.value4 = v4;
    return page;
}

TEST_F(WuxueTest, LearningSortsInnerArtsFromTheRest) {
    EXPECT_TRUE(Game().LearnWuxue(5007));  // inner art
    EXPECT_TRUE(Game().LearnWuxue(5004));  // healing art
    // The art's own type picks the list: inner arts go to Xinfas, and a healing art goes to Wuxues
    // with the moves.
    EXPECT_THAT(Ids(Hero().Xinfas), ElementsAre(5007));
    EXPECT_THAT(Ids(Hero().Wuxues), ElementsAre(5004));
    EXPECT_EQ(Hero().Xinfas[0]->level, 1);
    EXPECT_EQ(Hero().Xinfas[0]->WuxueType, WuxueType::心法);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Text);
    EXPECT_EQ(messages[0].text, "成功习得 " + WuxueManager::Instance().WuxueNameWithColor(5007));

    EXPECT_FALSE(Game().LearnWuxue(5007));
    EXPECT_THAT(Errors(), ElementsAre("已习得该武学"));
    // The refused repeat must not leave a second entry.
    EXPECT_EQ(Hero().Xinfas.size(), 1u);
}

TEST_F(WuxueTest, DiscipleListsHaveTheirOwnCaps) {
    auto dizi = AddDizi(1002, 1);
    // Filler ids differ from the art learned next, so the cap is what refuses it and not the
    // duplicate check.
    for (int i = 0; i < Param::DiziWuxueCountMax; ++i) dizi->Wuxues.push_back(MakeWuxue(9000 + i, 1, WuxueType::拳掌));
    EXPECT_FALSE(Game().LearnWuxue(*dizi, 5001));
    EXPECT_THAT(Errors(), ElementsAre("学习招式数量已达上限"));
    EXPECT_TRUE(Game().LearnWuxue(*dizi, 5007));
    // Starts at 1 because the inner art just learned already takes one of the four places.
    for (int i = 1; i < Param::DiziXinfaCountMax; ++i) dizi->Xinfas.push_back(MakeWuxue(9100 + i, 1, WuxueType::心法));
    EXPECT_EQ(dizi->Xinfas.size(), 4u);
    // Reading the messages empties the queue, so the success text from above does not mix with
    // what follows.
    Messages();
    // The list is full and the art is already known; the duplicate is reported, so that check
    // comes before the cap.
    EXPECT_FALSE(Game().LearnWuxue(*dizi, 5007));
    EXPECT_THAT(Errors(), ElementsAre("已习得该武学"));

    // The player has no cap.
    for (int i = 0; i < 12; ++i) Hero().Wuxues.push_back(MakeWuxue(9000 + i, 1, WuxueType::拳掌));
    EXPECT_TRUE(Game().LearnWuxue(5001));
}

TEST_F(WuxueTest, InnerArtCapOfADisciple) {
    auto dizi = AddDizi(1002, 1);
    for (int i = 0; i < Param::DiziXinfaCountMax; ++i) dizi->Xinfas.push_back(MakeWuxue(9100 + i, 1, WuxueType::心法));
    EXPECT_FALSE(Game().LearnWuxue(*dizi, 5007));
    EXPECT_THAT(Errors(), ElementsAre("学习心法数量已达上限"));
    // An inner art that finds its list full is not put among the moves instead.
    EXPECT_TRUE(dizi->Wuxues.empty());
}

TEST_F(WuxueTest, WuxueLevelChecksInOrderAndPaysManualAndExperience) {
    auto art = MakeWuxue(5001, 1, WuxueType::剑术);
    Hero().Wuxues.push_back(art);
    Hero().Experience = 500;

    // The stage asks for manual 20025 and 100 experience.
    EXPECT_FALSE(Game().WuxueLevel(*art));
    EXPECT_THAT(Errors(), ElementsAre("松风剑谱数量不足"));
    ASSERT_TRUE(Game().AddItem(20025, 2));
    // One short of the price while the manuals are present.
    Hero().Experience = 99;
    EXPECT_FALSE(Game().WuxueLevel(*art));
    EXPECT_THAT(Errors(), ElementsAre("经验值不足"));
    EXPECT_EQ(art->level, 1);

    Hero().Experience = 150;
    EXPECT_TRUE(Game().WuxueLevel(*art));
    EXPECT_EQ(art->level, 2);
    EXPECT_EQ(Hero().Experience, 50);
    // One of two manuals is left: the success used one and the refusal for experience used none.
    EXPECT_EQ(Game().GetItemCount(20025), 1);

    // The level cap is reported by itself, whatever the bag and the experience hold.
    art->level = Param::wuxueLevelMax;
    EXPECT_FALSE(Game().WuxueLevel(*art));
    EXPECT_THAT(Errors(), ElementsAre("当前武学已达到最高等级"));
}

TEST_F(WuxueTest, WuxueLevelWithoutManualTakesOnlyExperience) {
    auto art = MakeWuxue(5002, 1, WuxueType::毒术);
    Hero().Wuxues.push_back(art);
    // Exactly the price of the stage, which is enough and leaves 0.
    Hero().Experience = 100;
    EXPECT_TRUE(Game().WuxueLevel(*art));
    EXPECT_EQ(Hero().Experience, 0);
    EXPECT_TRUE(S().items.empty());
}

TEST_F(WuxueTest, MoveSlotsHoldAnArtOnce) {
    Game().SetZhaoshi(Hero(), 7, 5001);
    // Putting the art in slot 3 must empty slot 7, or the same move would stand in two slots.
    Game().SetZhaoshi(Hero(), 3, 5001);
    EXPECT_EQ(Hero().Release[7], 0);
    EXPECT_EQ(Hero().Release[3], 5001);
    Game().SetZhaoshi(Hero(), 5, 5002);
    // Id 0 clears the slot and leaves the others as they are.
    Game().SetZhaoshi(Hero(), 3, 0);
    EXPECT_EQ(Hero().Release[3], 0);
    EXPECT_EQ(Hero().Release[5], 5002);

    Game().SetRecoverRelease(Hero(), 0, 5004);
    Game().SetRecoverRelease(Hero(), 5, 5004);
    EXPECT_EQ(Hero().RecoverRelease[0], 0);
    EXPECT_EQ(Hero().RecoverRelease[5], 5004);
    // Recovery slots run from 0 to 5; an index beyond them throws.
    EXPECT_THROW(Game().SetRecoverRelease(Hero(), 6, 5004), GameError);
}

TEST_F(WuxueTest, HealerStrategyStaysAPermutation) {
    auto& strategy = Hero().RecoverStrategy;
    ASSERT_THAT(strategy.RecoverPriorityTypes,
                ElementsAre(RecoverPriorityType::治疗, RecoverPriorityType::复活, RecoverPriorityType::解除异常));
    // Choosing a type for a position swaps it with the one already there. The revival type comes
    // from position 1, so healing goes to position 1 and nothing is lost or doubled.
    Game().RefreshRecoverReleaseType(Hero(), 0, RecoverPriorityType::复活);
    EXPECT_THAT(strategy.RecoverPriorityTypes,
                ElementsAre(RecoverPriorityType::复活, RecoverPriorityType::治疗, RecoverPriorityType::解除异常));
    // Revival moves from position 0 to 2, and the type it displaces takes position 0.
    Game().RefreshRecoverReleaseType(Hero(), 2, RecoverPriorityType::复活);
    EXPECT_THAT(strategy.RecoverPriorityTypes,
                ElementsAre(RecoverPriorityType::解除异常, RecoverPriorityType::治疗, RecoverPriorityType::复活));
    Game().RefreshRecoverPre(Hero(), 40);
    Game().RefreshRecoverConsumeType(Hero(), RecoverConsumeType::更多生命);
    EXPECT_EQ(strategy.RecoverPre, 40);
    EXPECT_EQ(strategy.RecoverConsumeType, RecoverConsumeType::更多生命);
}

TEST_F(WuxueTest, GetWuxuesFiltersByTab) {
    Hero().Wuxues = {MakeWuxue(5001, 1, WuxueType::剑术), MakeWuxue(5004, 1, WuxueType::医术), MakeWuxue(5003, 1, WuxueType::剑术)};
    Hero().Xinfas = {MakeWuxue(5007, 1, WuxueType::心法)};
    // The tab for everything lists the moves first and then the inner arts, each in learned order.
    EXPECT_THAT(Ids(Game().GetWuxues(WuxueNavType::全部)), ElementsAre(5001, 5004, 5003, 5007));
    EXPECT_THAT(Ids(Game().GetWuxues(WuxueNavType::剑术)), ElementsAre(5001, 5003));
    EXPECT_THAT(Ids(Game().GetWuxues(WuxueNavType::心法)), ElementsAre(5007));
    EXPECT_TRUE(Game().GetWuxues(WuxueNavType::拳掌).empty());
    EXPECT_EQ(Game().GetPlayerWuxue(5003), Hero().Wuxues[2]);
    EXPECT_EQ(Game().GetPlayerXinfa(5007), Hero().Xinfas[0]);
    // The two lookups search one list each, so an inner art is not found among the moves.
    EXPECT_EQ(Game().GetPlayerWuxue(5007), nullptr);
}

TEST_F(WuxueTest, InventedAttackArtGrowsAStagePerLevel) {
    // The first stage takes 20 outer damage, 10 inner damage and cost 5 from this page.
    const auto outline = Page(CanyeType::剑术总纲, Level::Level3, WuxueType::剑术, 1, 20, 10, 5);
    // Value 1 of 4 makes this a release passive; value 2 picks its type and value 3 is its
    // strength of 30.
    const auto essential = Page(CanyeType::武学精要, Level::Level1, WuxueType::剑术, 4, 1, 30, 0);
    const int id = Game().CreateCustomWuxue(outline, essential, "独孤剑");
    EXPECT_EQ(id, Param::CustomStartNumber);
    EXPECT_EQ(S().customWuxueId, 1);
    ASSERT_EQ(S().customReleaseDatas.count(id), 1u);
    // The cast gives null if the art was filed as another data type, so it is checked before use.
    auto data = std::dynamic_pointer_cast<ReleaseWuxueData>(S().customReleaseDatas.at(id));
    ASSERT_TRUE(data);
    // Compares pointers: the table and the save share one object, and so a level-up needs no
    // second update.
    EXPECT_EQ(WuxueManager::Instance().WuxueDatas().Find(id), data);
    EXPECT_EQ(data->wuxueName, "独孤剑");
    EXPECT_EQ(data->wuxueLevel, Level::Level3);
    EXPECT_EQ(data->WuxueCategory, WuxueCategory::招式);
    // Invented arts have no price list for levels; they grow through pages in LevelUpCustomWuxue.
    EXPECT_FALSE(data->wuxueLevelUpStages.has_value());
    ASSERT_EQ(data->ReleasePassives.size(), 1u);
    EXPECT_EQ(data->ReleasePassives[0].ReleasePassiveType, ReleasePassiveType::攻击无法反击);
    EXPECT_EQ(data->ReleasePassives[0].Value, 30);
    auto art = Game().GetPlayerWuxue(id);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->level, 1);

    const auto outline2 = Page(CanyeType::剑术总纲, Level::Level6, WuxueType::剑术, 3, 7, 8, 2);
    // A null essence raises the art with the outline alone, adding a stage but no effect.
    Game().LevelUpCustomWuxue(outline2, nullptr, *art);
    // Value 1 of 2 makes this a buff, with its type in value 2 and a rate of 25 in value 3.
    const auto buff = Page(CanyeType::武学精要, Level::Level1, WuxueType::剑术, 2, 100, 25, 0);
    Game().LevelUpCustomWuxue(outline2, &buff, *art);
    EXPECT_EQ(art->level, 3);
    ASSERT_EQ(data->ReleaseWuxueStages.size(), 3u);
    const auto& top = data->ReleaseWuxueStages[2];
    // A stage holds the running total and not just its own page: 20 + 7 + 7 = 34 outer damage at
    // level 3.
    EXPECT_EQ(top.wgDamage, 20 + 7 + 7);
    EXPECT_EQ(top.ngDamage, 10 + 8 + 8);
    EXPECT_EQ(top.conumse, 5 + 2 + 2);
    EXPECT_EQ(top.RangeType, RangeType::十字);
    // (Level3 + Level6) / 2 = Level4, then (Level4 + Level6) / 2 = Level5.
    EXPECT_EQ(data->wuxueLevel, Level::Level5);
    ASSERT_EQ(data->ReleaseWuxueEffects.size(), 1u);
    EXPECT_EQ(data->ReleaseWuxueEffects[0].BuffType, BuffType::虚弱);
    EXPECT_EQ(data->ReleaseWuxueEffects[0].Rate, 25);
    EXPECT_EQ(data->ReleaseWuxueEffects[0].Round, 1);
    EXPECT_FALSE(data->ReleaseWuxueEffects[0].IsSelf);

    // A page of another kind is refused before anything changes.
    const auto heal = Page(CanyeType::治疗总纲, Level::Level9, WuxueType::医术, 0, 1, 1, 1);
    // The outline must match the art's own kind. The Level9 page would also have moved the grade,
    // so the unchanged grade shows that the check comes first.
    EXPECT_THROW(Game().LevelUpCustomWuxue(heal, nullptr, *art), GameError);
    EXPECT_EQ(art->level, 3);
    EXPECT_EQ(data->wuxueLevel, Level::Level5);
}

TEST_F(WuxueTest, InventedHealingPurifyingAndPoisonArts) {
    // For healing, value 2 is the amount, value 3 the cost and value 4 the cooldown.
    const auto heal = Page(CanyeType::治疗总纲, Level::Level2, WuxueType::医术, 0, 50, 10, 4);
    const auto reborn = Page(CanyeType::治疗精要, Level::Level1, WuxueType::医术, 5, 0, 0, 0);
    const int healId = Game().CreateCustomWuxue(heal, reborn, "回天");
    auto healData = std::dynamic_pointer_cast<RecoverReleaseWuxueData>(S().customReleaseDatas.at(healId));
    ASSERT_TRUE(healData);
    EXPECT_EQ(healData->WuxueType, WuxueType::医术);
    EXPECT_EQ(healData->Cd, 4);
    // Value 1 of 5 in the essence turns on revival and leaves the other flag off.
    EXPECT_TRUE(healData->IsReborn);
    EXPECT_FALSE(healData->IsPre);
    Game().LevelUpCustomWuxue(Page(CanyeType::治疗总纲, Level::Level2, WuxueType::医术, 2, 30, 5, 1), nullptr,
                              *Game().GetPlayerWuxue(healId));
    // Cooldowns are averaged and rounded down, (4 + 1) / 2 = 2, while amount and cost add up to 50
    // + 30 and 10 + 5.
    EXPECT_EQ(healData->Cd, 2);
    EXPECT_EQ(healData->RecoverReleaseWuxueStages.back().RecoverValue, 80);
    EXPECT_EQ(healData->RecoverReleaseWuxueStages.back().Conumse, 15);
    // the other 医术 outline, or an essence of the other kind, does not raise it and changes nothing
    auto& healArt = *Game().GetPlayerWuxue(healId);
    const auto otherOutline = Page(CanyeType::净化总纲, Level::Level9, WuxueType::医术, 0, 1, 1, 1);
    const auto otherEssence = Page(CanyeType::净化精要, Level::Level1, WuxueType::医术, 2, 107, 0, 0);
    EXPECT_THROW(Game().LevelUpCustomWuxue(otherOutline, nullptr, healArt), GameError);
    // The outline fits this time, so the refusal comes from the essence; it too must be tested
    // before a stage is added.
    EXPECT_THROW(Game().LevelUpCustomWuxue(heal, &otherEssence, healArt), GameError);
    EXPECT_EQ(healArt.level, 2);
    EXPECT_EQ(healData->RecoverReleaseWuxueStages.size(), 2u);
    EXPECT_EQ(healData->Cd, 2);

    // A purifying outline has its cost in value 2 and its cooldown in value 3, unlike the healing
    // one.
    const auto purify = Page(CanyeType::净化总纲, Level::Level1, WuxueType::医术, 4, 12, 3, 0);
    const auto removes = Page(CanyeType::净化精要, Level::Level1, WuxueType::医术, 2, 107, 0, 0);
    const int purifyId = Game().CreateCustomWuxue(purify, removes, "清心");
    auto purifyData = std::dynamic_pointer_cast<PurifyReleaseWuxueData>(S().customReleaseDatas.at(purifyId));
    ASSERT_TRUE(purifyData);
    // Value 2 of the essence names the buff that the art removes.
    EXPECT_THAT(purifyData->BuffTypes, ElementsAre(BuffType::中毒));
    EXPECT_EQ(purifyData->PurifyReleaseWuxueStages[0].Conumse, 12);
    EXPECT_EQ(purifyData->Cd, 3);
    const auto removes2 = Page(CanyeType::净化精要, Level::Level1, WuxueType::医术, 2, 109, 0, 0);
    Game().LevelUpCustomWuxue(Page(CanyeType::净化总纲, Level::Level1, WuxueType::医术, 4, 3, 5, 0), &removes2,
                              *Game().GetPlayerWuxue(purifyId));
    // A further essence adds to the removable buffs and keeps the earlier one.
    EXPECT_THAT(purifyData->BuffTypes, ElementsAre(BuffType::中毒, BuffType::晕眩));
    // The average of 3 and 5.
    EXPECT_EQ(purifyData->Cd, 4);

    const auto poison = Page(CanyeType::毒术总纲, Level::Level1, WuxueType::毒术, 0, 40, 6, 0);
    const auto poisonEssence = Page(CanyeType::武学精要, Level::Level1, WuxueType::毒术, 0, 0, 0, 0);
    const int poisonId = Game().CreateCustomWuxue(poison, poisonEssence, "五毒");
    auto poisonData = std::dynamic_pointer_cast<ReleaseWuxueData>(S().customReleaseDatas.at(poisonId));
    ASSERT_TRUE(poisonData);
    // Poison damage has its own field, so value 2 must not appear as outer damage.
    EXPECT_EQ(poisonData->ReleaseWuxueStages[0].duDamage, 40);
    EXPECT_EQ(poisonData->ReleaseWuxueStages[0].conumse, 6);
    EXPECT_EQ(poisonData->ReleaseWuxueStages[0].wgDamage, 0);
    EXPECT_THAT(Ids(Hero().Wuxues), ElementsAre(healId, purifyId, poisonId));
    // The third art of this save: each creation takes the next number, whatever the kind.
    EXPECT_EQ(poisonId, Param::CustomStartNumber + 2);
}

// Each outline takes only the essence of its own kind and art type; any other pair is refused
// before an ID is used or anything is filed.
TEST_F(WuxueTest, InventingRefusesAnEssenceThatDoesNotFitTheOutline) {
    const auto heal = Page(CanyeType::治疗总纲, Level::Level1, WuxueType::医术, 0, 50, 10, 4);
    const auto purify = Page(CanyeType::净化总纲, Level::Level1, WuxueType::医术, 0, 12, 3, 0);
    const auto sword = Page(CanyeType::剑术总纲, Level::Level1, WuxueType::剑术, 0, 10, 0, 1);
    const auto healEssence = Page(CanyeType::治疗精要, Level::Level1, WuxueType::医术, 5, 0, 0, 0);
    const auto swordEssence = Page(CanyeType::武学精要, Level::Level1, WuxueType::剑术, 4, 1, 30, 0);
    const auto fistEssence = Page(CanyeType::武学精要, Level::Level1, WuxueType::拳掌, 4, 1, 30, 0);
    // Holds references to the pages above, which outlive the loop. The pairs cover the wrong kind
    // for healing and purifying, the right kind with another art type, a wrong kind for the sword,
    // and an essence used as an outline.
    const struct {
        const CanyeItem& outline;
        const CanyeItem& essence;
    } refused[] = {{purify, healEssence}, {heal, swordEssence}, {sword, fistEssence}, {sword, healEssence},
                   {healEssence, healEssence}};
    for (const auto& pair : refused) {
        EXPECT_THROW(Game().CreateCustomWuxue(pair.outline, pair.essence, "错"), GameError);
        // Checked after every pair, so a refusal that used up a number or filed something is
        // caught at the pair that caused it.
        EXPECT_EQ(S().customWuxueId, 0);
        EXPECT_TRUE(S().customReleaseDatas.empty());
        EXPECT_TRUE(Hero().Wuxues.empty());
    }
    // After five refusals the first valid pair still gets the first number, so no gap was made.
    EXPECT_EQ(Game().CreateCustomWuxue(heal, healEssence, "回天"), Param::CustomStartNumber);
    EXPECT_EQ(Game().CreateCustomWuxue(sword, swordEssence, "青锋"), Param::CustomStartNumber + 1);
}

TEST_F(WuxueTest, InventedInnerArtIsAnInnerArtEverywhere) {
    const auto outline = Page(CanyeType::心法总纲, Level::Level4, WuxueType::心法, 0, 0, 0, 0);
    // For an inner art value 2 picks the passive and value 3 is its size, here 120.
    const auto essential = Page(CanyeType::心法精要, Level::Level1, WuxueType::心法, 3, 0, 120, 0);
    const int id = Game().CreateCustomWuxue(outline, essential, "易筋经");
    // Inner arts have their own map in the save, so the id must be missing from the other one.
    ASSERT_EQ(S().customXinfaDatas.count(id), 1u);
    EXPECT_EQ(S().customReleaseDatas.count(id), 0u);
    EXPECT_THAT(Ids(Hero().Xinfas), ElementsAre(id));
    EXPECT_THAT(Ids(Game().GetWuxues(WuxueNavType::心法)), ElementsAre(id));

    auto art = Game().GetPlayerXinfa(id);
    for (int level = 2; level <= 10; ++level) {
        // An essence goes in at levels 6 and 10; creation already supplied one for level 1.
        const bool withEssential = level == 6 || level == 10;
        Game().LevelUpCustomWuxue(outline, withEssential ? &essential : nullptr, *art);
    }
    auto data = std::dynamic_pointer_cast<XinfaWuxueData>(S().customXinfaDatas.at(id));
    // One entry from creation and one from each of the nine level-ups, with or without an essence.
    ASSERT_EQ(data->xinfaWuxueEffects.size(), 10u);
    std::vector<int> withBonus;
    for (std::size_t i = 0; i < data->xinfaWuxueEffects.size(); ++i)
        if (data->xinfaWuxueEffects[i] && !data->xinfaWuxueEffects[i]->Passives.empty())
            withBonus.push_back(static_cast<int>(i) + 1);
    EXPECT_THAT(withBonus, ElementsAre(1, 6, 10));
    EXPECT_EQ(data->xinfaWuxueEffects[0]->Passives[0].PassiveType, PassiveType::增加生命值);
    EXPECT_EQ(data->xinfaWuxueEffects[0]->Passives[0].Value, 120);

    auto dizi = AddDizi(1002, 1);
    // A disciple can learn the player's invention, and it is sorted as an inner art there as well.
    EXPECT_TRUE(Game().LearnWuxue(*dizi, id));
    EXPECT_THAT(Ids(dizi->Xinfas), ElementsAre(id));
}

TEST_F(WuxueTest, RemovingAnInventedArtClearsItEverywhereAndKeepsItsNumber) {
    const auto outline = Page(CanyeType::拳法总纲, Level::Level1, WuxueType::拳掌, 0, 10, 0, 1);
    const auto essential = Page(CanyeType::武学精要, Level::Level1, WuxueType::拳掌, 3, 0, 0, 0);
    const int move = Game().CreateCustomWuxue(outline, essential, "长拳");
    const int xinfa = Game().CreateCustomWuxue(Page(CanyeType::心法总纲, Level::Level1, WuxueType::心法, 0, 0, 0, 0),
                                               Page(CanyeType::心法精要, Level::Level1, WuxueType::心法, 3, 1, 5, 0),
                                               "吐纳");
    // From here the two arts are spread over every place that can refer to them: lists, move
    // slots, recovery slots and the current inner art, for the player and for a disciple.
    Game().SetZhaoshi(Hero(), 2, move);
    Hero().CurrentXinfa = Game().GetPlayerXinfa(xinfa);
    auto dizi = AddDizi(1002, 1);
    ASSERT_TRUE(Game().LearnWuxue(*dizi, move));
    ASSERT_TRUE(Game().LearnWuxue(*dizi, xinfa));
    dizi->CurrentXinfa = dizi->Xinfas[0];
    // The slot setter takes the attack art here, which puts its id into both slot arrays of the
    // disciple.
    Game().SetRecoverRelease(*dizi, 1, move);
    Game().SetZhaoshi(*dizi, 8, move);

    Game().RemoveCustomWuxue(move);
    Game().RemoveCustomWuxue(xinfa);
    Game().RemoveCustomWuxue(5001);  // a table art: nothing
    for (Role* role : std::initializer_list<Role*>{&Hero(), dizi.get()}) {
        EXPECT_TRUE(role->Wuxues.empty());
        EXPECT_TRUE(role->Xinfas.empty());
        // The current inner art is a shared pointer, so removing the entry from the list would not
        // clear it; it has to be reset too.
        EXPECT_EQ(role->CurrentXinfa, nullptr);
        EXPECT_THAT(role->Release, ::testing::Each(0));
        EXPECT_THAT(role->RecoverRelease, ::testing::Each(0));
    }
    EXPECT_TRUE(S().customReleaseDatas.empty());
    EXPECT_TRUE(S().customXinfaDatas.empty());
    // The entry in WuxueManager's table has to go with the one in the save.
    EXPECT_FALSE(WuxueManager::Instance().WuxueDatas().Contains(move));
    EXPECT_TRUE(WuxueManager::Instance().WuxueDatas().Contains(5001));

    const int next = Game().CreateCustomWuxue(outline, essential, "新拳");
    // Two numbers were used before, and removing both arts does not give them back, so the next id
    // is the start plus 2. An old number therefore never comes to mean a different art.
    EXPECT_EQ(next, Param::CustomStartNumber + 2);
}

}  // namespace
