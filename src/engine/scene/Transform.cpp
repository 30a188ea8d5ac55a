/*
 * Stores a local pose and scale, and works out the world matrix and rotation only when they are
 * read. Setters change local values and mark the branch below as stale; world setters first
 * convert into the parent's space. A read of a stale object refreshes its ancestors on the way.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vec3 Transform::LocalEuler() const {
    return local_.euler ? *local_.euler : ToEuler(local_.rotation);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    local_.position = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    local_.rotation = glm::normalize(rotation);
    local_.euler.reset();
    MarkStale();
}

void Transform::SetLocalEuler(Vec3 degrees) {
    const Vec3 wrapped{WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    if (local_.euler == wrapped) return;
    local_.rotation = FromEuler(degrees);
    // Pitched past the vertical, the same rotation reads back as other angles.
    const bool readsBack = wrapped.x <= 90 || wrapped.x >= 270;
    // Setting a pitch of -30 wraps to 330 and is kept; a pitch of 100 is dropped, and LocalEuler
    // then derives the angles from the rotation.
    local_.euler = readsBack ? std::optional(wrapped) : std::nullopt;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale_) Refresh();
    return worldRotation_;
}

Vec3 Transform::Euler() const {
    // Under an unturned parent the world angles are the local ones, so angles that were set read
    // back exactly.
    return !parent_ || parent_->Rotation() == noRotation ? LocalEuler() : ToEuler(Rotation());
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out of
    // the world rotation.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetEuler(Vec3 degrees) {
    if (!parent_ || parent_->Rotation() == noRotation) {
        SetLocalEuler(degrees);
    } else {
        SetRotation(FromEuler(degrees));
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(degrees * degToRad, glm::normalize(axis));
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no space of its own to map into.
    if (glm::determinant(axes) == 0) return Vec3{0};
    // The 3x3 part holds rotation and scale without the offset, hence the subtraction. For an
    // unrotated object at x = 10 with scale 2, a point at x = 14 maps to 2.
    return glm::inverse(axes) * (point - Position());
}

// A stale object's descendants are all stale too, so the walk ends at the first one.
void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
    world_ = ComposeMatrix(local_.position, local_.rotation, scale_);
    worldRotation_ = local_.rotation;
    if (parent_) {
        // Reading the parent refreshes it first, so a fresh object never hangs below a stale one.
        // MarkStale relies on this when it stops early.
        world_ = parent_->WorldMatrix() * world_;
        worldRotation_ = parent_->Rotation() * worldRotation_;
    }
    ++version_;
    stale_ = false;
}

}  // namespace engine
