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
    void RoleAction(const std::vector<ActionCommand>& commands) override;
    void CommandExecute(float interval) override;
    void GamePause() override;
    void Jiesuan() override;
    void UsePill(const ActionCommand& command) override;
    void Exit() override;

    // One line per call, in call order.
    const std::vector<std::string>& Trace() const { return trace_; }
    // The battle log: every command's log and every ShowLog text, in play order.
    const std::string& Log() const { return log_; }
    // Every command handed over by RoleAction and UsePill, in order.
    const std::vector<ActionCommand>& Commands() const { return commands_; }
    // Number of RoleAction calls (one per acting turn).
    int ActionCount() const { return actionCount_; }
    // True while paused by GamePause; cleared by Show and UsePill.
    bool IsPaused() const { return paused_; }
    // True once Exit was called and no Show followed.
    bool IsExited() const { return exited_; }
    // Last values shown.
    const std::string& Title() const { return title_; }
    float Progress() const { return progress_; }
    bool PillButtonOpen() const { return pillOpen_; }
    // Whether to keep command records (the benchmark turns this off to measure the engine alone).
    void SetRecording(bool on) { recording_ = on; }
    // Seconds the battle screen would have played so far (the screen's own pacing), recording or not.
    double PlaybackSeconds() const { return clock_.Seconds(); }
    // Drops everything recorded so far and sets the playing time back to zero.
    void Clear();

    // One command spelled out: each record as "<side><cell>:<name> hp a->b mp c->d [texts]", then the log.
    static std::string DescribeCommand(const ActionCommand& command);
    // A role as "<side><cell>:<name>" ("我" or "敌" for the side), "-" for none.
    static std::string DescribeRole(const BattleRole* role);

private:
    void Record(std::string line);
    void AppendLog(const std::string& text, bool replace);

    battle_pacing::PlaybackClock clock_;
    std::vector<std::string> trace_;
    std::vector<ActionCommand> commands_;
    std::string log_;
    std::string title_;
    float progress_ = 0.0f;
    int actionCount_ = 0;
    bool paused_ = false;
    bool exited_ = false;
    bool pillOpen_ = false;
    bool recording_ = true;
};
