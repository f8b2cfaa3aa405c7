#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActionCommand.h"

class BattleRole;

// The nine cells of one side, index = cell; an empty cell holds none.
using BattleGrid = std::array<std::shared_ptr<BattleRole>, 9>;
// An ordered list of battle roles (turn order and the like).
using BattleRoleList = std::vector<std::shared_ptr<BattleRole>>;

// What the battle engine asks of the battle screen. The screen implements it; a headless
// recorder implements it for tests, the simulator and traces.
class IBattleView {
public:
    virtual ~IBattleView() = default;

    // One-time set-up when the engine binds the screen.
    virtual void Init() = 0;
    // Shows the party's panels by cell.
    virtual void LoadActors(const BattleGrid& actors) = 0;
    // Shows the enemies' panels by cell.
    virtual void LoadEnemies(const BattleGrid& enemies) = 0;
    // Shows the auto-battle button or label for the current state.
    virtual void RefreshGuajiBtn() = 0;
    // Shows the dungeon title group with "区域：" + the area name.
    virtual void SetDungeonTitle(const std::string& areaName) = 0;
    // Shows the challenge title group with the area name.
    virtual void SetChallengeTitle(const std::string& areaName) = 0;
    // Sets the dungeon progress bar (0..1).
    virtual void SetProgress(float progress) = 0;
    // Shows the screen, writing the log (replacing it when refreshLog).
    virtual void Show(const std::string& log, bool refreshLog) = 0;
    // Appends to the log (or replaces it when refresh).
    virtual void ShowLog(const std::string& log, bool refresh) = 0;
    // Unlocks (true) or locks (false) the pill button.
    virtual void RefreshPillBtn(bool ableUsePill) = 0;
    // Lays out the turn-order portraits for a new round.
    virtual void ReorderActionSequence(const BattleRoleList& actionRoles, int round) = 0;
    // Slides the turn-order portraits after a turn.
    virtual void RefreshActionSequence(const BattleRoleList& actionRoles) = 0;
    // Queues the commands of one role's action; the engine reuses them after the call, so a view
    // copies what it keeps.
    virtual void RoleAction(const ActionCommands& commands) = 0;
    // Starts playing after the given pause in seconds.
    virtual void CommandExecute(float interval) = 0;
    // Pauses playback.
    virtual void GamePause() = 0;
    // Opens the loot list as a challenge's settlement.
    virtual void Jiesuan() = 0;
    // Queues a pill's command, hides the pill picker and resumes.
    virtual void UsePill(const ActionCommand& command) = 0;
    // Hides the screen at the end of a battle.
    virtual void Exit() = 0;
};
