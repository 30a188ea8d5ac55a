#pragma once

#include "content/ui/Kit.h"

namespace content {

/// The sticks fill a band along the bottom of the screen, this high and this wide from each corner.
constexpr float stickBandHeight = 128;
constexpr float stickBandWidth = 296;

/// All seventeen sticks with their icons and automatic-aid buttons. Call it first on the canvas, since the camera's
/// stick lies under everything else. Wires the GameManager and DisplayController of `scripts`.
void BuildSticks(kit::Parent canvas, engine::GameObject& scripts);

}  // namespace content
