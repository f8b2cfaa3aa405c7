/*
 * Turns portrait counts and command records into playing times, each built on animation times
 * scaled to the current speed. PlaybackClock collects such times through Queue, and Execute adds
 * them to the running total.
 */
#include "battle/BattlePacing.h"

#include <algorithm>

#include "core/Param.h"
#include "model/GameManager.h"

namespace battle_pacing {
namespace {
float Scaled(float time) { return GameManager::Instance().AnimationSpeedScale(time); }
}  // namespace

float MoveTime() { return Scaled(Param::ActionRoleMoveAnimationTime); }
float DamageTime() { return Scaled(Param::DamageAnimation); }
float BloodTime() { return Scaled(Param::BloodAnimation); }

float ReorderSeconds(std::size_t portraits) {
    // The count is unsigned, so portraits - 1 would wrap to a huge number at zero.
    if (portraits == 0) return 0.0f;
    return MoveTime() + static_cast<float>(portraits - 1) * kPortraitStagger;
}

float RefreshSeconds(std::size_t portraits) { return portraits == 0 ? 0.0f : MoveTime() + kPortraitSlideDelay; }

float CommandSeconds(const ActionCommand& command) {
    for (const ActionData& data : command.ActionDatas)
        if (data.BattleRole && !data.DamageTexts.empty()) return std::max(DamageTime(), BloodTime());
    // Records without a role or a text take no time.
    return 0.0f;
}

void PlaybackClock::Queue(float seconds) {
    _queued += seconds;
    ++_queuedCount;
}

void PlaybackClock::Execute(float interval) {
    if (_queuedCount == 0) return;
    // Three commands of 0.5 s, a 0.3 s interval and a 0.4 s pop-up add 1.5 + 0.3 + 0.8 = 2.6 s.
    _seconds += _queued + interval + static_cast<double>(_queuedCount - 1) * DamageTime();
    _queued = 0.0;
    _queuedCount = 0;
}

void PlaybackClock::Reset() { *this = PlaybackClock{}; }

}  // namespace battle_pacing
