#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/BattleSimulation.h"
#include "core/Param.h"
#include "model/DuanzaoManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/JianghuData.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/battle/BattleTestSupport.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/Offers.h"
#include "core/ProcessState.h"

// The autoplayer on the game's own tables: it plays through the real rules, saves what it plays,
// and plays the same climb again from the same seed (battle_sim rebuilds its party that way).
namespace {
using namespace battle_test;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_sim::UseTableFolder(std::string(JH_RESOURCES_DIR) + "/Datas/Csv");
        autoplay::LoadTables();
    }
    void TearDown() override { ProcessState::ResetAll(); }

    static std::vector<autoplay::Row> Play(std::uint64_t seed, double hours, const std::filesystem::path& folder) {
        autoplay::AutoPlayer player({seed, folder, {}});
        while (player.Seconds() < hours * 3600.0) player.Turn();
        return player.Rows();
    }
};

TEST_F(AutoplayTest, HalfAnHourClimbsSavesAndRepeatsFromItsSeed) {
    autoplay::TempFolder first("autoplay-test");
    std::vector<autoplay::Row> rows;
    {
        autoplay::AutoPlayer player({1, first.Path(), {}});
        while (player.Seconds() < 1800.0) player.Turn();
        EXPECT_GT(player.Level(), 1);
        EXPECT_EQ(player.Region(), 1);
        EXPECT_GE(player.FirstWuxueSeconds(), 0.0);
        rows = player.Rows();
        // What the player has is what its save file holds.
        const std::filesystem::path file = SaveManager::Instance().SaveFilePath();
        ASSERT_EQ(file.parent_path(), first.Path());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto saved = SaveManager::DeserializeSave(bytes.str());
        EXPECT_EQ(saved->player->Level, player.Level());
        EXPECT_EQ(saved->player->Wuxues.size(), player.State().player->Wuxues.size());
    }
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].hours, rows[i - 1].hours);
        EXPECT_GE(rows[i].level, rows[i - 1].level);
    }
    autoplay::TempFolder second("autoplay-test");
    const std::vector<autoplay::Row> again = Play(1, 0.5, second.Path());
    ASSERT_EQ(again.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(again[i].hours, rows[i].hours) << "row " << i;
        EXPECT_EQ(again[i].silver, rows[i].silver) << "row " << i;
    }
}

TEST_F(AutoplayTest, StateAtLevelIsTheClimbStoppedThere) {
    autoplay::TempFolder folder("autoplay-test");
    auto fresh = autoplay::StateAtLevel(1, 1, folder.Path());
    EXPECT_EQ(fresh->player->Level, 1);
    EXPECT_TRUE(fresh->player->Wuxues.empty());  // a new hero fights bare-handed
    auto later = autoplay::StateAtLevel(4, 1, folder.Path());
    EXPECT_EQ(later->player->Level, 4);
    EXPECT_FALSE(later->player->Wuxues.empty());
}
// The late regions' gates (their first dungeons) are tuned to be won 40-80 % of the time by the
// lineup that arrives; the climb's own lineup five levels past a region's entry wins the gate at
// least half of twenty runs, so a player who comes back stronger gets through.
TEST_F(AutoplayTest, LateGatesAreWonAtLeastHalfTheTimeFiveLevelsPastTheEntry) {
    constexpr int kLateEntryLevel = 75;
    constexpr int kRuns = 20;
    const JianghuManager& world = JianghuManager::Instance();
    std::map<int, int> gateAtLevel;  // the level five past a late region's entry -> its gate
    for (std::size_t k = 0; k < world.JianghuList().size(); ++k) {
        const JianghuData& region = *world.JianghuDatas().at(world.JianghuList()[k]);
        if (region.enterLevel >= kLateEntryLevel) gateAtLevel[region.enterLevel + 5] = autoplay::RegionGate(static_cast<int>(k) + 1);
    }
    ASSERT_FALSE(gateAtLevel.empty());
    autoplay::TempFolder folder("autoplay-test");
    autoplay::AutoPlayer::Config config;
    config.dataFolder = folder.Path();
    config.gateProbes = 0;
    autoplay::AutoPlayer player(config);
    std::map<int, std::string> states;
    while (states.size() < gateAtLevel.size() && player.Seconds() < 60 * 3600.0) {
        player.Turn();
        for (const auto& [level, gate] : gateAtLevel)
            if (player.Level() >= level && !states.count(level)) states[level] = SaveManager::SerializeSave(player.State());
    }
    for (const auto& [level, gate] : gateAtLevel) {
        SCOPED_TRACE("gate " + std::to_string(gate) + " at level " + std::to_string(level));
        ASSERT_TRUE(states.count(level)) << "the climb did not get there";
        int won = 0;
        for (int seed = 1; seed <= kRuns; ++seed) {
            GameManager::Instance().save = SaveManager::DeserializeSave(states.at(level));
            HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(seed)));
            auto view = std::make_shared<HeadlessBattleView>();
            BattleManager::Instance().BindView(view);
            battle_sim::Options options;
            options.areaId = gate;
            const battle_sim::Result result = battle_sim::Run(options, *view);
            EXPECT_FALSE(result.roundCapHit);
            if (!result.lost && result.stepsWon == world.GetBossStep(gate)) ++won;
        }
        EXPECT_GE(2 * won, kRuns) << "won " << won << " of " << kRuns;
    }
}

