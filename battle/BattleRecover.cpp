// Healing and purification choice of the battle engine.
#include <algorithm>
#include <cmath>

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
}  // namespace

std::vector<std::shared_ptr<BattleRecoverWuxue>> BattleManager::GetAbleReleaseRecoverWuxues() const {
    std::vector<std::shared_ptr<BattleRecoverWuxue>> usable;
    const BattleRole& healer = *_currentRole;
    for (const auto& slot : healer.RecoverRelease) {
        // An empty slot (none, or art ID 0) is no healer slot at all.
        if (!slot || slot->WuxueId == 0 || slot->CurrentCd > 0) continue;
        if (healer.Mp < br::WuxueConsume(healer, slot->WuxueId)) continue;
        usable.push_back(slot);
    }
    return usable;
}

std::vector<RecoverAssessment> BattleManager::GetRecoverAssessments(
    const std::vector<std::shared_ptr<BattleRecoverWuxue>>& slots) const {
    std::array<RecoverPriorityType, 3> priorities = _currentRole->RecoverStrategy
                                                        ? _currentRole->RecoverStrategy->RecoverPriorityTypes
                                                        : RecoverStrategy::CreateDefault().RecoverPriorityTypes;
    for (RecoverPriorityType priority : priorities) {
        std::vector<RecoverAssessment> found;
        for (const auto& slot : slots) {
            if (Wuxues().GetRecoverPriorityType(slot->WuxueId) != priority) continue;
            if (auto assessment = CreateRecoverAssessment(slot)) found.push_back(std::move(*assessment));
        }
        if (!found.empty()) return found;
    }
    return {};
}

