// autoplay: plays the game headless from a new hero with one greedy policy and reports the climb.
//   autoplay [--hours H] [--seed N] [--data DIR] [--tables DIR] [--csv FILE] [--plot FILE.png]  [--runs]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "battle/BattleSave.h"
#include "battle/BattleSimulation.h"
#include "engine/Log.h"
#include "model/JianghuManager.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {
void Usage() {
    std::cerr << "usage: autoplay [--hours H] [--seed N] [--data DIR] [--tables DIR] [--csv FILE] [--plot FILE.png] [--runs]\n"
                 "  --hours H      play time to play, in hours (default 1)\n"
                 "  --seed N       the random seed (default 1)\n"
                 "  --data DIR     the data folder the save goes to (default: a new temporary folder)\n"
                 "  --tables DIR   the tables folder (default: the game's Resources/Datas/Csv)\n"
                 "  --csv FILE     one row per level-up and per region entered\n"
                 "  --plot FILE    draws level against hours into a PNG (needs gnuplot)\n"
                 "  --runs         prints one line per dungeon run (hours, area, level, outcome, seconds, gains)\n";
}

bool ToNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool WriteCsv(const std::string& path, const std::vector<autoplay::Row>& rows) {
    std::ofstream out(path);
    if (!out) return false;
    out << "hours,level,silver,battle_value,party,won,lost,region\n";
    for (const auto& row : rows) {
        char hours[32];
        std::snprintf(hours, sizeof hours, "%.4f", row.hours);
        out << hours << ',' << row.level << ',' << row.silver << ',' << row.battleValue << ',' << row.partySize << ','
            << row.won << ',' << row.lost << ',' << row.region << '\n';
    }
    return static_cast<bool>(out);
}

// Draws the level column of the CSV against its hours with gnuplot (the script goes in on its
// standard input); false when it did not run.
bool Plot(const std::string& csv, const std::string& png, int seed) {
    FILE* gnuplot = ::popen("gnuplot", "w");
    if (!gnuplot) return false;
    const std::string script = "set terminal pngcairo size 1000,600\n"
                               "set output '" + png + "'\n"
                               "set datafile separator ','\n"
                               "set key left top\nset yrange [0:*]\nset offsets 0,0,1,0\n"
                               "set title 'autoplay seed " + std::to_string(seed) + "'\n"
                               "set xlabel 'play time (hours)'\nset ylabel 'hero level'\nset grid\n"
                               "plot '" + csv + "' using 1:2 skip 1 with steps lw 2 title 'level', "
                               "'' using 1:($8*10) skip 1 with steps lw 1 dt 2 title 'region x 10'\n";
    const bool written = std::fputs(script.c_str(), gnuplot) >= 0;
    return ::pclose(gnuplot) == 0 && written;
}

bool SafePath(const std::string& path) { return path.find('\'') == std::string::npos; }
}  // namespace

int main(int argc, char** argv) {
    double hours = 1.0;
    double seedNumber = 1;
    std::string data;
    std::string tables = std::string(JH_RESOURCES_DIR) + "/Datas/Csv";
    std::string csv;
    std::string plot;
    bool runs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--hours" && hasValue && ToNumber(argv[i + 1], hours) && hours >= 0) ++i;
        else if (arg == "--seed" && hasValue && ToNumber(argv[i + 1], seedNumber) && seedNumber >= 0) ++i;
        else if (arg == "--data" && hasValue) data = argv[++i];
        else if (arg == "--tables" && hasValue) tables = argv[++i];
        else if (arg == "--csv" && hasValue) csv = argv[++i];
        else if (arg == "--plot" && hasValue) plot = argv[++i];
        else if (arg == "--runs") runs = true;
        else {
            Usage();
            return 2;
        }
    }
    if (!plot.empty() && (!SafePath(plot) || !SafePath(csv) || !SafePath(data))) {
        std::cerr << "autoplay: a path for the plot may not contain a quote\n";
        return 2;
    }
    const int seed = static_cast<int>(seedNumber);
    int rc = 0;
    try {
        std::optional<autoplay::TempFolder> temporary;
        if (data.empty()) {
            temporary.emplace("autoplay");
            data = temporary->Path().string();
        }
        engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
        battle_sim::UseTableFolder(tables);
        autoplay::LoadTables();
        const auto started = std::chrono::steady_clock::now();
        autoplay::AutoPlayer::Config config{static_cast<std::uint64_t>(seed), data, {}};
        if (runs)
            config.onRun = [](const autoplay::Run& run) {
                std::printf("%.3f h area %d level %d %s steps %d %.0f s exp %d silver %d\n", run.hours, run.areaId,
                            run.level, run.won ? "won" : "lost", run.stepsWon, run.seconds, run.experience, run.silver);
            };
        autoplay::AutoPlayer player(config);
        while (player.Seconds() < hours * 3600.0) player.Turn();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double firstArt = player.FirstArtSeconds();
        std::printf("seed %d: %zu rows, first art at %s, longest stall from %.2f h, played in %.1f s\n", seed,
                    player.Rows().size(),
                    firstArt < 0 ? "never" : (std::to_string(static_cast<int>(firstArt / 60)) + " min").c_str(),
                    player.LongestStallStart() / 3600.0, wall);
        if (!csv.empty() || !plot.empty()) {
            std::string csvPath = csv;
            if (csvPath.empty()) csvPath = (std::filesystem::path(data) / "autoplay.csv").string();
            if (!WriteCsv(csvPath, player.Rows())) {
                std::cerr << "autoplay: cannot write " << csvPath << "\n";
                rc = 1;
            } else if (!plot.empty() && !Plot(csvPath, plot, seed)) {
                std::cerr << "autoplay: gnuplot could not draw " << plot << "\n";
                rc = 1;
            }
        }
        std::printf("level %d at %.1f h, region %d of %zu, longest stall %d min\n", player.Level(),
                    player.Seconds() / 3600.0, player.Region(), JianghuManager::Instance().JianghuList().size(),
                    static_cast<int>(std::lround(player.LongestStallSeconds() / 60.0)));
    } catch (const std::exception& e) {
        std::cerr << "autoplay: " << e.what() << "\n";
        rc = 1;
    }
    return rc;
}
