// battle_sim: fights an area of the game's data headless and prints the log and a summary.
//   battle_sim --area ID --seed N [--steps K] [--dump] [--tables DIR] [--data DIR] [--save FILE]
//              [--party N|auto|region] [--hero new] [--play-seed S] [--level L] [--gear] [--round-cap R] [--seeds K]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleSave.h"
#include "battle/BattleSimulation.h"
#include "battle/HeadlessBattleView.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/GameManager.h"
#include "model/JianghuManager.h"
#include "model/SaveManager.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/ToolFolders.h"

namespace {
// Goes to stderr, so a wrong call puts nothing into output that is being piped or saved. main
// returns 2 after printing it.
void Usage() {
    std::cerr << "usage: battle_sim --area ID --seed N [--steps K] [--dump] [--tables DIR] [--data DIR] [--save FILE]\n"
                 "                  [--party N|auto|region] [--hero new] [--play-seed S] [--level L] [--gear]\n"
                 "                  [--round-cap R] [--seeds K]\n"
                 "  --tables DIR   the tables folder (default: the game's Resources/Datas/Csv)\n"
                 "  --data DIR     the data folder the autoplayer's saves go to for --party auto and\n"
                 "                 --hero new (default: a new temporary folder)\n"
                 "  --save FILE    take the lineup from this save file instead of a generated party\n"
                 "  --party N      generated party size, 1-9 (default 3); auto: the lineup, gear and arts\n"
                 "                 the autoplayer has when its hero first reaches the level\n"
                 "                 region: a generated party of the size a player has recruited by\n"
                 "                 the region of the level (3 in the first, 9 at most)\n"
                 "  --hero new     the same, from a new hero (level 1 unless --level says otherwise)\n"
                 "  --play-seed S  the autoplayer's seed for --party auto and --hero new (default 1)\n"
                 "  --level L      party level (default 10; 1 with --hero new)\n"
                 "  --gear         the generated party wears one piece per slot of the grade the\n"
                 "                 previous region's shops and loot give\n"
                 "  --seeds K      fight K times, seeds N to N+K-1, and print one line per seed and\n"
                 "                 the tally instead of the log\n"
                 "  --steps K      stop after K won steps or waves (default: through the boss or last wave)\n"
                 "  --round-cap R  give up on a step after R rounds (default 200)\n"
                 "  --dump         print every call the battle screen receives, commands spelled out,\n"
                 "                 and the engine's debug lines on stderr\n";
}

// Accepts the text when strtol has read it to its end: "12" gives 12, while "12x" stops at the x
// and is refused with out left untouched. A minus sign passes, so range checks are up to the
// caller.
bool ToInt(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0') return false;
    out = static_cast<int>(value);
    return true;
}
}  // namespace

