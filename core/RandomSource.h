#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

// The one source of uniform integers behind every game rule's random roll.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from lo to hi, both included; callers keep lo <= hi.
    virtual int NextInt(int lo, int hi) = 0;
};

// Seedable default source (a fixed engine, so a seed gives the same draws everywhere).
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed = 5489u) : _engine(seed) {}
    int NextInt(int lo, int hi) override;
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

private:
    std::mt19937_64 _engine;
};

// Test source that hands out scripted values in order; a value outside the asked range,
// or a draw with nothing scripted, throws GameError so a test sees an unexpected draw.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<int> values) : _values(values) {}
    int NextInt(int lo, int hi) override;
    void Push(int value) { _values.push_back(value); }
    // Number of draws made so far.
    int Draws() const { return _draws; }
    // Scripted values not yet drawn.
    std::size_t Remaining() const { return _values.size(); }

private:
    std::deque<int> _values;
    int _draws = 0;
};