// The first two hours of the climb on the shipped tables, for two seeds: the first art within ten
// minutes, level 10 (the second region) within the hour, and never twenty minutes without a new
// level or a new item.
TEST_F(AutoplayTest, FirstTwoHoursFollowTheCurve) {
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        autoplay::TempFolder folder("autoplay-test");
        autoplay::AutoPlayer player({seed, folder.Path(), {}});
        double levelTenAt = -1.0;
        while (player.Seconds() < 2 * 3600.0) {
            player.Turn();
            if (levelTenAt < 0 && player.Level() >= 10) levelTenAt = player.Seconds();
        }
        EXPECT_GE(player.FirstWuxueSeconds(), 0.0);
        EXPECT_LE(player.FirstWuxueSeconds(), 10 * 60.0);
        EXPECT_GE(levelTenAt, 0.0);
        EXPECT_LE(levelTenAt, 3600.0);
        EXPECT_GE(player.Region(), 2);
        EXPECT_LE(player.LongestStallSeconds(), 20 * 60.0) << "from " << player.LongestStallStart() / 3600.0 << " h";
    }
}

// Probing a gate fights it from copies of the state with random streams of their own: the climb
// goes on exactly as it would without the probes, and each region's chance is noted once.
TEST_F(AutoplayTest, GateProbesLeaveTheClimbAsItWas) {
    struct Climb {
        std::vector<autoplay::Row> rows;
        std::map<std::string, int> uses;
        std::map<int, std::vector<bool>> outcomes;
        std::map<int, double> odds;
    };
    const auto play = [](int probes) {
        autoplay::TempFolder folder("autoplay-test");
        autoplay::AutoPlayer::Config config{1, folder.Path(), {}};
        config.gateProbes = probes;
        config.firstProbedRegion = 1;
        autoplay::AutoPlayer player(config);
        while (player.Seconds() < 3600.0) player.Turn();
        return Climb{player.Rows(), player.Uses(), player.DungeonOutcomes(), player.GateOdds()};
    };
    const Climb probed = play(40);
    const Climb plain = play(0);
    ASSERT_EQ(probed.rows.size(), plain.rows.size());
    for (std::size_t i = 0; i < plain.rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(probed.rows[i].hours, plain.rows[i].hours) << "row " << i;
        EXPECT_EQ(probed.rows[i].level, plain.rows[i].level) << "row " << i;
        EXPECT_EQ(probed.rows[i].silver, plain.rows[i].silver) << "row " << i;
        EXPECT_EQ(probed.rows[i].battleValue, plain.rows[i].battleValue) << "row " << i;
    }
    EXPECT_EQ(probed.uses, plain.uses);
    EXPECT_EQ(probed.outcomes, plain.outcomes);
    EXPECT_TRUE(plain.odds.empty());
    // Seed 1 reaches the second region within the hour: both gates were judged on arrival.
    ASSERT_EQ(probed.odds.size(), 2u);
    for (const auto& [region, odds] : probed.odds) {
        EXPECT_TRUE(region == 1 || region == 2) << region;
        EXPECT_GE(odds, 0.0);
        EXPECT_LE(odds, 100.0);
    }
}

