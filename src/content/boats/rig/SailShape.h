#pragma once

#include "content/boats/Materials.h"

namespace content {

/// The outline and markings of a sail. It lies flat in its y-z plane with the tack at the origin and the leech towards
/// -z; u runs from luff to leech, and v from foot to head.
struct SailShape {
    std::string_view name;
    float luff;
    float foot;
    float roach;     ///< how far the leech bows out, as a share of the foot
    float clewRise;  ///< of the clew above the tack
    float depth;     ///< of the belly when it is full

    /// The width at a height, as a share of the foot.
    float ChordAt(float v) const { return (1 - v) * 0.97f + 0.03f + roach * std::sin(v * engine::pi); }
    Vec3 FlatPoint(float u, float v) const { return {0, luff * v + clewRise * u * (1 - v), -foot * ChordAt(v) * u}; }
};

/// Moves or skins the vertex at (u, v).
using Bend = std::function<void(float u, float v, engine::Vertex& vertex)>;

/// The cloth with its coloured bands. It is built once for each shape, detail and colour.
MeshPtr SailMesh(const SailShape& sail, Detail detail, Color trim, const Bend& bend);

/// Shows a mesh that the bones bend from where they stand now.
void AddCloth(GameObject& object, MeshPtr mesh, const Material& material, const std::vector<ObjectHandle>& bones);

/// A full sail with no bones, for boats other than the player's. It bellies to the side that `swivel` has swung to.
GameObject& AddSetSail(GameObject& parent, std::string name, const SailShape& sail, Color trim, GameObject& swivel,
                       Color cloth = {});

/// Skins a point to a row of `count` evenly spaced bones, at `along` in bones from the first, with a smooth curve
/// through them. The point follows by `strength`.
engine::Skin SkinAlongBones(float along, int count, float strength);

}  // namespace content
