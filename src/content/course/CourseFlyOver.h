#pragma once

#include "game/Prelude.h"

namespace content {

struct SailingContext;

/// The tour of the course before a race, inside the course's group: a marker runs round a painted track, seen first
/// from a camera that flies along with it and then from overhead. The top mark must have been built.
void BuildCourseFlyOver(const SailingContext& scene, GameObject& courseGroup);

}  // namespace content
