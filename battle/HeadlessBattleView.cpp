/*
 * Answers the engine's screen calls with text and bookkeeping instead of drawing. Each call ends
 * up in Record, which appends to the trace, while AppendLog and the two command calls grow the
 * battle log; both stop when recording is off. Calls that take screen time also feed the playback
 * clock before the recording check, so the playing time comes out the same either way. Plain state
 * such as title, progress and the pause flag is kept regardless of recording.
 */
#include "battle/HeadlessBattleView.h"

#include <cstdio>

#include "model/BattleRole.h"

namespace {
std::string FormatFloat(float value) {
    // Four fixed decimals, so 0.5 becomes "0.5000"; snprintf cuts off whatever would not fit the
    // buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
    return buffer;
}

std::string DescribeGrid(const BattleGrid& grid) {
    std::string text;
    for (const auto& role : grid) {
        if (!role) continue;
        // Tests the text and not the cell index, because empty cells are skipped: with only cells
        // 3 and 5 filled, the result has no leading space and a single one between the two roles.
        if (!text.empty()) text += ' ';
        text += HeadlessBattleView::DescribeRole(role.get());
        text += " hp " + std::to_string(role->Hp) + "/" + std::to_string(role->MaxHp);
        text += " mp " + std::to_string(role->Mp) + "/" + std::to_string(role->MaxMp);
    }
    return text;
}

std::string DescribeList(const BattleRoleList& roles) {
    std::string text;
    for (const auto& role : roles) {
        if (!text.empty()) text += ' ';
        text += HeadlessBattleView::DescribeRole(role.get());
    }
    return text;
}
}  // namespace

std::string HeadlessBattleView::DescribeRole(const BattleRole* role) {
    // Grids skip null roles beforehand, but turn lists and command records come here unchecked.
    if (!role) return "-";
    std::string text(role->Camp == Camp::我方 ? "我" : (role->Camp == Camp::敌方 ? "敌" : "无"));
    text += std::to_string(role->Position);
    text += ':';
    text += role->RoleName;
    return text;
}

std::string HeadlessBattleView::DescribeCommand(const ActionCommand& command) {
    std::string text;
    // A record for cell 4 on the enemy side, named 贼1, falling from 50 to 38 hp with 10 mp
    // untouched reads "  敌4:贼1 hp 50->38 mp 10->10 [...]".
    for (const ActionData& data : command.ActionDatas) {
        text += "  " + DescribeRole(data.BattleRole.get());
        text += " hp " + std::to_string(data.Hp.x) + "->" + std::to_string(data.Hp.y);
        text += " mp " + std::to_string(data.Mp.x) + "->" + std::to_string(data.Mp.y);
        text += " [";
        for (std::size_t i = 0; i < data.DamageTexts.size(); ++i) {
            if (i) text += " | ";
            text += data.DamageTexts[i];
        }
        text += "]\n";
    }
    text += "  log: ";
    // Newlines in the log are written as a backslash and an n, so the log stays on one line of the
    // description.
    for (char c : command.Log) {
        if (c == '\n') text += "\\n";
        else text += c;
    }
    return text;
}

void HeadlessBattleView::Record(std::string line) {
    if (_recording) _trace.push_back(std::move(line));
}

void HeadlessBattleView::AppendLog(const std::string& text, bool replace) {
    // With recording off even a replacing call is ignored, and the log keeps its earlier text.
    if (!_recording) return;
    if (replace) _log = text;
    else _log += text;
}

void HeadlessBattleView::Init() { Record("Init"); }
void HeadlessBattleView::LoadActors(const BattleGrid& actors) {
    // Record would drop the line anyway; checking first spares building the grid text.
    if (_recording) Record("LoadActors " + DescribeGrid(actors));
}
void HeadlessBattleView::LoadEnemies(const BattleGrid& enemies) {
    if (_recording) Record("LoadEnemies " + DescribeGrid(enemies));
}
void HeadlessBattleView::RefreshGuajiBtn() { Record("RefreshGuajiBtn"); }

