#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ReusedList.h"

class BattleRole;
struct BattleElementParam;

// Why a release happens, or what follows it.
enum class ActionType : int {
    无 = 0,
    连击 = 1,
    连斩 = 2,
    反击 = 3,
    反震 = 4,
    左右互博 = 5,
};

// The member name of an action type ("" for a value outside the set).
std::string_view ActionTypeName(ActionType type);

// Two ints: x when a record is made, y when it is closed.
struct IntPair {
    int x = 0;
    int y = 0;
};

// What happened to one role within one step of an action.
class ActionData {
public:
    // Stores the role and its current HP and MP as both start and end; no texts yet.
    explicit ActionData(std::shared_ptr<::BattleRole> role = nullptr);

    // Appends a floating text shown over the role's panel.
    void AddText(std::string text) { DamageTexts.push_back(std::move(text)); }
    // Appends an empty floating text to write into, on a spare text's buffer when there is one.
    std::string& NewText();
    // Starts the record over for the role as the constructor does; the texts stay as spares for NewText.
    void Reset(std::shared_ptr<::BattleRole> role);
    // Closes the record: the end values become the role's current HP and MP.
    void Over();

    std::shared_ptr<::BattleRole> BattleRole;
    ReusedList<std::string> DamageTexts;
    IntPair Hp;
    IntPair Mp;
};

// One step of an action as the screen plays it: the touched roles in display order and the log lines.
struct ActionCommand {
    ReusedList<ActionData> ActionDatas;
    std::string Log;

    // Appends a record for the role, on a spare record's buffers when there is one, and returns it.
    ActionData& AddRecord(std::shared_ptr<::BattleRole> role);
};

// The commands of one action in play order; a list from the pool holds its spent commands as spares.
using ActionCommands = ReusedList<ActionCommand>;

// Spent commands and command lists kept with their records and buffers, so the steps of later
// actions are built without new allocations once the pool has grown to the largest action seen.
class ActionRecordPool {
public:
    // An empty command, on a returned command's records and log buffers when there is one.
    ActionCommand Command();
    // An empty command list, on a returned list's spare commands when there is one.
    ActionCommands Commands();
    // Takes a spent command back with its records; the roles it held are let go.
    void Return(ActionCommand&& command);
    // Takes a spent list back with its commands, which stay in it as its spares.
    void Return(ActionCommands&& commands);

private:
    std::vector<ActionCommand> _commands;
    std::vector<ActionCommands> _lists;
};

// The screen's timed form of an action command (built by the battle screen).
struct BattleCommand {
    std::vector<std::shared_ptr<BattleElementParam>> BattleElements;
    std::string Log;
};

// One target of an attack: DamagePre percent of the damage; IsTarget false for a pierce or splash side target.
struct BattleTargetRole {
    std::shared_ptr<::BattleRole> BattleRole;
    int DamagePre = 100;
    bool IsTarget = true;
};

// Kinds of per-turn change record.
enum class BattleRefluxType : int {
    毒伤 = 0,
    每回合恢复生命 = 1,
    每回合恢复内力 = 2,
};

// A per-turn change record; the model offers it, no battle step makes one.
struct BattleReflux {
    ::BattleRefluxType BattleRefluxType = ::BattleRefluxType::毒伤;
    int Value = 0;
};

// The steps of the battle's step machine.
enum class BattleStep : int {
    无 = 0,
    回合开始 = 1,
    单位行动 = 2,
    战斗结束检测 = 3,
};

// The member name of a battle step.
std::string_view BattleStepName(BattleStep step);
