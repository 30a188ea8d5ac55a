/*
 * Draws 64-bit values from a single advancing state and maps them to int and float ranges. The
 * Random functions do the same on the engine's shared stream, so each draw there shifts the
 * results of later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int: the full range counts 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float a, float b) {
    constexpr std::uint64_t steps = 0xFFFFFF;
    // Dividing by the largest masked value lets t reach 1. From 2 to 4, a draw of 0 gives 2 and
    // one of 0xFFFFFF gives 4.
    const double t = static_cast<double>(Next() & steps) / steps;
    return static_cast<float>(a + (double{b} - a) * t);
}

int Random::Range(int min, int max) {
    return Engine::Current().GetRandom().Range(min, max);
}

float Random::Range(float a, float b) {
    return Engine::Current().GetRandom().Range(a, b);
}

}  // namespace engine
