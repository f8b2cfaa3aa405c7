// autoplay: plays the game headless from a new hero with one greedy policy and reports the climb.
//   autoplay [--hours H] [--seed N | --seeds N] [--menu-seconds S] [--data DIR] [--tables DIR]
//            [--csv FILE] [--plot FILE.png] [--runs]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "battle/BattleSave.h"
#include "battle/BattleSimulation.h"
#include "core/Param.h"
#include "engine/Log.h"
#include "model/JianghuData.h"
#include "model/JianghuManager.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/Offers.h"
#include "tools/autoplay/ToolFolders.h"

namespace {
// The defaults named here repeat the initial values in main, so a change to one has to be made in
// both.
void Usage() {
    std::cerr << "usage: autoplay [--hours H] [--seed N | --seeds N] [--menu-seconds S] [--data DIR] [--tables DIR]\n"
                 "                [--csv FILE] [--plot FILE.png] [--runs]\n"
                 "  --hours H      play time to play, in hours (default 1)\n"
                 "  --seed N       the random seed (default 1)\n"
                 "  --seeds N      plays seeds 1 to N side by side and prints one table of the climbs\n"
                 "                 and of the systems used\n"
                 "  --menu-seconds S  play time one menu action takes (default 8)\n"
                 "  --data DIR     the data folder the save goes to (default: a new temporary folder)\n"
                 "  --tables DIR   the tables folder (default: the game's Resources/Datas/Csv)\n"
                 "  --csv FILE     one row per level-up and per region entered\n"
                 "  --plot FILE    draws level against hours into a PNG (needs gnuplot)\n"
                 "  --runs         prints one line per dungeon run (hours, area, level, outcome, seconds, gains)\n";
}

// The number must fill the whole text: "1.5h" stops at the h and is refused. Infinity is refused
// too, as an infinite --hours would keep the play loop from ending. `out` is written even on
// refusal, so a caller must not use it then.
bool ToNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Plot picks columns by position (1 hours, 2 level, 8 region) and skips one header line, so a new
// column belongs at the end.
bool WriteCsv(const std::string& path, const std::vector<autoplay::Row>& rows) {
    std::ofstream out(path);
    if (!out) return false;
    out << "hours,level,silver,battle_value,party,won,lost,region\n";
    for (const auto& row : rows) {
        char hours[32];
        // Four decimals of an hour are steps of 0.36 seconds, fine enough to keep close rows apart
        // in the plot.
        std::snprintf(hours, sizeof hours, "%.4f", row.hours);
        out << hours << ',' << row.level << ',' << row.silver << ',' << row.battleValue << ',' << row.partySize << ','
            << row.won << ',' << row.lost << ',' << row.region << '\n';
    }
    return static_cast<bool>(out);
}

// Draws the level column of the CSV against its hours with gnuplot (the script goes in on its
// standard input); false when it did not run.
bool Plot(const std::string& csv, const std::string& png, int seed) {
    // popen starts a shell, so a missing gnuplot normally shows up as a non-zero status from
    // pclose and not as a null stream here.
    FILE* gnuplot = ::popen("gnuplot", "w");
    if (!gnuplot) return false;
    // Paths stand between single quotes in the script, which is why main passes them through
    // SafePath first. The empty name in the second curve means the same CSV again, and the region
    // is multiplied by 10 to be readable on the level axis: region 7 is drawn at 70.
    const std::string script = "set terminal pngcairo size 1000,600\n"
                               "set output '" + png + "'\n"
                               "set datafile separator ','\n"
                               "set key left top\nset yrange [0:*]\nset offsets 0,0,1,0\n"
                               "set title 'autoplay seed " + std::to_string(seed) + "'\n"
                               "set xlabel 'play time (hours)'\nset ylabel 'hero level'\nset grid\n"
                               "plot '" + csv + "' using 1:2 skip 1 with steps lw 2 title 'level', "
                               "'' using 1:($8*10) skip 1 with steps lw 1 dt 2 title 'region x 10'\n";
    const bool written = std::fputs(script.c_str(), gnuplot) >= 0;
    // pclose comes first in the condition so that the stream is closed and the process waited for
    // even when the write failed.
    return ::pclose(gnuplot) == 0 && written;
}

// A single quote would end the quoted file name inside the gnuplot script.
bool SafePath(const std::string& path) { return path.find('\'') == std::string::npos; }

// Minutes to one decimal, as every stall is printed and judged.
double TenthsOfMinutes(double seconds) { return std::round(seconds / 6.0) / 10.0; }

// The hours marks at which the wealth is noted for the table.
const std::vector<double> kWealthHours = {1.0, 10.0, 40.0};

// One seed's climb, as the table shows it; it travels from a worker process as "key value" lines.
struct Summary {
    int seed = 0;
    // Keys must be free of spaces, since FromText reads them as one word. A negative value stands
    // for "never happened", and Cell prints it as a dash.
    std::map<std::string, double> figures;
    std::map<std::string, int> uses;
    // The offers reached that the income by then did not pay, one line each.
    std::vector<std::string> unaffordable;

