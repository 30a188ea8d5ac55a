#pragma once

#include <array>
#include <span>

#include "game/Prelude.h"
#include "sailing/environment/RaceSettings.h"

namespace Kestrane::sail {

/// The race course's plan, in the space of its group: the start line lies across the origin, the top mark along +z
/// and the bottom mark just above the line. The rounding triggers run out from each mark: across the course from the
/// top mark, and back across it from the bottom one.
namespace courseplan {

constexpr float lineHalfLength = 22;
constexpr float topMarkDistance = 150;  ///< On a course of size 1.
constexpr Vec3 bottomMark{0, 0, 16};

/// The checkpoints that a boat reports, in the order in which it passes them.
enum Checkpoint : std::size_t { start, mark1, mark2, mark3, finish, checkpointCount };

/// The least seconds in which any boat of these types could sail each leg of the race: [start] is 0, since a boat may
/// lie on the line at the gun, and [k] is the leg from the checkpoint before k to k. A boat is taken at its top speed
/// in the race's strongest wind, helped by the tide, and its hull may touch each end of a leg with either end of it.
std::array<float, checkpointCount> LeastLegSeconds(const RaceInForce& race, std::span<const int> boatTypes);

}  // namespace courseplan

}  // namespace Kestrane::sail
