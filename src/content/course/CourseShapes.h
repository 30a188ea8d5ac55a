#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

// What the course, the gusts and the islands have in common.

namespace content {

using engine::AddMesh, engine::Material, engine::MeshBuilder, engine::SharedMesh;

namespace coursecolor {
constexpr Color mark = Color::Hex(0xFF7A1A);
constexpr Color track = Color::Hex(0xFFE066);
constexpr Color windHelp = Color::Hex(0xFFFFFF, 0.8f);
constexpr Color tideHelp = Color::Hex(0x0B3C8C);
constexpr Color bestTrack = Color::Hex(0x5CF29A, 0.85f);
constexpr Color spar = Color::Hex(0xE9EEF2);
constexpr Color dark = Color::Hex(0x16202B);
}  // namespace coursecolor

/// A child that samplers find: an upright cylinder of that width and length, tagged and carrying a `Wind` or a `Tide`.
GameObject& AddWindPatch(GameObject& parent, std::string name, Vec3 position, Vec2 size, int priority);
GameObject& AddTidePatch(GameObject& parent, std::string name, Vec3 position, Vec2 size, int priority);

/// A child with that mesh painted on the water.
GameObject& AddDecal(GameObject& parent, std::string name, engine::MeshPtr mesh, Color color, int order = 0);

/// A flat line through the points that ends in an arrowhead.
void ArrowLine(MeshBuilder& b, std::vector<Vec3> points, float width);
/// Points on a circle from one compass angle to another.
std::vector<Vec3> Arc(Vec3 centre, float radius, float fromAngle, float toAngle, int segments);
/// A flat chequered band along x about the origin.
void ChequeredBand(MeshBuilder& b, int columns, int rows, float square);
/// A float with a staff and a chequered flag, which streams towards +x.
void FlagBuoy(MeshBuilder& b, Color color);

}  // namespace content
