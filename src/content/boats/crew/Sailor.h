#pragma once

#include "content/boats/BoatDesign.h"

namespace content {

/// Adds "Sailor", which the boat model moves about the deck. The figure below it holds "Sailor_female", "Sailor_male"
/// and the pointing arm "Arrow"; it sits, turns inboard and leans out to suit its place.
GameObject& AddSailor(GameObject& model, const BoatDesign& design, Detail detail);

}  // namespace content