// Settles the options first, then loads the tables, prepares a lineup and fights. Exit codes: 2
// for a command line it can't use, 1 for an unreadable save file or an exception, 0 once the
// fights have run, even when the party lost them.
int main(int argc, char** argv) {
    battle_sim::Options options;
    // -1 stands for "not given" here and for level below; both are settled after the options are
    // read, because their defaults depend on --hero new.
    int seed = -1;
    int party = 3;
    bool autoParty = false;
    bool regionParty = false;
    int level = -1;
    bool newHero = false;
    int playSeed = 1;
    int seeds = 0;
    bool gear = false;
    bool dump = false;
    std::string tables = std::string(JH_RESOURCES_DIR) + "/Datas/Csv";
    std::string data;
    std::string saveFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop doesn't read that value as an option next. A
        // missing or malformed number ends the program here with code 2.
        auto intArg = [&](int& out) {
            if (i + 1 >= argc || !ToInt(argv[++i], out)) {
                std::cerr << "battle_sim: " << arg << " needs a whole number\n";
                std::exit(2);
            }
        };
        if (arg == "--area") intArg(options.areaId);
        else if (arg == "--seed") intArg(seed);
        else if (arg == "--steps") intArg(options.steps);
        else if (arg == "--round-cap") intArg(options.roundCap);
        else if (arg == "--party" && i + 1 < argc && std::string(argv[i + 1]) == "auto") {
            // The word forms of --party are tested before the numeric one; in the other order
            // "auto" would reach intArg and end the program as a bad number.
            autoParty = true;
            ++i;
        } else if (arg == "--party" && i + 1 < argc && std::string(argv[i + 1]) == "region") {
            regionParty = true;
            ++i;
        } else if (arg == "--party") intArg(party);
        else if (arg == "--hero" && i + 1 < argc && std::string(argv[i + 1]) == "new") {
            // Any word but "new" after --hero matches no branch and ends in the usage text.
            newHero = true;
            ++i;
        } else if (arg == "--play-seed") intArg(playSeed);
        else if (arg == "--seeds") intArg(seeds);
        else if (arg == "--gear") gear = true;
        else if (arg == "--level") intArg(level);
        else if (arg == "--dump") dump = true;
        else if (arg == "--tables" && i + 1 < argc) tables = argv[++i];
        else if (arg == "--data" && i + 1 < argc) data = argv[++i];
        else if (arg == "--save" && i + 1 < argc) saveFile = argv[++i];
        else {
            // Also reached when --tables, --data or --save stands last with no value, since their
            // conditions ask for a following argument.
            Usage();
            return 2;
        }
    }
    // Only --hero new may leave out the seed. With neither seed nor level given it fights with
    // seed 1 at level 1; without it a missing seed is refused below and a missing level becomes
    // 10.
    if (seed < 0 && newHero) seed = 1;
    if (level < 0) level = newHero ? 1 : 10;
    if (options.areaId == 0 || seed < 0) {
        Usage();
        return 2;
    }
    if (!data.empty()) {
        // Checks a folder named by the user before the autoplayer gets to use it. The returned
        // text is the reason for refusing; an empty one means the folder may be used.
        if (const std::string refused = autoplay::RefusedDataFolder(data, tables); !refused.empty()) {
            std::cerr << "battle_sim: " << refused << "\n";
            return 2;
        }
    }
    try {
        // An empty sink swallows the engine's log lines. It is set before the tables load, so
        // messages from loading are dropped as well.
        if (!dump) engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
        // Has to come before either loader below, which would otherwise not read from the chosen
        // folder.
        battle_sim::UseTableFolder(tables);
        if (autoParty || newHero) autoplay::LoadTables();
        else battle_sim::LoadTables();
        // The serialised lineup every fight starts from. While it stays empty, fight generates a
        // party instead.
        std::string saveBytes;
        if (!saveFile.empty()) {
            auto bytes = engine::ReadFileText(saveFile);
            if (!bytes) {
                std::cerr << "battle_sim: cannot read " << saveFile << "\n";
                return 1;
            }
            saveBytes = std::move(*bytes);
        }
        // Needs the final level, so it can't move up into the option loop, where --level may still
        // follow. It replaces a number given with --party.
        if (regionParty) party = battle_sim::PartySizeAtLevel(level);
        if (autoParty || newHero) {
            // The autoplayer's own climb up to this level, so both tools measure the same party.
            std::optional<autoplay::TempFolder> temporary;
            // The temporary folder is made only when --data is absent. Its object lives to the end
            // of this block, so it outlasts the climb; by then the state has been serialised into
            // saveBytes.
            if (data.empty()) data = temporary.emplace("battle-sim").Path().string();
            const auto climbed = autoplay::StateAtLevel(level, static_cast<std::uint64_t>(playSeed), data);
            // Replaces whatever --save has read, so the climbed lineup wins when both are given.
            saveBytes = SaveManager::SerializeSave(*climbed);
            // Counts the filled places of the formation, skipping null ones. The number is only
            // for the tally line here, as the fights take their lineup from saveBytes.
            party = 0;
            for (const auto& role : climbed->zhenfaRoles) party += role ? 1 : 0;
        }
        battle_save::SetSaveHook([] {});  // a simulation never writes the player's file
        // Sets up one complete fight and runs it. The view is handed back through the reference
        // because the caller reads its log after the run.
        auto fight = [&](int runSeed, std::shared_ptr<HeadlessBattleView>& view) {
            // The save is built anew for each fight, so whatever one seed's fight changes in it
            // doesn't carry over to the next and a seed gives the same result alone or in a
            // series.
            if (!saveBytes.empty()) GameManager::Instance().save = SaveManager::DeserializeSave(saveBytes);
            else GameManager::Instance().save = battle_sim::GenerateParty(party, level, gear);
            // Installed after the party is built, so draws made while building it can't shift the
            // sequence the fight gets from its seed.
            HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(runSeed)));
            view = std::make_shared<HeadlessBattleView>();
            BattleManager::Instance().BindView(view);
            return battle_sim::Run(options, *view);
        };
        std::shared_ptr<HeadlessBattleView> view;
        if (seeds > 0) {
            const int bossStep = JianghuManager::Instance().GetBossStep(options.areaId);
            int through = 0;
            for (int k = 0; k < seeds; ++k) {
                // With --seed 5 --seeds 3 this fights seeds 5, 6 and 7.
                battle_sim::Result result = fight(seed + k, view);
                // Stopping early because of --steps counts as won too, as long as the party wasn't
                // beaten and no step ran into the round cap.
                const bool won = !result.lost && !result.roundCapHit;
                through += won ? 1 : 0;
                // The cap is tested first: a capped run isn't won either and would otherwise be
                // printed as lost.
                std::cout << "seed " << seed + k << ": steps won " << result.stepsWon << ", rounds " << result.rounds
                          << ", " << (result.roundCapHit ? "round cap" : won ? "won" : "lost") << "\n";
            }
            std::cout << "area " << options.areaId << ", boss step " << bossStep << ", party " << party << ", level "
                      << level << (gear ? ", geared" : "") << ": won " << through << " of " << seeds << "\n";
            // A series ends here without a battle log or call trace; with --seeds, --dump just
            // keeps the engine's debug lines.
            return 0;
        }
        battle_sim::Result result = fight(seed, view);
        if (dump) std::cout << battle_sim::TraceText(*view);
        else std::cout << view->Log();
        std::cout << "\n" << battle_sim::Summary(options, result);
        if (result.roundCapHit)
            std::cout << "note: the round cap of " << options.roundCap << " was hit; the battle was cut short\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "battle_sim: " << e.what() << "\n";
        return 1;
    }
}
