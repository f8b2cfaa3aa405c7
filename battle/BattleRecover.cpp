// Healing and purification choice of the battle engine.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleText.h"
#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "engine/Log.h"
#include "model/WuxueManager.h"

namespace br = battle_role;

namespace {
const ColorManager& Colors() { return ColorManager::Instance(); }
WuxueManager& Wuxues() { return WuxueManager::Instance(); }

// A slot that holds an art (ID 0 is no art), has cooled down and can be paid for.
bool UsableRecoverSlot(const BattleRole& healer, const std::shared_ptr<BattleRecoverWuxue>& slot) {
    // The null test comes first because the other two read through the pointer.
    if (!slot || slot->WuxueId == 0 || slot->CurrentCd > 0) return false;
    // Mana equal to the cost is enough, so a role may spend its last point.
    return healer.Mp >= br::WuxueConsume(healer, slot->WuxueId);
}

std::array<RecoverPriorityType, 3> Priorities(const BattleRole& healer) {
    // A role without a strategy of its own falls back to the default one, as the other strategy
    // reads in healing do.
    return healer.RecoverStrategy ? healer.RecoverStrategy->RecoverPriorityTypes
                                  : RecoverStrategy::CreateDefault().RecoverPriorityTypes;
}
}  // namespace

std::vector<std::shared_ptr<BattleRecoverWuxue>> BattleManager::GetAbleReleaseRecoverWuxues() const {
    std::vector<std::shared_ptr<BattleRecoverWuxue>> usable;
    const BattleRole& healer = *_currentRole;
    // The result follows the order of RecoverRelease, which later decides between equal
    // assessments.
    for (const auto& slot : healer.RecoverRelease)
        if (UsableRecoverSlot(healer, slot)) usable.push_back(slot);
    return usable;
}

std::vector<RecoverAssessment> BattleManager::GetRecoverAssessments(
    const std::vector<std::shared_ptr<BattleRecoverWuxue>>& slots) const {
    // Holds pointers into slots instead of copies of the shared pointers; they stay valid because
    // slots outlives this call.
    std::vector<const std::shared_ptr<BattleRecoverWuxue>*> each;
    each.reserve(slots.size());
    for (const auto& slot : slots) each.push_back(&slot);
    std::vector<RecoverAssessment> found;
    // AssessByPriority may leave a rejected entry at the end of the list. Cutting to the returned
    // count drops it.
    found.resize(AssessByPriority(each, found));
    return found;
}

// Fills the reused member _assessments. Only the first entries, up to the returned count, belong
// to this call; those behind them are leftovers from earlier calls and must not be read.
std::size_t BattleManager::AssessRecoverSlots() {
    const BattleRole& healer = *_currentRole;
    // Sized like RecoverRelease itself, so count cannot run past the end even when every slot is
    // usable.
    std::array<const std::shared_ptr<BattleRecoverWuxue>*, std::tuple_size_v<decltype(healer.RecoverRelease)>> usable{};
    std::size_t count = 0;
    for (const auto& slot : healer.RecoverRelease)
        if (UsableRecoverSlot(healer, slot)) usable[count++] = &slot;
    return AssessByPriority(std::span(usable.data(), count), _assessments);
}

std::size_t BattleManager::AssessByPriority(std::span<const std::shared_ptr<BattleRecoverWuxue>* const> slots,
                                            std::vector<RecoverAssessment>& out) const {
    if (slots.empty()) return 0;
    // Priorities are tried in order and the first with an accepted slot ends the search. If both
    // slots of the first priority are rejected and one of the second is accepted, the result is 1
    // and the third is never looked at.
    for (RecoverPriorityType priority : Priorities(*_currentRole)) {
        std::size_t found = 0;
        for (const auto* slot : slots) {
            if (Wuxues().GetRecoverPriorityType((*slot)->WuxueId) != priority) continue;
            // The list grows only when every entry is taken. A rejected slot does not advance
            // found, so the next slot overwrites its entry.
            if (found == out.size()) out.emplace_back();
            if (AssessRecover(*slot, out[found])) ++found;
        }
        if (found > 0) return found;
    }
    return 0;
}

std::optional<RecoverAssessment> BattleManager::CreateRecoverAssessment(const std::shared_ptr<BattleRecoverWuxue>& slot) const {
    RecoverAssessment assessment;
    if (!AssessRecover(slot, assessment)) return std::nullopt;
    return assessment;
}

