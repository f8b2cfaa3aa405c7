// Pills in battle: who may take one, what it restores, and its use.
#include <algorithm>
#include <limits>
#include <optional>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleText.h"
#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/EnumRange.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"

namespace br = battle_role;

namespace {

const ColorManager& Colors() { return ColorManager::Instance(); }

// What a pill restores of one resource: its flat effects plus its percent effects of `max`.
int PillRecovery(int pillId, PillEffectType flat, PillEffectType percent, int max) {
    // Each percent effect is rounded by itself before it is added: flat 50 plus 20 percent of 305
    // gives 50 + 61 = 111.
    int sum = 0;
    for (const PillEffect& effect : ItemManager::Instance().PillEffects(pillId)) {
        if (effect.EffectType == flat) sum += effect.Value;
        else if (effect.EffectType == percent) sum += BattleManager::PillPercentAmount(max, effect.Value);
    }
    return sum;
}

// The debuff a single-cure effect removes (the cures run beside the debuffs member by member).
std::optional<BuffType> CuredDebuff(PillEffectType effect) {
    // Empty for an effect outside the single-cure range, which is how UsePill's default case
    // passes over effects it does not handle.
    return ParallelMember(effect, PillEffectType::解除虚弱状态, PillEffectType::解除迷惑状态, BuffType::虚弱);
}

}  // namespace

BattleRoleList BattleManager::PillToBattleRoles(int pillId) const {
    const bool reborn = ItemManager::Instance().PillAbleReborn(pillId);
    BattleRoleList roles;
    // A fallen role is offered only when the pill can revive; living roles are listed for either
    // kind of pill.
    for (const auto& actor : _actors)
        if (actor && (reborn || !br::IsDie(*actor))) roles.push_back(actor);
    return roles;
}

int BattleManager::PillPercentAmount(int max, int percent) {
    if (max <= 0 || percent <= 0) return 0;
    // Adding 99 before the division rounds up, so 33 percent of 250 is (8250 + 99) / 100 = 83, and
    // a small positive share never becomes 0. The product is formed in long long, and the result
    // is capped at the int maximum.
    const long long amount = (static_cast<long long>(max) * percent + 99) / 100;
    return static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max()));
}

// The pill's plain value for this role. UsePill also runs each amount through AddHpWithPassive, so
// what it applies can differ from this number.
int BattleManager::RecoveryHp(int pillId, const BattleRole& role) const {
    return PillRecovery(pillId, PillEffectType::恢复生命值, PillEffectType::恢复生命值百分比, role.MaxHp);
}

int BattleManager::RecoveryMp(int pillId, const BattleRole& role) const {
    return PillRecovery(pillId, PillEffectType::恢复内力值, PillEffectType::恢复内力值百分比, role.MaxMp);
}

void BattleManager::UsePill(int pillId, const BattleRoleList& battleRoles) {
    // Refused before anything changes: no pill is taken from the stock and no command reaches the
    // window.
    if (!_ableUsePill) {
        WindowManager::Instance().Error("当前回合无法再次使用丹药");
        return;
    }
    ActionCommand command;
    std::string& log = command.Log;
    BattleText::UsePill(log, pillId);
    const std::vector<PillEffect> effects = ItemManager::Instance().PillEffects(pillId);
    for (const auto& targetPtr : battleRoles) {
        if (!targetPtr) continue;
        BattleRole& target = *targetPtr;
        ActionData record(targetPtr);
        auto heal = [&](int amount) {
            // The passive is applied first, so the health change, the pop-up and the log line
            // share one number.
            int h = AddHpWithPassive(target, amount);
            br::AddHp(target, h);
            Colors().AppendHpText(record.NewText(), h);
            BattleText::RecoverText(log, target, h);
        };
        auto restore = [&](int amount) {
            int m = AddMpWithPassive(target, amount);
            br::AddMp(target, m);
            Colors().AppendMpText(record.NewText(), m);
            BattleText::RecoverMpText(log, target, m);
        };
        auto purify = [&](BuffType kind) {
            br::Purify(target, kind);
            Colors().AppendPurifyText(record.NewText(), BuffTypeName(kind));
            BattleText::RemoveBuffText(log, target, kind);
        };
        // Effects run in list order on each target, and percent effects use that target's own
        // maximum.
        for (const PillEffect& effect : effects) {
            switch (effect.EffectType) {
                case PillEffectType::恢复生命值: heal(effect.Value); break;
                case PillEffectType::恢复生命值百分比:
                    heal(PillPercentAmount(target.MaxHp, effect.Value));
                    break;
                case PillEffectType::恢复内力值: restore(effect.Value); break;
                case PillEffectType::恢复内力值百分比:
                    restore(PillPercentAmount(target.MaxMp, effect.Value));
                    break;
                case PillEffectType::复活单位:
                    // Only the text and the log line are written here; health comes from the
                    // pill's healing effects.
                    record.NewText() = Colors().RebornText();
                    BattleText::RebornText(log, target);
                    break;
                case PillEffectType::解除所有异常状态: {
                    // The kinds are gathered before the first purify, so target.Buffs is not being
                    // walked while br::Purify works on the role.
                    std::vector<BuffType> debuffs;
                    for (const auto& buff : target.Buffs)
                        if (BuffManager::IsDebuffType(buff->BuffType)) debuffs.push_back(buff->BuffType);
                    for (BuffType debuff : debuffs) purify(debuff);
                    break;
                }
                default:
                    // A single cure acts only when the target carries that debuff, so no removal
                    // is shown for a state the role never had.
                    if (const auto cured = CuredDebuff(effect.EffectType); cured && br::HasBuffType(target, *cured))
                        purify(*cured);
                    break;
            }
        }
        record.Over();
        command.ActionDatas.push_back(std::move(record));
    }
    // One pill is spent per call, however many roles were in the list.
    GameManager::Instance().AddItem(pillId, -1);
    // Closes the gate tested at the top, so a second call is refused until the flag is set again.
    // The window plays the command after the state has already changed.
    _ableUsePill = false;
    _battleWindow->RefreshPillBtn(false);
    _battleWindow->UsePill(command);
}
