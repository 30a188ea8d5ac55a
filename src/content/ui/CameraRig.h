#pragma once

#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"

namespace content {

/// "Main Camera" with its mount, the drone target, and the inset view with its two cameras, frame and button.
void BuildCameraRig(const SailingContext& scene);

/// The drop-down that chooses what the camera follows in a time trial.
kit::Widget<engine::ui::Dropdown> BuildCameraTargetChooser(kit::Parent parent, engine::GameObject& scripts);

}  // namespace content
