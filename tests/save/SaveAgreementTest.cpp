// Save and Load agree: every state the game's own operations reach is one Save writes and Load
// (and the cloud form) gives back as it was, with nothing repaired or refused. Checked on the
// autoplayer's climb at every hero level, and on random walks through the model's operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "battle/BattleSimulation.h"
#include "core/HoloUtils.h"
#include "core/ProcessState.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ExperienceManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/JsonSave.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "platform/DataFolder.h"
#include "tests/battle/BattleTestSupport.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

// A folder in memory where the system has one (the climb saves after every action), else a
// temporary one.
std::filesystem::path ScratchRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class SaveAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        battle_sim::UseTableFolder(std::string(JH_RESOURCES_DIR) + "/Datas/Csv");
        autoplay::LoadTables();
    }
    void TearDown() override { ProcessState::ResetAll(); }

    // Fails (with `where`) unless `state` is one Save writes and the file and the cloud form give
    // back unchanged. Leaves the game's own state and file as they were.
    static void ExpectAgreement(Save& state, const std::string& where) {
        const std::string why = SaveManager::WhyNotSaved(state);
        ASSERT_EQ(why, "") << where;
        const std::string canon = SaveManager::SaveToJsonSave(state).ToText();

        std::vector<std::string> repairs;
        const auto loaded = SaveManager::DeserializeSave(SaveManager::SerializeSave(state), &repairs);
        ASSERT_TRUE(repairs.empty()) << where << ": " << repairs.front();
        ASSERT_TRUE(SaveManager::SaveToJsonSave(*loaded).ToText() == canon) << where << ": the file changed the state";

        // The cloud form, through the same conversion a cloud load makes (it writes the file).
        WindowManager::Instance().TakeMessages();  // the toasts of the play so far
        GameManager& game = GameManager::Instance();
        const std::shared_ptr<Save> playing = game.save;
        const std::string openId = game.OpenId;
        game.OpenId = state.openId;
        const bool taken = SaveManager::Instance().JsonSaveToSave(std::string_view(canon));
        const std::shared_ptr<Save> fromCloud = game.save;
        game.save = playing;
        game.OpenId = openId;
        ASSERT_TRUE(taken) << where << ": the cloud form was refused";
        ASSERT_TRUE(SaveManager::SaveToJsonSave(*fromCloud).ToText() == canon) << where << ": the cloud form changed the state";
        const auto messages = WindowManager::Instance().TakeMessages();
        ASSERT_TRUE(messages.empty()) << where << ": " << messages.front().text;
        if (playing) SaveManager::Instance().Save();
    }
};

// The experience row with every level past `from` asking what level `from` asks ("MaxLevel,
// Experiences" with a "#"-list, the entry at i the experience from level i to i + 1).
std::string FlattenedTail(const std::string& table, int from) {
    const std::size_t rowStart = table.find('\n') + 1;
    const std::size_t listStart = table.find(',', rowStart) + 1;
    const std::size_t listEnd = std::min(table.find_first_of("\r\n", listStart), table.size());
    std::vector<std::string> needs;
    std::istringstream list(table.substr(listStart, listEnd - listStart));
    for (std::string need; std::getline(list, need, '#');) needs.push_back(need);
    if (needs.size() <= static_cast<std::size_t>(from)) return table;
    std::string row;
    for (std::size_t i = 0; i < needs.size(); ++i)
        row += (i ? "#" : "") + needs[std::min(i, static_cast<std::size_t>(from))];
    return table.substr(0, listStart) + row + table.substr(listEnd);
}

// The climb of several seeds, checked at every level from 1 to 120, on the shipped tables with the
// long tail of the level curve cut: past the level that opens the last region and the last talent
// slot, every level asks what that one asks. The tail is most of a climb's play and reaches no
// state of a new kind (the tail's dungeons and challenges are still fought on the way to the cap),
// so the climb stays short enough for the sanitized build.
class SaveAgreementClimb : public SaveAgreement, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        SaveAgreement::SetUp();
        _tailFrom = Param::JuexingTalent4Level;
        for (const auto& [id, region] : JianghuManager::Instance().JianghuDatas()) _tailFrom = std::max(_tailFrom, region->enterLevel);
        const std::string shipped = std::string(JH_RESOURCES_DIR) + "/Datas/Csv";
        HoloUtils::SetTextLoader([shipped, from = _tailFrom](const std::string& path) -> std::optional<std::string> {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            std::ifstream in(shipped + "/" + name + ".csv", std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return name == "Experience" ? FlattenedTail(text.str(), from) : text.str();
        });
        autoplay::LoadTables();
    }
    int _tailFrom = 0;
};