std::optional<RecoverAssessment> BattleManager::CreateRecoverAssessment(const std::shared_ptr<BattleRecoverWuxue>& slot) const {
    const BattleRole& healer = *_currentRole;
    RecoverAssessment assessment;
    assessment.BattleRecoverWuxue = slot;
    assessment.Wuxue = br::GetWuxue(healer, slot->WuxueId);
    if (!assessment.Wuxue) return std::nullopt;
    assessment.Consume = br::WuxueConsume(healer, *assessment.Wuxue);
    auto data = Wuxues().WuxueDatas().Find(slot->WuxueId);
    if (!data) return std::nullopt;
    const int level = assessment.Wuxue->level;
    const RangeType range = Wuxues().WuxueRangeType(slot->WuxueId, level);
    const BattleRoleList& candidates = OwnSide();

    if (const auto* purify = dynamic_cast<const PurifyReleaseWuxueData*>(data.get())) {
        int best = 0;
        for (const auto& candidate : candidates) {
            if (!candidate || candidate->Buffs.empty()) continue;
            int weight = BuffManager::Instance().GetBuffTypesSource(br::GetPurifyBuffTypes(*candidate, purify->BuffTypes));
            if (weight <= 0) continue;
            if (range == RangeType::全部) {
                assessment.TargetRoles.push_back(candidate);
                assessment.Score += weight;
            } else if (weight > best) {
                best = weight;
                assessment.TargetRoles = {candidate};
                assessment.Score = weight;
            }
        }
    } else if (const auto* heal = dynamic_cast<const RecoverReleaseWuxueData*>(data.get())) {
        const int value = Wuxues().RecoverValue(slot->WuxueId, level);
        const int recoverPre = healer.RecoverStrategy ? healer.RecoverStrategy->RecoverPre
                                                      : RecoverStrategy::CreateDefault().RecoverPre;
        bool anyWounded = false;
        int best = 0;
        for (const auto& candidate : candidates) {
            if (!candidate || br::IsDie(*candidate) != heal->IsReborn) continue;
            const int amount = std::min(value, br::LossHp(*candidate));
            const bool wounded = br::HpRate(*candidate) <= recoverPre;
            if (range == RangeType::全部) {
                assessment.TargetRoles.push_back(candidate);
                assessment.Score += amount;
                anyWounded = anyWounded || wounded;
            } else if (wounded && amount > best) {
                best = amount;
                assessment.TargetRoles = {candidate};
                assessment.Score = amount;
            }
        }
        if (range == RangeType::全部 && !anyWounded) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (assessment.TargetRoles.empty()) return std::nullopt;
    return assessment;
}

std::vector<ActionCommand> BattleManager::GetBestRecoverWuxue(std::vector<RecoverAssessment> assessments, ActionCommand before) {
    const RecoverConsumeType order = _currentRole->RecoverStrategy ? _currentRole->RecoverStrategy->RecoverConsumeType
                                                                   : RecoverStrategy::CreateDefault().RecoverConsumeType;
    // Equal keys keep slot order.
    if (order == RecoverConsumeType::更少内力) {
        std::stable_sort(assessments.begin(), assessments.end(),
                         [](const RecoverAssessment& a, const RecoverAssessment& b) { return a.Consume < b.Consume; });
    } else {
        std::stable_sort(assessments.begin(), assessments.end(),
                         [](const RecoverAssessment& a, const RecoverAssessment& b) { return a.Score > b.Score; });
    }
    const RecoverAssessment& best = assessments.front();
    if (engine::Debug::Takes(engine::LogLevel::Debug)) {
        engine::Debug::LogDebug(_currentRole->RoleName + " 选择 " + Wuxues().WuxueName(best.BattleRecoverWuxue->WuxueId) +
                                " 目标 " + std::to_string(best.TargetRoles.size()) + " 评分 " +
                                std::to_string(best.Score) + " 消耗 " + std::to_string(best.Consume));
    }
    std::vector<ActionCommand> result = _recordPool.Commands();
    result.push_back(std::move(before));
    result.push_back(RecoverAssessmentToActionCommand(best));
    return result;
}

int BattleManager::ReleaseAddHpWithPassive(const BattleRole& role, int hp) {
    return hp + static_cast<int>(std::ceil(static_cast<float>(static_cast<long long>(hp) * br::P(role, PassiveType::提高使用武学治疗效果百分比)) / 100.0f));
}

ActionCommand BattleManager::RecoverAssessmentToActionCommand(const RecoverAssessment& assessment) {
    BattleRole& healer = *_currentRole;
    const Wuxue& art = *assessment.Wuxue;
    const int id = art.wuxueId;
    assessment.BattleRecoverWuxue->CurrentCd = Wuxues().GetCd(id);

    const WuxueData* data = Wuxues().WuxueDatas().Get(id);
    ActionCommand command = _recordPool.Command();
    command.ActionDatas.reserve(assessment.TargetRoles.size() + 1);
    ActionData& record = _recordPool.AddRecord(command.ActionDatas, _currentRole);
    if (data) record.NewText() = data->wuxueName;
    else record.NewText();
    std::string& log = command.Log;
    log.reserve(160 * (assessment.TargetRoles.size() + 1));  // about two lines per healed role
    BattleText::WuxueRelease(log, healer, id);
    br::AddMp(healer, -assessment.Consume);
    Colors().AppendMpText(record.NewText(), -assessment.Consume);
    BattleText::ConsumeText(log, healer, assessment.Consume);
    record.Over();

    if (const auto* heal = dynamic_cast<const RecoverReleaseWuxueData*>(data)) {
        for (const auto& targetPtr : assessment.TargetRoles) {
            BattleRole& target = *targetPtr;
            ActionData& targetRecord = _recordPool.AddRecord(command.ActionDatas, targetPtr);
            const bool wasFallen = br::IsDie(target);
            int h = Wuxues().RecoverValue(id, art.level);
            h = AddHpWithPassive(target, h);
            h = ReleaseAddHpWithPassive(healer, h);
            if (h >= 1) {
                br::AddHp(target, h);
                BattleText::RecoverText(log, target, h);
                Colors().AppendHpText(targetRecord.NewText(), h);
            }
            for (const ReleaseWuxueEffect& effect : heal->ReleaseWuxueEffects) {
                auto buff = BuffManager::Instance().CreateBuff(effect, false);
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
        const std::vector<BuffType> kinds = Wuxues().PurifyReleaseWuxueBuffTypes(id);
        for (const auto& target : assessment.TargetRoles) {
            if (auto purified = PurifyRole(target, kinds, log)) command.ActionDatas.push_back(std::move(*purified));
        }
    }
    return command;
}

std::optional<ActionData> BattleManager::PurifyRole(const std::shared_ptr<BattleRole>& actor, const std::vector<BuffType>& kinds,
                                                    std::string& log) {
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
