#pragma once

#include "content/scenes/SailingScene.h"

namespace content {

/// The time trials' components and all their panels. Needs the hub's top row and the sticks to be built.
void BuildTimeTrials(const SailingContext& scene);

// Its pieces.
/// Top row, clock, play controls, instructions and results.
void BuildTrialControls(const SailingContext& scene);
/// The catalogue, the search and the rankings.
void BuildTrialSelection(const SailingContext& scene);
/// The developer's construction panels and trial form.
void BuildTrialEditor(const SailingContext& scene);

}  // namespace content
