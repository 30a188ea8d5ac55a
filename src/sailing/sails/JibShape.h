#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Marks a bone of the jib with its place along the foot, 0 at the luff.
class JibBoneEach : public Component {
public:
    float flBone = 0;
};

/// The twelve bones of a jib and how they are bent: shared by the boat's jib and the tuning rig.
/// Bones run aft along -z from the tack, and positive depth is to starboard.
struct JibShape {
    static constexpr int intBoneCount = 12;
    static constexpr float maxSideAngle = 18;  ///< How far a hauled sheet swings the jib to its side.

    Curve jibLuffCurve;   ///< Depth from the luff to the deepest point.
    Curve jibLeechCurve;  ///< Depth from there to the leech.

    float jTension = 2;  ///< Bones stand a tenth of this apart.
    float jCarForward = 1;
    float jDepthMax = 0.5f;
    float jDepthPos = 4;  ///< The deepest bone.
    int jibPosition = 0;  ///< 1 set to starboard, -1 to port, 0 head to wind.

    ObjectHandle goJibSail;
    ObjectHandle goRefJib;  ///< Turns with the sail but does not heel; holds the references.
    std::vector<ObjectHandle> liBones;
    std::vector<ObjectHandle> liRefJibBone;  ///< The shape as it is.
    std::vector<ObjectHandle> liRefJibFull;  ///< The shape if it were drawing fully.

    /// Finds the bones of `goJibSail` and makes their references. False, with no bones, when a part is missing.
    bool BindBones();
    void TurnSail(float yaw) const;
    /// Lays out the fully drawn shape, whose slopes say at what angle the wind meets each bone.
    void SetRefFullPositions() const;
    /// Puts bone `i` at that depth and turns it along the cloth.
    void UpdateBonePositions(int i, float depth) const;

    bool IsLuffBone(int i) const { return static_cast<float>(i) <= jDepthPos; }
    /// The drawing sail's depth at a bone, 0..1, where the leech curve ends at bone `lastBone`.
    float Profile(int i, int lastBone = intBoneCount - 1) const;
    /// Whether a flow angle means that the wind has got behind the luff.
    bool Backwinded(float flowAngle) const { return flowAngle * static_cast<float>(jibPosition) < 0; }
    /// The share of its depth that a back-winded luff bone keeps; negative once it has blown through.
    float Fullness(int i, float flowAngle) const;

private:
    float BoneZ(int i) const { return jTension * static_cast<float>(i) * -0.1f; }
};

}  // namespace Kestrane::sail
