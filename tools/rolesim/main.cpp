// rolesim: prints a new player's and an enemy's attributes and battle value from the game's data.
//
//   rolesim [--seed N] <Resources folder> [roleId [occurrence]]
//
// Without a roleId only the new player is shown. With one, the enemy is the occurrence-th entry
// (from 1, default 1) of the "Area" table that uses that role template, in reading order. Enemy
// aptitudes are drawn at random for each computation; --seed fixes the draws.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "engine/Resources.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TableCheck.h"

namespace {

// One match of the search, with the place it was found in as text for the heading.
struct Found {
    EnemyDataPtr enemy;
    std::string where;
};

// Returns the exit code, so main can print the text and leave in one statement.
int Usage() {
    std::cerr << "usage: rolesim [--seed N] <Resources folder> [roleId [occurrence]]\n";
    return 2;
}

// Uses the parser of the table cells and turns its exception into an empty result, which main
// answers with the usage text.
std::optional<int> ToNumber(const std::string& text) {
    try {
        return TableCell::ToInt(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PrintAttr(const RoleAttr& a) {
    std::cout << "  liliang " << a.liliang << "  tipo " << a.tipo << "  neigong " << a.neigong << "  zhenqi "
              << a.zhenqi << "  shenfa " << a.shenfa << "  qinggong " << a.qinggong << "\n"
              << "  hp " << a.hp << "  mp " << a.mp << "  wgAtk " << a.wgAtk << "  ngAtk " << a.ngAtk << "  wgDef "
              << a.wgDef << "  ngDef " << a.ngDef << "\n"
              << "  hit " << a.hit << "  dodge " << a.dodge << "  critical " << a.critical << "  action " << a.action
              << "  cirticalDef " << a.cirticalDef << "  duDef " << a.duDef << "\n";
}

void PrintPassives(const PassiveMap& passives) {
    if (passives.empty()) {
        std::cout << "  passives: none\n";
        return;
    }
    std::cout << "  passives:";
    // The number in brackets is the enum value of the passive's type, next to its name.
    for (const Passive& p : passives)
        std::cout << " " << PassiveTypeName(p.PassiveType) << "(" << static_cast<int>(p.PassiveType) << ")=" << p.Value;
    std::cout << "\n";
}

// Every enemy entry of the area table that uses `roleId`, in reading order.
std::vector<Found> FindEnemies(int roleId) {
    std::vector<Found> found;
    // Null entries are skipped, so empty cells don't count as occurrences.
    auto take = [&](const EnemyDataPtr& enemy, const std::string& where) {
        if (enemy && enemy->RoleId == roleId) found.push_back({enemy, where});
    };
    // The order of visits here is what the occurrence argument counts, so changing it would make
    // the same command show another enemy. Within a dungeon the ordinary enemies come before the
    // boss step.
    for (const auto& [areaId, area] : JianghuManager::Instance().AreaDatas()) {
        const std::string name = "area " + std::to_string(areaId) + " " + area->areaName;
        if (const auto* dungeon = dynamic_cast<const DungeonData*>(area.get())) {
            for (const auto& enemy : dungeon->EnemyDatas) take(enemy, name + ", ordinary enemies");
            // A dungeon may have no boss step.
            if (dungeon->Boss)
                for (const auto& enemy : dungeon->Boss->EnemyDatas) take(enemy, name + ", boss step");
        } else if (const auto* challenge = dynamic_cast<const ChallengeData*>(area.get())) {
            // Each wave has nine cells, 0 to 8. Waves are counted from 0 here but named from 1, so
            // index 0 reads "wave 1".
            for (std::size_t wave = 0; wave < challenge->EnemiesDatas.size(); ++wave)
                for (int cell = 0; cell < 9; ++cell)
                    take(challenge->EnemiesDatas[wave].At(cell), name + ", wave " + std::to_string(wave + 1));
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::uint64_t> seed;
    // --seed is recognised only in front of the folder.
    if (args.size() >= 2 && args[0] == "--seed") {
        const auto value = ToNumber(args[1]);
        if (!value || *value < 0) return Usage();
        seed = static_cast<std::uint64_t>(*value);
        // With the option removed, the folder is at index 0 with or without a seed: "--seed 7 Res
        // 12 2" leaves "Res 12 2", role 12 and its second entry.
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 3) return Usage();
    const std::string folder = args[0];
    std::optional<int> roleId;
    int occurrence = 1;
    // Assigns and tests at once. The test is for presence, so a role id of 0 still counts as
    // given.
    if (args.size() >= 2 && !(roleId = ToNumber(args[1]))) return Usage();
    if (args.size() == 3) {
        const auto value = ToNumber(args[2]);
        if (!value || *value < 1) return Usage();
        occurrence = *value;
    }

    HoloUtils::SetTextLoader([folder](const std::string& path) { return engine::Resources::LoadTextBelow(folder, path); });
    // Installed before anything is computed, so the aptitude draws below repeat from run to run.
    // Without --seed the random source is left as it is.
    if (seed) HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(*seed));
    ColorManager::Instance().Init();
    auto& registry = TableRegistry::Instance();
    RegisterModelTables(registry);
    const TableReport report = registry.LoadAll();
    // Figures worked out from faulty tables would mislead, so the faults are printed instead and
    // the program stops.
    if (!report.Ok()) {
        std::cerr << report.ToString();
        return 1;
    }

    const auto& roles = RoleManager::Instance();
    auto player = roles.CreatePlayer("新角色", Gender::男, 0);
    std::cout << "new player (level 1, no talent, no equipment)\n";
    PrintAttr(roles.RoleToAllRoleAttr(*player));
    std::cout << "  battle value " << roles.BattleValue(*player) << "\n";
    if (!roleId) return 0;

    const auto found = FindEnemies(*roleId);
    // Covers a role without entries as well. As occurrence is at least 1, passing this test makes
    // the index below valid: with 3 entries, 3 picks index 2 and 4 ends here.
    if (found.size() < static_cast<std::size_t>(occurrence)) {
        std::cerr << "role " << *roleId << " has " << found.size() << " enemy entries in the area table\n";
        return 1;
    }
    const Found& pick = found[static_cast<std::size_t>(occurrence - 1)];
    const EnemyData& enemy = *pick.enemy;
    const RoleData& t = roles.GetRoleData(enemy.RoleId);
    std::cout << "\nenemy " << t.RoleName << " (role " << enemy.RoleId << ", " << pick.where << ", entry "
              << occurrence << " of " << found.size() << ")\n"
              << "  level " << enemy.Level << "  experience " << enemy.Experience << "  jinqian " << enemy.Jinqian
              << "  defaultHp " << enemy.DefaultHp << "  aptitude range " << t.Zizhi.x << ".." << t.Zizhi.y << "\n";
    // Drawn once and used for everything below. A second call would draw again, and the printed
    // aptitudes would no longer belong to the printed attributes.
    const RoleZiZhi z = roles.GetRoleZiZhi(enemy);
    std::cout << "  drawn aptitudes " << z.Liliang << " " << z.Tipo << " " << z.Neigong << " " << z.Zhenqi << " "
              << z.Shenfa << " " << z.Qinggong << "\n";
    const PassiveMap passives = roles.GetEnemyPassives(enemy);
    // The base attributes come from the enemy and its drawn aptitudes first; the passives are then
    // applied on top.
    const RoleAttr attr = RoleManager::WithPassivesRoleAttr(RoleManager::EnemyDataToBaseAttr(enemy, z), z, passives);
    PrintAttr(attr);
    PrintPassives(passives);
    // Takes the attributes and passives already computed rather than the enemy, so the value
    // matches the numbers printed above it.
    std::cout << "  battle value " << RoleManager::BattleValue(attr, passives, false) << " (with these aptitudes)\n";
    return 0;
}
