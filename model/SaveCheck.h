#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Save;

// The rules a loaded state (the local file or a cloud form) passes through, in three kinds:
// - Accepted: whatever the game's own operations can write, however unusual: names of any length,
//   player-made arts learned past level 10 when their definitions have the stages, stacks past
//   Param::ItemCountMax (a new bag entry keeps its count).
// - Repaired (RepairSave): a value a sane default fixes, or an entry the tables no longer know,
//   left out. The game starts with everything else as it was; each change is logged once.
// - Refused (CheckSaveRules): only a state the game cannot start from, or that would crash it.

// The largest save file the game reads; a bigger one is refused before it is read. A full game
// (every disciple outfitted, a full bag) writes well under a tenth of it.
constexpr std::size_t kSaveFileMaxBytes = 4u << 20;
// The most list elements and references one save file may hold in all; a full game holds a few
// tens of thousands.
constexpr std::size_t kSaveMaxElements = 1u << 20;

// The default names an empty name is repaired to.
inline constexpr const char* kDefaultPlayerName = "柳无尘";
inline constexpr const char* kDefaultMenpaiName = "我的门派";
inline constexpr const char* kDefaultWuxueName = "无名武学";

// Why a state cannot be played at all ("" when it can): enumerations outside their types, a
// player-made art the catalogue cannot take (a table art's number, another art's number, in the
// wrong list, a category its class or school does not fit) and a counter that would overflow.
// Reads no catalogue but the state's own.
std::string CheckSaveRules(const Save& save);

// Repairs `save` to the rules (see each rule's reason in the source) and answers what it changed,
// one line per kind of change with its count; empty when nothing needed it. With apply false it
// changes nothing and answers what it would change. Expects a state CheckSaveRules accepts; reads
// the catalogues of ItemManager, WuxueManager, TalentManager and RoleManager.
std::vector<std::string> RepairSave(Save& save, bool apply = true);

// How many bag entries the state may hold: the base capacity and the bought extensions.
long long BagCapacity(const Save& save);