// Works out whom the art would help and how much, without changing any role. Returns false when
// the art should not be used now; the assessment is then only partly filled.
bool BattleManager::AssessRecover(const std::shared_ptr<BattleRecoverWuxue>& slot, RecoverAssessment& assessment) const {
    const BattleRole& healer = *_currentRole;
    // Every field is set anew because the entry may still hold the result of an earlier slot.
    assessment.BattleRecoverWuxue = slot;
    assessment.TargetRoles.clear();
    assessment.Consume = 0;
    assessment.Score = 0;
    assessment.Wuxue = br::GetWuxue(healer, slot->WuxueId);
    if (!assessment.Wuxue) return false;
    assessment.Consume = br::WuxueConsume(healer, *assessment.Wuxue);
    const WuxueData* data = Wuxues().WuxueDatas().Get(slot->WuxueId);
    if (!data) return false;
    const int level = assessment.Wuxue->level;
    const RangeType range = Wuxues().WuxueRangeType(slot->WuxueId, level);
    const BattleGrid& candidates = OwnSide();

    if (const auto* purify = dynamic_cast<const PurifyReleaseWuxueData*>(data)) {
        // Weights 3, 5 and 5 give three targets and score 13 for an art that reaches everyone.
        // Otherwise the first role with 5 is the only target and the score is 5, since a tie does
        // not replace it.
        int best = 0;
        for (const auto& candidate : candidates) {
            if (!candidate || candidate->Buffs.empty()) continue;
            int weight = BuffManager::Instance().GetBuffTypesSource(br::GetPurifyBuffTypes(*candidate, purify->BuffTypes));
            // A role with nothing of value to remove is no target, even for an art that reaches
            // everyone.
            if (weight <= 0) continue;
            if (range == RangeType::全部) {
                assessment.TargetRoles.push_back(candidate);
                assessment.Score += weight;
            } else if (weight > best) {
                best = weight;
                assessment.TargetRoles.clear();
                assessment.TargetRoles.push_back(candidate);
                assessment.Score = weight;
            }
        }
    } else if (const auto* heal = dynamic_cast<const RecoverReleaseWuxueData*>(data)) {
        const int value = Wuxues().RecoverValue(slot->WuxueId, level);
        const int recoverPre = healer.RecoverStrategy ? healer.RecoverStrategy->RecoverPre
                                                      : RecoverStrategy::CreateDefault().RecoverPre;
        bool anyWounded = false;
        int best = 0;
        for (const auto& candidate : candidates) {
            // A reviving art considers only fallen roles, any other healing art only standing
            // ones.
            if (!candidate || br::IsDie(*candidate) != heal->IsReborn) continue;
            // Healing beyond the lost health earns no score: a value of 300 on a role missing 120
            // counts as 120.
            const int amount = std::min(value, br::LossHp(*candidate));
            const bool wounded = br::HpRate(*candidate) <= recoverPre;
            // An art that reaches everyone also lists roles above the threshold, but needs at
            // least one at or below it. With a threshold of 50, rates of 90 and 40 pass with both
            // as targets, while 90 and 60 are rejected after the loop.
            if (range == RangeType::全部) {
                assessment.TargetRoles.push_back(candidate);
                assessment.Score += amount;
                anyWounded = anyWounded || wounded;
            } else if (wounded && amount > best) {
                best = amount;
                assessment.TargetRoles.clear();
                assessment.TargetRoles.push_back(candidate);
                assessment.Score = amount;
            }
        }
        if (range == RangeType::全部 && !anyWounded) return false;
    } else {
        return false;
    }
    // Covers the single-target cases in which no candidate qualified.
    return !assessment.TargetRoles.empty();
}

ActionCommands BattleManager::GetBestRecoverWuxue(std::span<const RecoverAssessment> assessments, ActionCommand before) {
    ActionCommands result = _recordPool.Commands();
    // The given command comes ahead of the healing, so it plays first; with no assessments nothing
    // is appended behind it.
    result.push_back(std::move(before));
    _recordPool.Return(std::move(before));  // the list's spare it was swapped with
    AppendBestRecover(assessments, result);
    return result;
}

void BattleManager::AppendBestRecover(std::span<const RecoverAssessment> assessments, ActionCommands& commands) {
    if (assessments.empty()) return;
    const RecoverConsumeType order = _currentRole->RecoverStrategy ? _currentRole->RecoverStrategy->RecoverConsumeType
                                                                   : RecoverStrategy::CreateDefault().RecoverConsumeType;
    // The first of the least cost or of the highest score: equal keys keep slot order.
    const bool cheapest = order == RecoverConsumeType::更少内力;
    // With costs 30, 20 and 20 the second is chosen: the strict comparison lets it replace the
    // first, but not the third replace it.
    const RecoverAssessment* chosen = &assessments.front();
    for (const RecoverAssessment& candidate : assessments.subspan(1)) {
        if (cheapest ? candidate.Consume < chosen->Consume : candidate.Score > chosen->Score) chosen = &candidate;
    }
    const RecoverAssessment& best = *chosen;
    // The message is built only when the log takes this level, which spares the string work
    // otherwise.
    if (engine::Debug::Takes(engine::LogLevel::Debug)) {
        engine::Debug::LogDebug(_currentRole->RoleName + " 选择 " + Wuxues().WuxueName(best.BattleRecoverWuxue->WuxueId) +
                                " 目标 " + std::to_string(best.TargetRoles.size()) + " 评分 " +
                                std::to_string(best.Score) + " 消耗 " + std::to_string(best.Consume));
    }
    WriteRecoverCommand(commands.Next(), best);
}

