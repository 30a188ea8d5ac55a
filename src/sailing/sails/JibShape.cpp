/*
 * Bends twelve bones into a sail by placing each at a depth from two curves and turning it along
 * the line through its neighbours. BindBones must succeed first, since placing and reading bones
 * indexes its three lists unchecked. Of the two reference sets, one holds the fully drawn shape
 * that Fullness measures against, and the other keeps unscaled heights for UpdateBonePositions.
 */
#include "sailing/sails/JibShape.h"

#include <algorithm>
#include <optional>

#include "sailing/boat/ModelParts.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {
namespace {

/// The yaw of the line through the neighbours of bone `i`, unless they stand abreast.
std::optional<float> SlopeAt(const std::vector<ObjectHandle>& bones, int i) {
    // At either end the bone is its own neighbour. For steps of 0.1 in x and -0.4 in z the yaw is
    // atan(-0.25), about -14, returned as 346.
    const Vec3 before = bones[std::max(i - 1, 0)]->LocalPosition();
    const Vec3 after = bones[std::min(i + 1, JibShape::intBoneCount - 1)]->LocalPosition();
    if (after.z == before.z) return std::nullopt;
    return funcAngVec::ChangeWithin0To360(std::atan((after.x - before.x) / (after.z - before.z)) * engine::radToDeg);
}

}  // namespace

bool JibShape::BindBones() {
    liBones.clear();
    liRefJibBone.clear();
    liRefJibFull.clear();
    const ObjectHandle goJibBoneParent = FindPart(goJibSail, "Armature");
    for (int i = 0; i < intBoneCount; ++i) {
        const ObjectHandle bone = FindPart(goJibBoneParent, fmt::format("Bone{}", i));
        if (!bone || !goRefJib) {
            // An empty `liBones` is the sign of failure, though the reference lists may be partly
            // filled.
            liBones.clear();
            return false;
        }
        bone->AddComponent<JibBoneEach>().flBone = static_cast<float>(i);
        liBones.push_back(bone);
        liRefJibBone.emplace_back(goRefJib->AddChild(fmt::format("RefJibBone{}", i), bone->LocalPosition()));
        liRefJibFull.emplace_back(goRefJib->AddChild(fmt::format("RefJibFull{}", i), bone->LocalPosition()));
    }
    SetRefFullPositions();
    return true;
}

void JibShape::TurnSail(float yaw) const {
    TurnPart(goJibSail, funcAngVec::ChangeWithin0To360(yaw));
    TurnPart(goRefJib, funcAngVec::ChangeWithin0To360(yaw));
}

float JibShape::Profile(int i, int lastBone) const {
    const auto bone = static_cast<float>(i);
    if (IsLuffBone(i)) return jibLuffCurve.Evaluate(std::abs(bone / jDepthPos));
    return jibLeechCurve.Evaluate(std::abs((bone - jDepthPos) / (static_cast<float>(lastBone) - jDepthPos)));
}

float JibShape::Fullness(int i, float flowAngle) const {
    const float yaw = liRefJibFull[i]->LocalEuler().y;
    // The divisor is the cloth's slope from the centreline: yaw 340 to starboard gives 20, so a
    // flow angle of -10 keeps 0.5 and one of -30 gives -0.5.
    return 1 - std::abs(flowAngle / (jibPosition > 0 ? 360 - yaw : yaw));
}

void JibShape::SetRefFullPositions() const {
    constexpr int lastReferenceBone = 10;
    for (int i = 0; i < intBoneCount; ++i) {
        const float depth = Profile(i, lastReferenceBone) * static_cast<float>(jibPosition) * jDepthMax;
        liRefJibFull[i]->SetLocalPosition({depth, liBones[i]->LocalPosition().y, BoneZ(i)});
        if (const auto yaw = SlopeAt(liRefJibFull, i)) TurnPart(liRefJibFull[i], *yaw);
    }
}

void JibShape::UpdateBonePositions(int i, float depth) const {
    GameObject& bone = *liBones[i];
    GameObject& reference = *liRefJibBone[i];
    // The height comes from the reference, which stays unscaled; taken from the bone,
    // `jCarForward` would shrink it again at each call.
    const Vec3 place{std::isfinite(depth) ? depth : 0, reference.LocalPosition().y, BoneZ(i)};
    reference.SetLocalPosition(place);
    bone.SetLocalPosition({place.x, place.y * jCarForward, place.z});

    if (i == intBoneCount - 1) {
        // Needs bone 10 turned first, so callers go up in order.
        bone.SetLocalRotation(liBones[i - 1]->LocalRotation());
    } else if (const auto yaw = SlopeAt(liBones, i)) {
        const float jibTwistDeg = i == 0 ? 0 : (1 - jCarForward) * 10 * static_cast<float>(jibPosition);
        bone.SetLocalEuler({0, *yaw, jibTwistDeg});
        reference.SetLocalEuler({0, *yaw, 0});
    }
}

}  // namespace Kestrane::sail
