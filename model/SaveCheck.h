#pragma once
#include <string>

class Save;

// The longest name (role, sect, player-made art) a save may carry, in characters.
constexpr int kSaveNameMax = 32;

// Why a loaded state cannot be played ("" when it can): every field against the range the rules
// allow (the caps in Param, art levels, enumerations, stack counts, healer order, names) and every ID
// against the loaded catalogues. The local file and the cloud form both pass through it before the
// game takes them; it reads the catalogues of ItemManager, WuxueManager, TalentManager and RoleManager.
std::string CheckSaveRules(const Save& save);