    // Writes one record per line, led by its kind; FromText is the exact counterpart, so the two
    // change together.
    std::string Text() const {
        std::ostringstream out;
        // The default of six digits would turn 1234567 silver into 1.23457e+06 and lose the last
        // digits on the way to the parent.
        out.precision(10);
        out << "seed " << seed << "\n";
        for (const auto& [key, value] : figures) out << "figure " << key << " " << value << "\n";
        // The count goes before the name so that the name can run to the end of the line, spaces
        // included.
        for (const auto& [key, value] : uses) out << "use " << value << " " << key << "\n";
        for (const std::string& line : unaffordable) out << "unaffordable " << line << "\n";
        return out.str();
    }

    static Summary FromText(const std::string& text) {
        Summary summary;
        std::istringstream in(text);
        std::string kind;
        while (in >> kind) {
            if (kind == "seed") {
                in >> summary.seed;
            } else if (kind == "figure") {
                std::string key;
                double value = 0;
                in >> key >> value;
                summary.figures[key] = value;
            } else if (kind == "use") {
                int value = 0;
                std::string key;
                in >> value;
                // std::ws eats the blank left after the count; without it the name would start
                // with a space.
                std::getline(in >> std::ws, key);
                summary.uses[key] = value;
            } else if (kind == "unaffordable") {
                std::string line;
                std::getline(in >> std::ws, line);
                summary.unaffordable.push_back(line);
            }
        }
        return summary;
    }
};

// Hours to `level`, or -1 when the climb never got there.
double HoursTo(const autoplay::AutoPlayer& player, int level) {
    const double at = player.LevelReachedAt(level);
    // 5400 seconds give 1.5 hours.
    return at < 0 ? -1.0 : at / 3600.0;
}

// The dungeons of the world (sub-areas included).
std::vector<int> AllDungeons() { return autoplay::OpenAreas(std::numeric_limits<int>::max(), AreaType::副本); }

// Condenses a finished climb into named figures. PrintTable looks the figures up by these same
// names, so a key renamed here turns its column into dashes without any error.
Summary Summarize(const autoplay::AutoPlayer& player, int seed) {
    Summary summary;
    summary.seed = seed;
    auto& f = summary.figures;
    f["first_art_min"] = player.FirstWuxueSeconds() < 0 ? -1 : player.FirstWuxueSeconds() / 60.0;
    f["level10_h"] = HoursTo(player, 10);
    f["level45_h"] = HoursTo(player, 45);
    f["level100_h"] = HoursTo(player, 100);
    f["cap_h"] = HoursTo(player, Param::MaxLevel);
    f["stall10_min"] = TenthsOfMinutes(player.LongestStallWithin(10 * 3600.0));
    f["level"] = player.Level();
    f["region"] = player.Region();
    f["hours"] = player.Seconds() / 3600.0;
    int entered = 0, total = 0;
    for (int areaId : AllDungeons()) {
        ++total;
        // Only the presence of the area matters here, so a dungeon run many times still counts
        // once.
        if (player.DungeonRuns().count(areaId)) ++entered;
    }
    f["dungeons_entered"] = entered;
    f["dungeons"] = total;
    // The chance each late region's gate gave the lineup that first arrived there (its probe runs),
    // and the share of all runs won in the region.
    const JianghuManager& world = JianghuManager::Instance();
    for (const auto& [region, odds] : player.GateOdds()) f["region" + std::to_string(region) + "_gate_win_pct"] = odds;
    // Regions are numbered from 1 while JianghuList is indexed from 0, so region 7 reads entry 6.
    // The starting region comes from a default Config, which agrees with the player's because
    // ConfigFor leaves that field alone.
    for (int region = autoplay::AutoPlayer::Config{}.firstProbedRegion; region <= static_cast<int>(world.JianghuList().size()); ++region) {
        int runs = 0, wins = 0;
        for (int areaId : world.JianghuToAreaList(world.JianghuList()[static_cast<std::size_t>(region - 1)])) {
            auto it = player.DungeonOutcomes().find(areaId);
            // Areas without recorded outcomes, such as dungeons never run, add nothing to either
            // count.
            if (it == player.DungeonOutcomes().end()) continue;
            runs += static_cast<int>(it->second.size());
            wins += static_cast<int>(std::count(it->second.begin(), it->second.end(), true));
        }
        // A region without runs gets neither key, which also avoids dividing by zero. With 3 wins
        // in 4 runs the share is 75.
        if (runs > 0) {
            f["region" + std::to_string(region) + "_win_pct"] = 100.0 * wins / runs;
            f["region" + std::to_string(region) + "_runs"] = runs;
        }
    }
    for (const auto& wealth : player.WealthNotes()) {
        // The mark is cut to a whole number, so 10.0 gives "silver_10h", and PrintTable builds its
        // keys the same way. Marks of 1.0 and 1.5 would collide on "1h", so kWealthHours should
        // hold whole hours.
        const std::string at = std::to_string(static_cast<int>(wealth.hours)) + "h";
        f["silver_" + at] = static_cast<double>(wealth.silver);
        f["reputation_" + at] = static_cast<double>(wealth.reputation);
        f["ingots_" + at] = static_cast<double>(wealth.ingots);
    }
    // Ingots at work: the level at which the hero's second talent slot was filled, and the gems its
    // lineup wore on first fighting in region 6.
    f["talent2_level"] = player.SecondTalentLevel() > 0 ? player.SecondTalentLevel() : -1;
    f["gems_region6"] = player.GemsOnEntering(6);
    const autoplay::Affordability afford = autoplay::JudgeOffers(autoplay::PricedOffers(), autoplay::EarnedBy(player));
    f["offers_judged"] = afford.judged;
    // With 120 offers judged and 7 out of reach this is 113; offers the climb never got to are in
    // neither number.
    f["offers_affordable"] = afford.judged - static_cast<int>(afford.unaffordable.size());
    for (const auto& [offer, earned] : afford.unaffordable) {
        // Indexed by the numeric value of PriceType, so the order of the names has to follow the
        // order of that enum.
        static const char* const kCurrency[] = {"银两", "元宝", "声望", "物品"};
        summary.unaffordable.push_back(offer.where + " " + offer.what + " " + std::to_string(offer.price) + " " +
                                       kCurrency[static_cast<int>(offer.currency)] + " at level " +
                                       std::to_string(offer.level) + ", earned " + std::to_string(earned));
    }
    summary.uses = player.Uses();
    return summary;
}

// Shared by the single play and the worker processes, so that a seed is set up alike in both;
// fields not set here keep the defaults of Config.
autoplay::AutoPlayer::Config ConfigFor(int seed, const std::string& data, double menuSeconds) {
    autoplay::AutoPlayer::Config config;
    config.seed = static_cast<std::uint64_t>(seed);
    config.dataFolder = data;
    config.menuActionSeconds = menuSeconds;
    return config;
}

// Plays one seed in its own temporary data folder and answers its summary.
Summary PlaySeed(int seed, double hours, double menuSeconds) {
    // Declared before the player, so it is destroyed after it and the folder object outlives the
    // player that was given its path.
    autoplay::TempFolder folder("autoplay");
    autoplay::AutoPlayer player(ConfigFor(seed, folder.Path().string(), menuSeconds));
    // Given before the first turn, so that no mark can go by before the player knows of it.
    player.NoteWealthAt(kWealthHours);
    while (player.Seconds() < hours * 3600.0) player.Turn();
    return Summarize(player, seed);
}

// Formats one figure for the table, with a dash for a key that is absent or negative. `format`
// must take exactly one double; a doubled percent sign in it prints the unit, so 62.5 with
// "%.1f%%" becomes "62.5%".
std::string Cell(const Summary& s, const std::string& key, const char* format = "%.2f") {
    auto it = s.figures.find(key);
    if (it == s.figures.end() || it->second < 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, it->second);
    return text;
}

// The header and the rows use the same widths in the same order, so a column is added to both. Row
// values are passed as text, which lets a dash stand where a number is missing.
void PrintTable(const std::vector<Summary>& summaries) {
    std::printf("%-5s %8s %8s %8s %8s %8s %9s %5s %7s %9s %9s %9s %10s %10s %10s %7s %9s\n", "seed", "art_min",
                "lv10_h", "lv45_h", "lv100_h", "cap_h", "stall_min", "level", "entered", "r7_chance", "r8_chance",
                "r9_chance", "silver40h", "reput40h", "talent2_lv", "gems_r6", "afford");
    for (const Summary& s : summaries) {
        const std::string entered = Cell(s, "dungeons_entered", "%.0f") + "/" + Cell(s, "dungeons", "%.0f");
        const std::string afford = Cell(s, "offers_affordable", "%.0f") + "/" + Cell(s, "offers_judged", "%.0f");
        std::printf("%-5d %8s %8s %8s %8s %8s %9s %5s %7s %9s %9s %9s %10s %10s %10s %7s %9s\n", s.seed,
                    Cell(s, "first_art_min", "%.1f").c_str(), Cell(s, "level10_h").c_str(), Cell(s, "level45_h").c_str(),
                    Cell(s, "level100_h").c_str(), Cell(s, "cap_h").c_str(), Cell(s, "stall10_min", "%.1f").c_str(),
                    Cell(s, "level", "%.0f").c_str(), entered.c_str(), Cell(s, "region7_gate_win_pct", "%.0f%%").c_str(),
                    Cell(s, "region8_gate_win_pct", "%.0f%%").c_str(), Cell(s, "region9_gate_win_pct", "%.0f%%").c_str(),
                    Cell(s, "silver_40h", "%.0f").c_str(), Cell(s, "reputation_40h", "%.0f").c_str(),
                    Cell(s, "talent2_level", "%.0f").c_str(), Cell(s, "gems_region6", "%.0f").c_str(), afford.c_str());
    }
    // The offers some seed reached without the income to pay them.
    bool allPaid = true;
    // Climbs that got to different levels judged different numbers of offers; the largest is the
    // one reported.
    int offers = 0;
    for (const Summary& s : summaries) {
        auto judged = s.figures.find("offers_judged");
        if (judged != s.figures.end()) offers = std::max(offers, static_cast<int>(judged->second));
        for (const std::string& line : s.unaffordable) {
            if (allPaid) std::printf("\n");
            allPaid = false;
            std::printf("unaffordable, seed %d: %s\n", s.seed, line.c_str());
        }
    }
    if (allPaid) std::printf("\naffordable: all %d offers\n", offers);
    // Systems used: the count of each operation per seed, and the currencies at the hour marks.
    std::set<std::string> operations;
    // Gathers the names over all seeds first, because a seed has no entry for an operation it did
    // not record. The set also fixes an alphabetical order of rows.
    for (const Summary& s : summaries)
        for (const auto& [name, count] : s.uses) operations.insert(name);
    std::printf("\nsystems used (count per seed)\n%-16s", "operation");
    for (const Summary& s : summaries) std::printf(" %8d", s.seed);
    std::printf("\n");
    for (const std::string& name : operations) {
        std::printf("%-16s", name.c_str());
        for (const Summary& s : summaries) {
            auto it = s.uses.find(name);
            // A missing operation prints as 0 to keep the columns under their seeds.
            std::printf(" %8d", it == s.uses.end() ? 0 : it->second);
        }
        std::printf("\n");
    }
    // These words and the hour marks rebuild the keys written by Summarize. A mark missing from a
    // seed's figures, for instance after a play shorter than 40 hours, shows a dash.
    for (const char* currency : {"silver", "reputation", "ingots"}) {
        for (double hours : kWealthHours) {
            const std::string key = std::string(currency) + "_" + std::to_string(static_cast<int>(hours)) + "h";
            std::printf("%-16s", key.c_str());
            for (const Summary& s : summaries) std::printf(" %8s", Cell(s, key, "%.0f").c_str());
            std::printf("\n");
        }
    }
}

// Plays seeds 1 to `count`, each in a worker process of its own (the game's state is one per
// process), as many at once as the machine has cores; false when a worker failed.
bool PlaySeeds(int count, double hours, double menuSeconds, std::vector<Summary>& out) {
    struct Worker {
        pid_t pid = -1;
        int pipe = -1;
        int seed = 0;
    };
    // hardware_concurrency may answer 0 when the count is unknown; without the lower bound no
    // worker would ever start.
    const int parallel = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Worker> running;
    bool ok = true;
    int next = 1;
    // Reads the pipe to its end before waiting for the process. The other way round could hang: a
    // worker whose text fills the pipe blocks in write and cannot exit until someone reads.
    auto collect = [&](Worker& worker) {
        std::string text;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(worker.pipe, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
        ::close(worker.pipe);
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        // A worker ended by a signal, one with a non-zero exit code and one that sent nothing all
        // count as failed. Whatever text did arrive is dropped, and the remaining seeds still
        // play.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
            std::cerr << "autoplay: seed " << worker.seed << " failed\n";
            ok = false;
            return;
        }
        out.push_back(Summary::FromText(text));
    };
    // Empties the buffer before forking, so that no child starts with a copy of text the parent
    // has yet to print.
    std::fflush(stdout);
    // With 5 seeds and 2 slots, seeds 1 and 2 start, seed 1 is collected, seed 3 takes its place,
    // and so on. A slot is freed only by collecting the oldest worker, so seed 2 holds its slot
    // until seed 1 is done, even if it ends sooner.
    while (next <= count || !running.empty()) {
        while (next <= count && static_cast<int>(running.size()) < parallel) {
            int fds[2];
            if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
            // The child starts with a copy of the tables main has already loaded, so they are read
            // only once for all seeds.
            const pid_t pid = ::fork();
            if (pid < 0) throw std::runtime_error("cannot start a worker");
            // The child must not leave this block by returning: it would carry on in the parent's
            // code with copies of its workers and its temporary folder. _exit ends it without
            // running destructors or exit handlers. The folder PlaySeed makes is a local there and
            // is already destroyed when the text is sent.
            if (pid == 0) {
                ::close(fds[0]);
                int rc = 0;
                try {
                    const std::string text = PlaySeed(next, hours, menuSeconds).Text();
                    std::size_t done = 0;
                    // write may take only part of the text, so `done` moves on by what was
                    // accepted: 10000 bytes taken as 4096 and 5904 need two rounds.
                    while (done < text.size()) {
                        const ssize_t put = ::write(fds[1], text.data() + done, text.size() - done);
                        if (put <= 0) { rc = 1; break; }
                        done += static_cast<std::size_t>(put);
                    }
                } catch (const std::exception& e) {
                    // Errors go to stderr, as the pipe carries only the summary; the exit code
                    // tells the parent to discard this seed.
                    std::cerr << "autoplay: seed " << next << ": " << e.what() << "\n";
                    rc = 1;
                }
                ::close(fds[1]);
                ::_exit(rc);
            }
            ::close(fds[1]);
            // The parent has closed its write end by now. Left open, it would keep the read in
            // collect from ever seeing the end, and later children would inherit it as well.
            running.push_back(Worker{pid, fds[0], next});
            ++next;
        }
        // The oldest worker is read to its end; the others keep playing meanwhile.
        collect(running.front());
        // Taking from the front keeps the list in starting order, so the front is the oldest
        // worker on the next round too.
        running.erase(running.begin());
    }
    std::sort(out.begin(), out.end(), [](const Summary& a, const Summary& b) { return a.seed < b.seed; });
    return ok;
}
}  // namespace

