#pragma once

#include "content/boats/BoatDesign.h"

namespace content {

/// Ahead of the stern. The sailor sits clear of it.
inline constexpr float tillerLength = 1;

/// Adds "Rudder" and "Centreboard", which every model has though not all show them, and on wheel boats
/// "SteeringPedestal", "SteeringWheel" and the rudder's two forms.
void AddSteering(GameObject& model, const BoatDesign& design, Detail detail);

}  // namespace content