// Ten hours of the climb on the shipped tables use every system with a battle effect: challenges
// (which pay the ingots), identification, gems, insight fruit, talent awakening into the second
// slot, selective teaching, raising the disciples' arts and pills in battle.
TEST_F(AutoplayTest, TenHoursUseEverySystemWithABattleEffect) {
    autoplay::TempFolder folder("autoplay-test");
    autoplay::AutoPlayer player({1, folder.Path(), {}});
    while (player.Seconds() < 10 * 3600.0) player.Turn();
    const auto& uses = player.Uses();
    for (const char* operation : {"challenge won", "identify", "inlay", "insight", "awaken", "set talent", "teach",
                                  "raise dizi art", "pill"}) {
        auto it = uses.find(operation);
        EXPECT_TRUE(it != uses.end() && it->second > 0) << operation;
    }
    EXPECT_GT(player.State().player->TalentId2, 0);
    // The challenges are climbed from the first one up, each one fought first after every one the
    // area list shows lower.
    const auto& challenges = player.ChallengesInOrder();
    ASSERT_GE(challenges.size(), 3u);
    const JianghuManager& world = JianghuManager::Instance();
    EXPECT_EQ(world.GetAreaName(challenges.front()), "擂台初试");
    for (std::size_t i = 1; i < challenges.size(); ++i)
        EXPECT_LE(world.AreaAs<ChallengeData>(challenges[i - 1]).ChallengeLevel,
                  world.AreaAs<ChallengeData>(challenges[i]).ChallengeLevel)
            << world.GetAreaName(challenges[i - 1]) << " before " << world.GetAreaName(challenges[i]);
    // Teaching keeps places for better arts: a disciple's list is filled up only by an art above
    // every one it knew before.
    const auto grade = [](const auto& art) {
        return static_cast<int>(WuxueManager::Instance().GetWuxueData(art->wuxueId).wuxueLevel);
    };
    for (const auto& dizi : player.State().dizis) {
        if (dizi->Wuxues.size() < static_cast<std::size_t>(Param::DiziWuxueCountMax)) continue;
        for (std::size_t i = 0; i + 1 < dizi->Wuxues.size(); ++i)
            EXPECT_GT(grade(dizi->Wuxues.back()), grade(dizi->Wuxues[i])) << "art " << i;
    }
}

// Pages that hit harder than the hero's moves become invented arts while the places last, and
// those arts go into the move set; a further outline of their kind raises one, but not an outline
// that would pull its grade down.
TEST_F(AutoplayTest, InventsArtsFromStrongPagesAndRaisesThem) {
    autoplay::TempFolder folder("autoplay-test");
    autoplay::AutoPlayer player({1, folder.Path(), {}});
    while (player.Level() < 12) player.Turn();
    GameManager& game = GameManager::Instance();
    // The fist outline and the armour-breaking essence of the shipped tables; an essence page's
    // school is drawn when it drops, so the fixture sets the fist's.
    constexpr int kFistOutline = 60001;
    constexpr int kEssence = 60011;
    const auto add = [&](int itemId, Level grade) {
        auto page = ItemManager::Instance().CreateNewCanye(itemId, grade);
        page->WuxueType = WuxueType::拳掌;
        EXPECT_TRUE(game.AddCanyeItem(page));
    };
    for (int i = 0; i < 4; ++i) {
        add(kFistOutline, Level::Level9);
        add(kEssence, Level::Level9);
    }
    player.MenuPass();
    const Save& save = player.State();
    const int places = WuxueManager::CustomReleaseCount(save);
    ASSERT_EQ(static_cast<int>(save.customReleaseDatas.size()), places);
    int levels = 0;
    for (const auto& [id, data] : save.customReleaseDatas) {
        const auto& release = save.player->Release;
        EXPECT_NE(std::find(release.begin(), release.end(), id), release.end()) << "art " << id;
        levels += game.GetWuxue(*save.player, id)->level;
    }
    EXPECT_EQ(levels, places + 1);  // the fourth outline raised one of them
    EXPECT_EQ(player.Uses().at("invent art"), places);
    EXPECT_EQ(player.Uses().at("raise invented art"), 1);
    add(kFistOutline, Level::Level1);
    player.MenuPass();
    EXPECT_EQ(player.Uses().at("raise invented art"), 1);
    EXPECT_EQ(game.GetItemCount(kFistOutline), 1);
}

