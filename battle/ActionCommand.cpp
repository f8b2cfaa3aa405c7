#include "battle/ActionCommand.h"

#include "model/BattleRole.h"

ActionData::ActionData(std::shared_ptr<::BattleRole> role) : BattleRole(std::move(role)) {
    DamageTexts.reserve(4);
    if (BattleRole) {
        Hp = {BattleRole->Hp, BattleRole->Hp};
        Mp = {BattleRole->Mp, BattleRole->Mp};
    }
}

void ActionData::Over() {
    if (!BattleRole) return;
    Hp.y = BattleRole->Hp;
    Mp.y = BattleRole->Mp;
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
