#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/HeadlessBattleView.h"
#include "core/Level.h"
#include "model/JianghuData.h"
#include "model/Records.h"

// Runs battles headless on the loaded tables and the current save: the engine driven as the idle
// battle screen drives it, with a round cap of its own against battles that never end.
namespace battle_sim {

struct Options {
    int areaId = 0;
    // Won steps (dungeon) or waves (challenge) after which to stop; 0 runs a dungeon once through
    // its boss step and a challenge to its end.
    int steps = 0;
    // Rounds one step may last before the run gives up on it.
    int roundCap = 200;
};

struct Result {
    int rounds = 0;
    int actions = 0;
    int commands = 0;
    int stepsWon = 0;
    bool lost = false;
    bool roundCapHit = false;
    // Gains: the currencies, the hero's experience and the items as the bag changed.
    int experience = 0;
    int jinqian = 0;
    int shengwang = 0;
    int yuanbao = 0;
    std::vector<std::pair<int, int>> items;
};

// Points the table loader at a folder of "<name>.csv" tables.
void UseTableFolder(const std::string& folder);
// Loads every table the battle reads, in start-up order; throws TableLoadError on a fault.
void LoadTables();

// The region a player of this level has reached: the last one of the world list whose entry level
// the level meets (the first when none does).
const JianghuData& RegionAtLevel(int level);
// The equipment grade a player of this level can own: that of the region before RegionAtLevel
// (its shops and loot), the first region's own grade at the start.
Level GearGradeAtLevel(int level);
// The lineup size a player of this level has recruited: 3 in the first region, one more per region
// reached after it, 9 at most.
int PartySizeAtLevel(int level);

// A new save whose lineup holds `count` roles (the hero, then disciples) of the given level: every
// primary at level + 5, the first attack arts of the catalogue in the move slots and, from the second
// member on, the first plain healing art in a healer slot. Cells are filled 4, 1, 7, 3, 5, 0, 2, 6, 8.
// With `gear`, each member wears one unstrengthened piece per slot of GearGradeAtLevel: the weapon of
// the attack arts' kind, every piece the lowest catalogue ID of its kind without an art raise, its
// fixed passives at the middle of their ranges. Throws GameError when the catalogue lacks a piece.
std::shared_ptr<Save> GenerateParty(int count, int level, bool gear = false);

// Fights the area until the asked steps are won, the battle is lost or a step hits the cap.
Result Run(const Options& options, HeadlessBattleView& view);
// "rounds 12, actions 40, commands 95, steps won 3, outcome won, gains: ..." lines.
std::string Summary(const Options& options, const Result& result);
// The full call trace of the screen, one call per line, commands spelled out.
std::string TraceText(const HeadlessBattleView& view);

}  // namespace battle_sim
