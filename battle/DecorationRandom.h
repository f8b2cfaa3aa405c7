#pragma once
#include <memory>

#include "core/RandomSource.h"

// The random source of draws that only decorate playback (floating-text offsets and the like).
// It is kept apart from the game rules' source so that a battle's outcome under a seed is the same
// on screen and headless.
class DecorationRandom {
public:
    DecorationRandom() = delete;
    // The decoration source; never null.
    static RandomSource& Random();
    // A uniform integer from min to max, both included, from the decoration source.
    static int Range(int min, int max);
    // Replaces the source (nullptr restores a freshly seeded default).
    static void SetRandomSource(std::shared_ptr<RandomSource> source);
};
