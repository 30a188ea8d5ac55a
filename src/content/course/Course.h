#pragma once

#include "game/Prelude.h"
#include "sailing/environment/RaceCourse.h"

namespace content {

struct SailingContext;

/// The race course, in the space of its group: the start line lies across the origin, and the top mark along +z.
/// Both marks are left to port.
namespace course {

constexpr float lineHalfLength = Kestrane::sail::courseplan::lineHalfLength;
constexpr Vec3 bottomMark = Kestrane::sail::courseplan::bottomMark;
/// Where boats are put, in the start line's space: close-hauled on starboard tack from here crosses the line.
constexpr Vec3 spawnPoint{14, 0, -18};
/// How far from a mark the track round it is drawn.
constexpr float roundingRadius = 5;

}  // namespace course

/// The race area with its course and fly-over, and everything that the environment makes copies of.
void BuildCourse(const SailingContext& scene);

}  // namespace content
