/*
 * Draws integers from an inclusive range, either by reducing a seeded 64-bit engine's output or by
 * taking queued values that must fit the range.
 */
#include "core/RandomSource.h"

#include <string>

#include "core/GameError.h"

int SeededRandomSource::NextInt(int lo, int hi) {
    if (lo >= hi) return lo;
    // Rejection-free mapping through 64-bit span keeps results identical across standard libraries,
    // unlike std::uniform_int_distribution whose algorithm is implementation-defined.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    // A multiple of span, so every remainder is equally likely: for 1 to 6 the span is 6, the
    // limit is 2^64 - 4, and the top four raw values are drawn again.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t v;
    do {
        v = _engine();
    } while (v >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(v % span));
}

int ScriptedRandomSource::NextInt(int lo, int hi) {
    ++_draws;
    if (_values.empty())
        throw GameError("unexpected random draw " + std::to_string(_draws) + " in [" + std::to_string(lo) + ", " +
                        std::to_string(hi) + "]: nothing scripted");
    const int v = _values.front();
    // Removed before the range check, so a rejected value is used up too.
    _values.pop_front();
    if (v < lo || v > hi)
        throw GameError("scripted value " + std::to_string(v) + " of draw " + std::to_string(_draws) +
                        " is outside [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return v;
}
