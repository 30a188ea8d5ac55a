#pragma once

#include "content/boats/BoatDesign.h"

// Boats that nobody sails.
namespace content {

/// Fills `root` with a boat that replays a recorded run: "camTarget", a hull tagged "ghost", and "OnBoardAll", whose
/// first child holds "Rig/MainsailMastBoom" with "ColourPatch", "SailNum1" to "SailNum3", "ClothSail" and "GhostSail".
void BuildRecordedBoat(GameObject& root, BoatType type);

struct SceneryBoat {
    GameObject& onBoard;       ///< roll it for heel
    GameObject& sailAssembly;  ///< yaw it to swing the boom, positive to port
    GameObject& sailor;        ///< move it across to make the sailor hike
};
/// Fills `root` with a boat under sail, with its shadow and wake and no collider.
SceneryBoat BuildSceneryBoat(GameObject& root, BoatType type, Color topsides, Detail detail = Detail::Low);

/// Adds a boat at rest, sails stowed, to a mesh of scenery.
void AppendMooredBoat(MeshBuilder& b, BoatType type, Color topsides);

}  // namespace content
