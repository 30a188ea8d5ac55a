#pragma once

#include "content/scenes/SailingScene.h"

namespace content {

/// All seventeen sticks, with their icons, and the buttons of the automatic aids.
void BuildSticks(const SailingContext& scene);

}  // namespace content
