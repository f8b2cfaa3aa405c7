#pragma once
#include <cstddef>

#include "battle/ActionCommand.h"

// How long the battle screen plays what the engine hands it, in seconds at the current speed
// (GameManager::AnimationSpeedScale). The battle screen animates with these numbers and the
// headless view adds them up, so play time measured without a screen is the screen's own.
namespace battle_pacing {

// Delay between the portraits of a new round's turn order, one after the other.
inline constexpr float kPortraitStagger = 0.02f;
// Delay before the turn-order portraits slide after a turn.
inline constexpr float kPortraitSlideDelay = 0.1f;

// One portrait move, one damage pop-up, one health-bar change.
float MoveTime();
float DamageTime();
float BloodTime();

// Playing time of a new round's turn order of `portraits` roles.
float ReorderSeconds(std::size_t portraits);
// Playing time of the slide after a turn while `portraits` roles are still to act.
float RefreshSeconds(std::size_t portraits);
// Playing time of one command: its pop-ups and bar changes when any record shows a text.
float CommandSeconds(const ActionCommand& command);

// The screen's command queue as a clock: queued playing times run one after another when the
// engine starts playback, the first followed by the engine's pause, the rest by one pop-up time.
class PlaybackClock {
public:
    // Queues a command that plays for `seconds`.
    void Queue(float seconds);
    // Plays the whole queue (CommandExecute): nothing when it is empty.
    void Execute(float interval);
    // Seconds played so far.
    double Seconds() const { return _seconds; }
    // Back to zero with an empty queue.
    void Reset();

private:
    double _seconds = 0.0;
    double _queued = 0.0;
    int _queuedCount = 0;
};

}  // namespace battle_pacing