int BattleManager::ReleaseAddHpWithPassive(const BattleRole& role, int hp) {
    // The bonus is rounded up: 150 with a passive of 15 gives 22.5, so 23, and 173 in all. The
    // product is taken in long long to avoid int overflow.
    return hp + static_cast<int>(std::ceil(static_cast<float>(static_cast<long long>(hp) * br::P(role, PassiveType::提高使用武学治疗效果百分比)) / 100.0f));
}

ActionCommand BattleManager::RecoverAssessmentToActionCommand(const RecoverAssessment& assessment) {
    ActionCommand command = _recordPool.Command();
    WriteRecoverCommand(command, assessment);
    return command;
}

// Carries the choice out: it starts the cooldown, spends the mana and changes the targets. Call it
// once per chosen assessment, while _currentRole is still the healer that was assessed.
void BattleManager::WriteRecoverCommand(ActionCommand& command, const RecoverAssessment& assessment) {
    BattleRole& healer = *_currentRole;
    const Wuxue& art = *assessment.Wuxue;
    const int id = art.wuxueId;
    assessment.BattleRecoverWuxue->CurrentCd = Wuxues().GetCd(id);

    const WuxueData* data = Wuxues().WuxueDatas().Get(id);
    // Room for the healer and one record per target, so adding records does not reallocate the
    // list.
    command.ActionDatas.reserve(assessment.TargetRoles.size() + 1);
    ActionData& record = command.AddRecord(_currentRole);
    if (data) record.NewText() = data->wuxueName;
    else record.NewText();
    std::string& log = command.Log;
    log.reserve(160 * (assessment.TargetRoles.size() + 1));  // about two lines per healed role
    BattleText::WuxueRelease(log, healer, id);
    // Charges the cost fixed at assessment time, the same number that the text and the log show.
    br::AddMp(healer, -assessment.Consume);
    Colors().AppendMpText(record.NewText(), -assessment.Consume);
    BattleText::ConsumeText(log, healer, assessment.Consume);
    record.Over();

    if (const auto* heal = dynamic_cast<const RecoverReleaseWuxueData*>(data)) {
        for (const auto& targetPtr : assessment.TargetRoles) {
            BattleRole& target = *targetPtr;
            ActionData& targetRecord = command.AddRecord(targetPtr);
            // Read before the healing, which can change the answer; the revival text below depends
            // on it.
            const bool wasFallen = br::IsDie(target);
            int h = Wuxues().RecoverValue(id, art.level);
            h = AddHpWithPassive(target, h);
            // The healer's bonus is taken on the amount that the target's own passives have
            // already adjusted.
            h = ReleaseAddHpWithPassive(healer, h);
            if (h >= 1) {
                br::AddHp(target, h);
                BattleText::RecoverText(log, target, h);
                Colors().AppendHpText(targetRecord.NewText(), h);
            }
            for (const ReleaseWuxueEffect& effect : heal->ReleaseWuxueEffects) {
                auto buff = BuffManager::Instance().CreateBuff(effect, false);
                // An effect may yield no buff; it then leaves no text and no log line.
                if (!buff) continue;
                br::AddBuff(target, *buff);
                Colors().AppendBuffTypeText(targetRecord.NewText(), static_cast<int>(buff->BuffType), BuffTypeName(buff->BuffType));
                BattleText::AddBuff(log, target, buff->BuffType);
            }
            if (wasFallen) {
                targetRecord.NewText() = Colors().RebornText();
                BattleText::RebornText(log, target);
            }
            targetRecord.Over();
        }
    } else {
        // Reached for any art that is not a healing one; AssessRecover lets only purifying arts
        // through besides those.
        const std::vector<BuffType> kinds = Wuxues().PurifyReleaseWuxueBuffTypes(id);
        for (const auto& target : assessment.TargetRoles) {
            // A target with nothing left to remove gets no record in the command.
            if (auto purified = PurifyRole(target, kinds, log)) command.ActionDatas.push_back(std::move(*purified));
        }
    }
}

std::optional<ActionData> BattleManager::PurifyRole(const std::shared_ptr<BattleRole>& actor, const std::vector<BuffType>& kinds,
                                                    std::string& log) {
    // The kinds present are fixed before any removal, so only debuffs the role really had are
    // purified, shown and logged.
    const std::vector<BuffType> found = br::GetPurifyBuffTypes(*actor, kinds);
    if (found.empty()) return std::nullopt;
    std::vector<std::string> texts;
    for (BuffType kind : found) {
        br::Purify(*actor, kind);
        texts.push_back(Colors().PurifyText(BuffTypeName(kind)));
        BattleText::RemoveBuffText(log, *actor, kind);
    }
    return CreateActionData(actor, texts);
}