// A gem costs a few ingots, bettering a filled talent slot a hundred or more: the ingots kept for
// that awakening still pay for a gem in an empty socket, while those kept to fill an empty slot
// do not.
TEST_F(AutoplayTest, IngotsKeptForAnAwakeningGoToGemsUnlessItFillsAnEmptySlot) {
    const TalentManager& talents = TalentManager::Instance();
    // The cheapest awakening of the tables, and the first gem.
    const TalentData* awakening = nullptr;
    for (int id : talents.JuexingTalentIds()) {
        const auto data = talents.TalentDatas().Find(id);
        if (data && data->yuanbao > 0 && (!awakening || data->yuanbao < awakening->yuanbao)) awakening = &*data;
    }
    ASSERT_NE(awakening, nullptr);
    int gem = 0;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        if (data->ItemType == ItemType::宝石 && (gem == 0 || id < gem)) gem = id;
    ASSERT_GT(gem, 0);
    ASSERT_LT(DuanzaoManager::Instance().XiangqianYuanbao(gem), awakening->yuanbao);
    for (const bool slotFilled : {true, false}) {
        SCOPED_TRACE(slotFilled ? "second slot filled" : "second slot empty");
        autoplay::TempFolder folder("autoplay-test");
        autoplay::AutoPlayer player({1, folder.Path(), {}});
        GameManager& game = GameManager::Instance();
        Role& hero = *game.Player();
        hero.Level = Param::JuexingTalent2Level + 5;
        // Filled, the second slot holds the lower-grade talent that adds least, which the awakening
        // betters.
        const auto valueWith = [&](int talentId) {
            hero.TalentId2 = talentId;
            return RoleManager::Instance().BattleValue(hero);
        };
        int held = 0;
        for (const auto& [id, data] : talents.TalentDatas()) {
            if (id == hero.TalentId || data->ableJuexing || data->talentLevel >= awakening->talentLevel) continue;
            if (held == 0 || valueWith(id) < valueWith(held)) held = id;
        }
        ASSERT_GT(held, 0);
        ASSERT_GE(valueWith(awakening->talentId), valueWith(held));
        hero.TalentId2 = slotFilled ? held : 0;
        // A worn piece of the hero's grade with one empty socket, the gem, the awakening's item,
        // and one ingot short of the awakening.
        std::shared_ptr<EquipItem> piece;
        for (const auto& [id, data] : ItemManager::Instance().ItemDatas()) {
            const auto* equip = dynamic_cast<const EquipItemData*>(data.get());
            if (equip && equip->equipType == EquipType::防具 && equip->ItemLevel == JianghuManager::LvToLevel(hero.Level)) {
                piece = ItemManager::Instance().CreateNewEquip(id);
                break;
            }
        }
        ASSERT_NE(piece, nullptr);
        piece->slots = {nullptr};
        *hero.EquipSlot(EquipType::防具) = piece;
        ASSERT_TRUE(game.AddItem(gem, 1));
        ASSERT_TRUE(game.AddItem(awakening->juexingItemId, 1));
        game.AddYuanbao(awakening->yuanbao - 1 - game.Yuanbao());
        player.MenuPass();
        EXPECT_EQ(piece->slots[0] != nullptr, slotFilled);
        EXPECT_EQ(game.GetItemCount(gem), slotFilled ? 0 : 1);
    }
}

