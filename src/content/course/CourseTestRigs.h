#pragma once

#include "game/Prelude.h"

namespace content {

/// For the development scene: a fan that blows floats about, a raft with a hole that follows the fan's target, spawned
/// paths with their followers, and an information page. They take about 30 units around `place`.
void BuildCourseTestRigs(Vec3 place, GameObject& canvas);

}  // namespace content
