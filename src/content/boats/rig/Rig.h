#pragma once

#include "content/boats/BoatDesign.h"

namespace content {

/// Adds "Rig" with its mast, shrouds and "WindIndicator", and under it "MainsailMastBoom" with the boom on its
/// "BoomPivot". Returns "MainsailMastBoom", which swings about the mast and has its origin at the gooseneck.
GameObject& AddSpars(GameObject& model, const BoatDesign& design, Detail detail);

/// Adds "Jib", raked along the forestay, and under it "jib11" with the twelve bones. Returns "jib11", which swings
/// about the forestay.
GameObject& AddJib(GameObject& model, const RigPlan& rig, Detail detail);

/// Adds the ribbons "WindIndicatorDS" and "WindIndicatorDP" on the side decks.
void AddDeckIndicators(GameObject& model, const BoatDesign& design, Detail detail);

/// Adds the mainsheet from the boom to the cockpit.
void AddMainsheet(GameObject& model, GameObject& mastBoom, const BoatDesign& design);

/// Mast, shrouds and a boom with the sail stowed on it, in the hull's space.
void AppendStowedRig(MeshBuilder& b, const BoatDesign& design, Color cover);

}  // namespace content
