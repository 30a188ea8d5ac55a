#pragma once

#include "game/Prelude.h"

namespace content {

/// A base wind or a gust.
Template WindTemplate();
/// A mark that a player drops.
Template DroppedMarkTemplate();
/// "Wavelet": a ripple, for a boat's sensors.
Template WaveletTemplate();
/// "ChequeredMarker": the finish of an upwind lesson.
Template ChequeredMarkerTemplate();

/// Registers the two that boats ask for by name.
void RegisterCourseTemplates();

/// The burst of confetti at a popped mark, hidden.
GameObject& BuildCelebration();

}  // namespace content
