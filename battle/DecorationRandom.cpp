/*
 * Keeps one process-wide random source in a function-local static, which both draw calls read and
 * SetRandomSource swaps; the default has a fixed seed, so its draws repeat from run to run.
 */
#include "battle/DecorationRandom.h"
#include "core/ProcessState.h"

namespace {
std::shared_ptr<RandomSource>& Slot() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(20260101u);
    return source;
}
}  // namespace

RandomSource& DecorationRandom::Random() { return *Slot(); }

int DecorationRandom::Range(int min, int max) { return Slot()->NextInt(min, max); }

void DecorationRandom::SetRandomSource(std::shared_ptr<RandomSource> source) {
    ProcessState::OnReset(&Slot(), [] { SetRandomSource(nullptr); });
    Slot() = source ? std::move(source) : std::make_shared<SeededRandomSource>(20260101u);
}
