#pragma once

#include <cstdint>

namespace engine {

/// A small generator whose sequence is the same on every platform. Scenery and effects keep their own, so that drawing
/// or not drawing never changes what happens in the game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// Uniform in [min, max). An empty range gives min.
    int Range(int min, int max);
    /// Uniform between a and b, both included, in either order.
    float Range(float a, float b);

private:
    std::uint64_t state_;
};

/// The running engine's seeded generator: all chance in the game comes from here.
namespace Random {
int Range(int min, int max);
float Range(float a, float b);
}  // namespace Random

}  // namespace engine
