#pragma once
#include <string>
#include <vector>

#include "battle/BattlePacing.h"
#include "battle/IBattleView.h"

// A battle screen without a screen: it records every call the engine makes, as one trace line
// each (commands spelled out record by record), and keeps the battle log as the screen would.
// The trace names roles by side, cell and name and never by address, so it is the same in
// every build.
class HeadlessBattleView final : public IBattleView {
public:
    void Init() override;
    void LoadActors(const BattleGrid& actors) override;
    void LoadEnemies(const BattleGrid& enemies) override;
    void RefreshGuajiBtn() override;
    void SetDungeonTitle(const std::string& areaName) override;
    void SetChallengeTitle(const std::string& areaName) override;
    void SetProgress(float progress) override;
    void Show(const std::string& log, bool refreshLog) override;
    void ShowLog(const std::string& log, bool refresh) override;
    void RefreshPillBtn(bool ableUsePill) override;
    void ReorderActionSequence(const BattleRoleList& actionRoles, int round) override;
    void RefreshActionSequence(const BattleRoleList& actionRoles) override;
    void RoleAction(const ActionCommands& commands) override;
    void CommandExecute(float interval) override;
    void GamePause() override;
    void Jiesuan() override;
    void UsePill(const ActionCommand& command) override;
    void Exit() override;

    // One line per call, in call order.
    const std::vector<std::string>& Trace() const { return _trace; }
    // The battle log: every command's log and every ShowLog text, in play order.
    const std::string& Log() const { return _log; }
    // Every command handed over by RoleAction and UsePill, in order.
    const std::vector<ActionCommand>& Commands() const { return _commands; }
    // Number of RoleAction calls (one per acting turn).
    int ActionCount() const { return _actionCount; }
    // True while paused by GamePause; cleared by Show and UsePill.
    bool IsPaused() const { return _paused; }
    // True once Exit was called and no Show followed.
    bool IsExited() const { return _exited; }
    // Last values shown.
    const std::string& Title() const { return _title; }
    float Progress() const { return _progress; }
    bool PillButtonOpen() const { return _pillOpen; }
    // Whether to keep command records (the benchmark turns this off to measure the engine alone).
    void SetRecording(bool on) { _recording = on; }
    // Seconds the battle screen would have played so far (the screen's own pacing), recording or not.
    double PlaybackSeconds() const { return _clock.Seconds(); }
    // Drops everything recorded so far and sets the playing time back to zero.
    void Clear();

    // One command spelled out: each record as "<side><cell>:<name> hp a->b mp c->d [texts]", then the log.
    static std::string DescribeCommand(const ActionCommand& command);
    // A role as "<side><cell>:<name>" ("我" or "敌" for the side), "-" for none.
    static std::string DescribeRole(const BattleRole* role);

private:
    void Record(std::string line);
    void AppendLog(const std::string& text, bool replace);

    battle_pacing::PlaybackClock _clock;
    std::vector<std::string> _trace;
    std::vector<ActionCommand> _commands;
    std::string _log;
    std::string _title;
    float _progress = 0.0f;
    int _actionCount = 0;
    bool _paused = false;
    bool _exited = false;
    bool _pillOpen = false;
    bool _recording = true;
};