TEST_P(SaveAgreementClimb, EveryLevelOfTheClimbSavesAndLoadsAsItIs) {
    const std::uint64_t seed = GetParam();
    const std::filesystem::path folder = ScratchRoot() / ("save-agreement-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(folder);
    {
        const auto& needs = ExperienceManager::Instance().Experiences();
        ASSERT_EQ(needs.back(), needs.at(static_cast<std::size_t>(_tailFrom))) << "the tail was not cut";
        autoplay::AutoPlayer player({seed, folder, {}});
        int checked = 0;
        while (checked < Param::MaxLevel && player.Seconds() < 150.0 * 3600.0) {
            player.MenuPass();
            // A level-up may skip levels: the state then stands for each of them.
            while (checked < player.Level()) {
                ++checked;
                ExpectAgreement(*GameManager::Instance().save, "seed " + std::to_string(seed) + " level " + std::to_string(checked));
                if (HasFatalFailure()) break;
            }
            if (HasFatalFailure()) break;
            player.FightOnce();
        }
        EXPECT_EQ(checked, Param::MaxLevel) << "the climb stopped at level " << checked;
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SaveAgreementClimb, ::testing::Values(1u, 2u, 3u));

// Random walks through the model's operations from a new game, checked after every step.
TEST_F(SaveAgreement, RandomWalksThroughTheOperationsSaveAndLoadAsTheyAre) {
    const std::filesystem::path folder = ScratchRoot() / ("save-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(folder));
    GameManager& game = GameManager::Instance();
    const auto& items = ItemManager::Instance().ItemDatas();
    std::vector<int> stackable, equipment, pages, gems;
    for (const auto& [id, data] : items) {
        switch (data->ItemType) {
            case ItemType::装备: equipment.push_back(id); break;
            case ItemType::残页: pages.push_back(id); break;
            case ItemType::宝石: gems.push_back(id), stackable.push_back(id); break;
            default: stackable.push_back(id); break;
        }
    }
    std::vector<int> arts;
    for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas()) arts.push_back(id);
    std::vector<int> talents;
    for (const auto& [id, data] : TalentManager::Instance().TalentDatas()) talents.push_back(id);

    int bigStack = 0;
    int customLevel = 0;
    for (std::uint32_t walk = 1; walk <= 4; ++walk) {
        std::mt19937 random(walk);
        auto pick = [&](const auto& list) { return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)]; };
        auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        game.save.reset();
        game.CreateNewSave(CreatePlayerData{std::string(static_cast<std::size_t>(number(1, 60)), 'a'), Gender::男, pick(talents)});
        Save& s = *game.save;
        auto bagItem = [&](ItemType kind) -> std::shared_ptr<Item> {
            std::vector<std::shared_ptr<Item>> found;
            for (const auto& i : s.items)
                if (i->Kind() == kind) found.push_back(i);
            return found.empty() ? nullptr : pick(found);
        };
        auto learned = [&]() -> std::shared_ptr<Wuxue> {
            std::vector<std::shared_ptr<Wuxue>> all = s.player->Wuxues;
            all.insert(all.end(), s.player->Xinfas.begin(), s.player->Xinfas.end());
            return all.empty() ? nullptr : pick(all);
        };
        // A player-made art raised by a fitting outline page, as the sect's window does.
        const std::function<void()> raiseCustomArt = [&] {
            std::vector<std::shared_ptr<Wuxue>> custom;
            for (const auto* list : {&s.player->Wuxues, &s.player->Xinfas})
                for (const auto& w : *list)
                    if (WuxueManager::IsCustomWuxue(w->wuxueId)) custom.push_back(w);
            if (custom.empty()) return;
            const auto w = pick(custom);
            for (int id : pages) {
                auto z = ItemManager::Instance().CreateNewCanye(id, static_cast<Level>(number(0, 8)));
                if (!game.ZonggangFitsCustomWuxue(*z, *w)) continue;
                game.LevelUpCustomWuxue(*z, nullptr, *w);
                break;
            }
        };
        const std::vector<std::function<void()>> operations = {
            [&] { game.AddJinqian(number(0, 2000000000)); },
            [&] { game.AddShengwang(number(0, 100000)); },
            [&] { game.AddYuanbao(number(0, 100000)); },
            [&] { game.AddItem(pick(stackable), number(1, 30000)); },
            [&] { game.AddItem(pick(stackable), -number(1, 100)); },
            [&] { game.AddEquipItem(ItemManager::Instance().CreateNewEquip(pick(equipment))); },
            [&] { game.AddCanyeItem(ItemManager::Instance().CreateNewCanye(pick(pages), static_cast<Level>(number(0, 8)))); },
            [&] {
                if (auto item = bagItem(static_cast<ItemType>(number(0, 6)))) game.RemoveItem(item);
            },
            [&] {
                std::vector<bool> levels(9), kinds(7);
                for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = number(0, 3) == 0;
                for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = number(0, 3) == 0;
                game.SellItem(levels, kinds);
            },
            [&] { game.ItemSort(); },
            [&] {
                game.AddExperience(number(0, 5000000));
                game.LevelUp();
            },
            [&] { game.LearnWuxue(pick(arts)); },
            [&] {
                if (auto w = learned()) game.WuxueLevel(*w);
            },
            [&] {
                if (!s.player->Wuxues.empty()) game.SetZhaoshi(*s.player, number(0, 8), pick(s.player->Wuxues)->wuxueId);
            },
            [&] { game.RefreshRecoverPre(*s.player, number(0, 100)); },
            [&] { game.JuexingTalentId(pick(talents)); },
            [&] {
                auto z = std::dynamic_pointer_cast<CanyeItem>(bagItem(ItemType::残页));
                auto j = std::dynamic_pointer_cast<CanyeItem>(bagItem(ItemType::残页));
                if (z && j) game.CreateCustomWuxue(*z, *j, std::string(static_cast<std::size_t>(number(1, 50)), 'w'));
            },
            [&] {
                // An outline and an essence page that fit, made into an art.
                auto z = ItemManager::Instance().CreateNewCanye(pick(pages), static_cast<Level>(number(0, 8)));
                for (int id : pages) {
                    auto j = ItemManager::Instance().CreateNewCanye(id, static_cast<Level>(number(0, 8)));
                    if (!GameManager::JingyaoFitsZonggang(*z, *j)) continue;
                    game.AddJinqian(10000000);
                    game.CreateCustomWuxue(*z, *j, std::string(static_cast<std::size_t>(number(1, 50)), 'w'));
                    break;
                }
            },
            raiseCustomArt,
            raiseCustomArt,
            raiseCustomArt,
            [&] {
                if (auto e = std::dynamic_pointer_cast<EquipItem>(bagItem(ItemType::装备))) {
                    game.AddItem(pick(gems), 5);
                    game.AddJinqian(1000000);
                    switch (number(0, 3)) {
                        case 0: game.QianghuaEquip(*e); break;
                        case 1: game.DakongEquip(*e); break;
                        case 2:
                            if (!e->slots.empty()) game.Xiangqian(*e, number(0, static_cast<int>(e->slots.size()) - 1), pick(gems));
                            break;
                        default: game.JiandingEquip(*e); break;
                    }
                }
            },
        };
        for (int step = 0; step < 300; ++step) {
            const std::size_t op = std::uniform_int_distribution<std::size_t>(0, operations.size() - 1)(random);
            try {
                operations[op]();
            } catch (const std::exception&) {
                // An operation the rules turn down (a refused level-up, a full bag) changes nothing.
            }
            WindowManager::Instance().TakeMessages();
            ExpectAgreement(s, "walk " + std::to_string(walk) + " step " + std::to_string(step) + " operation " + std::to_string(op));
            if (HasFatalFailure()) return;
            for (const auto& i : s.items) bigStack = std::max(bigStack, i->itemCount);
            for (const auto& w : s.player->Wuxues)
                if (WuxueManager::IsCustomWuxue(w->wuxueId)) customLevel = std::max(customLevel, w->level);
            for (const auto& w : s.player->Xinfas)
                if (WuxueManager::IsCustomWuxue(w->wuxueId)) customLevel = std::max(customLevel, w->level);
        }
    }
    // The walks reached the states the old rules refused: stacks past 9999, long names and
    // player-made arts past level 10.
    EXPECT_GT(bigStack, Param::ItemCountMax);
    EXPECT_GT(customLevel, Param::wuxueLevelMax);
    std::filesystem::remove_all(folder);
}

}  // namespace
