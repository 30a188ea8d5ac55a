#pragma once

#include "engine/render/Mesh.h"

/// The shapes of a trial's course. All stand on the waterline, with their length along z.
namespace content::trialmesh {

/// Extents (x, z) at the waterline.
inline constexpr engine::Vec2 sandBarSize{12, 40};
inline constexpr engine::Vec2 islandSize{20, 50};
inline constexpr engine::Vec2 pontoonSize{3, 12};
inline constexpr engine::Vec2 rampSize{4, 9};
/// Between the two buoys, which lie along x.
inline constexpr float gateWidth = 18;
inline constexpr float finishWidth = 28;

engine::MeshPtr SandBar();
engine::MeshPtr Island();
engine::MeshPtr Pontoon();
engine::MeshPtr Ramp();
engine::MeshPtr YellowMark();
engine::MeshPtr GateBuoys();
engine::MeshPtr LollipopStick();
/// About its own centre.
engine::MeshPtr LollipopHead();
engine::MeshPtr FinishCubes();
engine::MeshPtr FinishFlags();

// Flat, for decals.
/// Of diameter 1, white, and fading out over its outer third.
engine::MeshPtr SoftDisc();
engine::MeshPtr FinishLine();
engine::MeshPtr Chevron();
/// One unit long, from the origin along +z.
engine::MeshPtr TideStreaks();
/// One unit long about the origin, pointing along -z: the way that something flows which comes from +z.
engine::MeshPtr FlowArrow();

// The editor's markers.
engine::MeshPtr LocationPin();
engine::MeshPtr SelectionMarker();

}  // namespace content::trialmesh
