#pragma once

#include "content/ui/Kit.h"

namespace content {

/// "Main Camera" (unless the scene has one), its mount, the drone target and the two inset cameras. Wires the
/// CameraControl of `scripts`.
void BuildCameraRig(engine::GameObject& scripts);

/// The inset view's frame and button, 120 x 84. The inset cameras draw wherever it is placed.
kit::Widget<> BuildInsetView(kit::Parent parent, engine::GameObject& scripts);

/// The drop-down that chooses what the camera follows in a time trial.
kit::Widget<engine::ui::Dropdown> BuildCameraTargetChooser(kit::Parent parent, engine::GameObject& scripts);

}  // namespace content
