/*
 * Builds and recycles the records that describe the steps of an action. A record copies the role's
 * HP and MP when it starts and again when it is closed, so each pair shows the change. Commands
 * and lists move in a circle: taken from the pool, filled, then handed back, where they are
 * emptied but keep their inner buffers for the next taker. Two lookups at the end turn enum values
 * into their member names.
 */
#include "battle/ActionCommand.h"

#include "model/BattleRole.h"

ActionData::ActionData(std::shared_ptr<::BattleRole> role) : BattleRole(std::move(role)) {
    if (BattleRole) {
        Hp = {BattleRole->Hp, BattleRole->Hp};
        Mp = {BattleRole->Mp, BattleRole->Mp};
    }
}

std::string& ActionData::NewText() {
    std::string& text = DamageTexts.Next();
    // A reused spare still holds its old words, so they are wiped before the caller writes.
    text.clear();
    return text;
}

void ActionData::Reset(std::shared_ptr<::BattleRole> role) {
    DamageTexts.clear();
    BattleRole = std::move(role);
    Hp = {};
    Mp = {};
    if (BattleRole) {
        Hp = {BattleRole->Hp, BattleRole->Hp};
        Mp = {BattleRole->Mp, BattleRole->Mp};
    }
}

void ActionData::Over() {
    // A record without a role keeps its zero pairs.
    if (!BattleRole) return;
    Hp.y = BattleRole->Hp;
    Mp.y = BattleRole->Mp;
}

ActionData& ActionCommand::AddRecord(std::shared_ptr<::BattleRole> role) {
    ActionData& record = ActionDatas.Next();
    record.Reset(std::move(role));
    return record;
}

namespace {
// More spent commands than one large action uses are let go rather than kept.
constexpr std::size_t kMaxKept = 64;
}  // namespace

ActionCommand ActionRecordPool::Command() {
    if (_commands.empty()) return {};
    ActionCommand command = std::move(_commands.back());
    _commands.pop_back();
    return command;
}

ActionCommands ActionRecordPool::Commands() {
    if (_lists.empty()) return {};
    ActionCommands list = std::move(_lists.back());
    _lists.pop_back();
    return list;
}

namespace {
// Empties the command in place: its records let their roles go and stay as spares with their texts.
void Spend(ActionCommand& command) {
    for (ActionData& record : command.ActionDatas) record.Reset(nullptr);
    command.ActionDatas.clear();
    command.Log.clear();
}
}  // namespace

void ActionRecordPool::Return(ActionCommand&& command) {
    // A full pool leaves the command untouched with the caller, which then still holds its roles.
    if (_commands.size() >= kMaxKept) return;
    Spend(command);
    _commands.push_back(std::move(command));
}

void ActionRecordPool::Return(ActionCommands&& commands) {
    // Each command is emptied while it is still in the list, because clearing the list only turns
    // them into spares.
    for (ActionCommand& command : commands) Spend(command);
    commands.clear();
    if (_lists.size() < kMaxKept) _lists.push_back(std::move(commands));
}

std::string_view ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::无: return "无";
        case ActionType::连击: return "连击";
        case ActionType::连斩: return "连斩";
        case ActionType::反击: return "反击";
        case ActionType::反震: return "反震";
        case ActionType::左右互博: return "左右互博";
    }
    return "";
}

std::string_view BattleStepName(BattleStep step) {
    switch (step) {
        case BattleStep::无: return "无";
        case BattleStep::回合开始: return "回合开始";
        case BattleStep::单位行动: return "单位行动";
        case BattleStep::战斗结束检测: return "战斗结束检测";
    }
    return "";
}