void HeadlessBattleView::SetDungeonTitle(const std::string& areaName) {
    _title = "区域：" + areaName;
    Record("SetDungeonTitle " + areaName);
}

void HeadlessBattleView::SetChallengeTitle(const std::string& areaName) {
    _title = areaName;
    Record("SetChallengeTitle " + areaName);
}

void HeadlessBattleView::SetProgress(float progress) {
    _progress = progress;
    Record("SetProgress " + FormatFloat(progress));
}

void HeadlessBattleView::Show(const std::string& log, bool refreshLog) {
    AppendLog(log, refreshLog);
    // Showing again undoes both GamePause and Exit, so one view can serve battle after battle.
    _paused = false;
    _exited = false;
    Record(std::string("Show ") + (refreshLog ? "refresh " : "append ") + log);
}

void HeadlessBattleView::ShowLog(const std::string& log, bool refresh) {
    AppendLog(log, refresh);
    Record(std::string("ShowLog ") + (refresh ? "refresh " : "append ") + log);
}

void HeadlessBattleView::RefreshPillBtn(bool ableUsePill) {
    _pillOpen = ableUsePill;
    if (_recording) Record(std::string("RefreshPillBtn ") + (ableUsePill ? "true" : "false"));
}

void HeadlessBattleView::ReorderActionSequence(const BattleRoleList& actionRoles, int round) {
    // The time depends on the number of portraits and is queued whether or not the call is
    // recorded.
    _clock.Queue(battle_pacing::ReorderSeconds(actionRoles.size()));
    if (_recording) Record("ReorderActionSequence round " + std::to_string(round) + ": " + DescribeList(actionRoles));
}

void HeadlessBattleView::RefreshActionSequence(const BattleRoleList& actionRoles) {
    _clock.Queue(battle_pacing::RefreshSeconds(actionRoles.size()));
    if (_recording) Record("RefreshActionSequence " + DescribeList(actionRoles));
}

void HeadlessBattleView::RoleAction(const ActionCommands& commands) {
    // Counts the call and not its commands: an action with three commands, or with none, adds one.
    ++_actionCount;
    for (const ActionCommand& command : commands) _clock.Queue(battle_pacing::CommandSeconds(command));
    if (!_recording) return;
    // The whole action becomes a single trace entry with line breaks inside: the command count
    // first, then each command's description.
    std::string line = "RoleAction " + std::to_string(commands.size());
    for (const ActionCommand& command : commands) {
        line += '\n';
        line += DescribeCommand(command);
        // The log takes the command's text as it is, with real newlines, unlike the escaped copy
        // in the trace.
        _log += command.Log;
        _commands.push_back(command);
    }
    Record(std::move(line));
}

void HeadlessBattleView::CommandExecute(float interval) {
    _clock.Execute(interval);
    if (_recording) Record("CommandExecute " + FormatFloat(interval));
}

void HeadlessBattleView::GamePause() {
    _paused = true;
    Record("GamePause");
}

void HeadlessBattleView::Jiesuan() { Record("Jiesuan"); }

// Leaves _actionCount alone, so a pill does not count as an acting turn.
void HeadlessBattleView::UsePill(const ActionCommand& command) {
    _paused = false;
    // The screen starts a pill's command at once: nothing else is playing when a pill is given.
    _clock.Queue(battle_pacing::CommandSeconds(command));
    _clock.Execute(battle_pacing::DamageTime());
    if (!_recording) return;
    _log += command.Log;
    _commands.push_back(command);
    Record("UsePill\n" + DescribeCommand(command));
}

void HeadlessBattleView::Exit() {
    _exited = true;
    Record("Exit");
}

// Title, progress, the pause, exit and pill flags and the recording switch keep their values; only
// the records, the count and the clock start over.
void HeadlessBattleView::Clear() {
    _trace.clear();
    _commands.clear();
    _log.clear();
    _actionCount = 0;
    _clock.Reset();
}