// Checks the arguments and folders before anything is loaded or written, then plays either one
// seed or a whole set. The exit code is 2 for refused arguments, 1 when a play, a worker or an
// output file failed, and 0 otherwise.
int main(int argc, char** argv) {
    double hours = 1.0;
    double seedNumber = 1;
    std::string data;
    std::string tables = std::string(JH_RESOURCES_DIR) + "/Datas/Csv";
    std::string csv;
    std::string plot;
    bool runs = false;
    double seedCount = 0;
    double menuSeconds = 8.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // For numeric options the index moves past the value only once it has been accepted. A bad
        // number, an option lacking its value and an unknown word therefore all fall through to
        // the usage text.
        if (arg == "--hours" && hasValue && ToNumber(argv[i + 1], hours) && hours >= 0) ++i;
        else if (arg == "--seed" && hasValue && ToNumber(argv[i + 1], seedNumber) && seedNumber >= 0) ++i;
        else if (arg == "--data" && hasValue) data = argv[++i];
        else if (arg == "--tables" && hasValue) tables = argv[++i];
        else if (arg == "--csv" && hasValue) csv = argv[++i];
        else if (arg == "--plot" && hasValue) plot = argv[++i];
        else if (arg == "--seeds" && hasValue && ToNumber(argv[i + 1], seedCount) && seedCount >= 1) ++i;
        else if (arg == "--menu-seconds" && hasValue && ToNumber(argv[i + 1], menuSeconds) && menuSeconds >= 0) ++i;
        else if (arg == "--runs") runs = true;
        else {
            Usage();
            return 2;
        }
    }
    // The CSV path is checked as well because the script reads that file, and the data folder
    // because the CSV lands there when --csv is not given.
    if (!plot.empty() && (!SafePath(plot) || !SafePath(csv) || !SafePath(data))) {
        std::cerr << "autoplay: a path for the plot may not contain a quote\n";
        return 2;
    }
    if (seedCount >= 1 && (!data.empty() || !csv.empty() || !plot.empty() || runs)) {
        std::cerr << "autoplay: --seeds plays each seed in a folder of its own and prints the table only\n";
        return 2;
    }
    // Only a folder named by the user is checked; an empty name is replaced below by a temporary
    // one.
    if (!data.empty()) {
        if (const std::string refused = autoplay::RefusedDataFolder(data, tables); !refused.empty()) {
            std::cerr << "autoplay: " << refused << "\n";
            return 2;
        }
    }
    // A fraction is dropped, so --seed 2.7 plays seed 2.
    const int seed = static_cast<int>(seedNumber);
    int rc = 0;
    try {
        // Lives to the end of the try block and is declared before the player, so the folder
        // object is still there while the player and the CSV use its path.
        std::optional<autoplay::TempFolder> temporary;
        if (data.empty()) {
            temporary.emplace("autoplay");
            data = temporary->Path().string();
        }
        // An empty sink discards the log messages it is handed. It is set before the tables load,
        // so that loading is covered too.
        engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
        // The folder has to be chosen before LoadTables reads from it.
        battle_sim::UseTableFolder(tables);
        autoplay::LoadTables();
        if (seedCount >= 1) {
            std::vector<Summary> summaries;
            // The table is printed even when a worker failed, with the seeds that succeeded; the
            // failure shows in the exit code.
            const bool ok = PlaySeeds(static_cast<int>(seedCount), hours, menuSeconds, summaries);
            PrintTable(summaries);
            return ok ? 0 : 1;
        }
        // Started after the tables are loaded, so the reported time covers the play and not the
        // loading.
        const auto started = std::chrono::steady_clock::now();
        autoplay::AutoPlayer::Config config = ConfigFor(seed, data, menuSeconds);
        // The callback has to be in the config before the player is built from it.
        if (runs)
            config.onRun = [](const autoplay::Run& run) {
                std::printf("%.3f h area %d level %d %s steps %d %.0f s exp %d silver %d\n", run.hours, run.areaId,
                            run.level, run.won ? "won" : "lost", run.stepsWon, run.seconds, run.experience, run.silver);
            };
        autoplay::AutoPlayer player(config);
        while (player.Seconds() < hours * 3600.0) player.Turn();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double firstArt = player.FirstWuxueSeconds();
        // Minutes are cut, not rounded: 659 seconds print as "10 min". The temporary string behind
        // c_str lives until the printf call is over.
        std::printf("seed %d: %zu rows, first art at %s, longest stall from %.2f h, played in %.1f s\n", seed,
                    player.Rows().size(),
                    firstArt < 0 ? "never" : (std::to_string(static_cast<int>(firstArt / 60)) + " min").c_str(),
                    player.LongestStallStart() / 3600.0, wall);
        if (!csv.empty() || !plot.empty()) {
            std::string csvPath = csv;
            // A plot without --csv still needs a file for gnuplot to read, so one is written into
            // the data folder.
            if (csvPath.empty()) csvPath = (std::filesystem::path(data) / "autoplay.csv").string();
            // The plot is tried only after the CSV was written, as it is drawn from that file.
            // Either failure sets the exit code, yet the closing line is still printed.
            if (!WriteCsv(csvPath, player.Rows())) {
                std::cerr << "autoplay: cannot write " << csvPath << "\n";
                rc = 1;
            } else if (!plot.empty() && !Plot(csvPath, plot, seed)) {
                std::cerr << "autoplay: gnuplot could not draw " << plot << "\n";
                rc = 1;
            }
        }
        std::printf("level %d at %.1f h, region %d of %zu, longest stall %.1f min\n", player.Level(),
                    player.Seconds() / 3600.0, player.Region(), JianghuManager::Instance().JianghuList().size(),
                    TenthsOfMinutes(player.LongestStallSeconds()));
    } catch (const std::exception& e) {
        // Also reached when PlaySeeds cannot make a pipe or start a worker.
        std::cerr << "autoplay: " << e.what() << "\n";
        rc = 1;
    }
    return rc;
}
