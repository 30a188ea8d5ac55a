#pragma once

#include <vector>

#include "content/boats/SceneryBoats.h"
#include "game/Prelude.h"

namespace content {

/// The boat to chase. It sails round the closed course, and starts over each time `parent` is shown.
void BuildYellowTail(GameObject& parent, const std::vector<Vec3>& course);

/// Dinghies that follow each other round two marks on either side of `centre`. Gives the places of the marks.
std::vector<Vec3> BuildPathBoats(GameObject& parent, Vec3 centre);

/// A closed course across a northerly, with a tack at each end. It starts at its east end, going west.
std::vector<Vec3> FigureOfEight(Vec3 centre, float halfLength);

/// Fills `root` with a boat that trims its sails and heels to whatever wind it is carried through.
void CrewBoat(GameObject& root, BoatType type, Color topsides, Detail detail);

}  // namespace content