// Each offer is judged at the level the next region opens, in its own currency, and only once the
// climb got there: nested market streets belong to their region, recipes to the first region of
// their grade, the last region spans as many levels as the one before it, and offers paid in items
// are left out.
TEST_F(AutoplayTest, OffersAreJudgedByTheIncomeEarnedWhileTheirRegionIsCurrent) {
    const std::vector<autoplay::Offer> offers = autoplay::PricedOffers();
    const auto find = [&](const std::string& where, const std::string& what) -> const autoplay::Offer* {
        for (const auto& offer : offers)
            if (offer.where == where && offer.what == what) return &offer;
        return nullptr;
    };
    struct Case {
        const char* where;
        const char* what;
        PriceType currency;
        int level;
    };
    for (const Case& c : {Case{"铁匠铺", "皮甲", PriceType::银两, 10}, Case{"江南珍宝阁", "觉醒丹", PriceType::元宝, 30},
                          Case{"武林盟兑换处", "金挑战令", PriceType::声望, 90},
                          Case{"图谱·寒霜剑", "寒霜剑", PriceType::银两, 45}}) {
        const autoplay::Offer* offer = find(c.where, c.what);
        ASSERT_NE(offer, nullptr) << c.where << " " << c.what;
        EXPECT_EQ(offer->currency, c.currency) << c.what;
        EXPECT_EQ(offer->level, c.level) << c.what;
    }
    int lastRegion = 0;
    for (const auto& offer : offers) {
        EXPECT_NE(offer.currency, PriceType::物品) << offer.where << " " << offer.what;
        if (offer.where == "昆仑仙市") lastRegion = offer.level;
    }
    EXPECT_EQ(lastRegion, 110);

    // A climb that reached level 40 and earned 1000 silver, 50 ingots and 10 reputation by every level.
    const autoplay::EarnedAt earnedAt = [](int level, PriceType currency, long long& earned) {
        if (level > 40) return false;
        earned = currency == PriceType::银两 ? 1000 : currency == PriceType::元宝 ? 50 : 10;
        return true;
    };
    const std::vector<autoplay::Offer> table = {
        {"a", "paid", PriceType::银两, 1000, 10},     {"b", "short", PriceType::银两, 1001, 10},
        {"c", "ingots", PriceType::元宝, 50, 40},     {"d", "reputation", PriceType::声望, 11, 20},
        {"e", "unreached", PriceType::银两, 1, 41}};
    const autoplay::Affordability judged = autoplay::JudgeOffers(table, earnedAt);
    EXPECT_EQ(judged.judged, 4);
    std::vector<std::string> shortOf;
    for (const auto& [offer, earned] : judged.unaffordable) shortOf.push_back(offer.what + "/" + std::to_string(earned));
    EXPECT_EQ(shortOf, (std::vector<std::string>{"short/1000", "reputation/10"}));
}

// The hero a new player has, bare-handed, wins the first two steps of the first dungeon.
TEST_F(AutoplayTest, NewHeroWinsTheFirstTwoStepsOfTheFirstDungeon) {
    autoplay::TempFolder folder("autoplay-test");
    const std::string bytes = SaveManager::SerializeSave(*autoplay::StateAtLevel(1, 1, folder.Path()));
    battle_save::SetSaveHook([] {});
    int won = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        GameManager::Instance().save = SaveManager::DeserializeSave(bytes);
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(seed)));
        auto view = std::make_shared<HeadlessBattleView>();
        BattleManager::Instance().BindView(view);
        battle_sim::Options options;
        options.areaId = 110;
        options.steps = 2;
        const battle_sim::Result result = battle_sim::Run(options, *view);
        if (!result.lost && !result.roundCapHit && result.stepsWon >= 2) ++won;
    }
    EXPECT_GE(won, 18);
}
}  // namespace
