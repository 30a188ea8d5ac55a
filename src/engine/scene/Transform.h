#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

/// The place of a scene object, relative to its parent ("local") and in the world. Euler angles are degrees, apply z,
/// then x, then y, and read back in [0, 360).
class Transform {
public:
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees);

    Vec3 Right() const { return Rotation() * axisRight; }
    Vec3 Up() const { return Rotation() * axisUp; }
    Vec3 Forward() const { return Rotation() * axisForward; }

    /// Moves along the object's own axes, in world units.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void TranslateWorld(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(LocalRotation() * FromEuler(degrees)); }
    /// Orbits a world point about a world axis, turning with the orbit.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// From the object's space to the world's, and back.
    Vec3 TransformPoint(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 InverseTransformPoint(Vec3 point) const;

    const Mat4& WorldMatrix() const {
        if (stale_) Refresh();
        return world_;
    }
    /// Differs from its last value whenever WorldMatrix() may.
    std::uint32_t WorldVersion() const {
        if (stale_) Refresh();
        return version_;
    }

protected:
    friend class Interpolator;

    struct Pose {
        Vec3 position{0};
        Quat rotation = noRotation;
        /// The angles as they were set, so that they read back without rounding errors.
        std::optional<Vec3> euler = Vec3{0};

        bool SamePlaceAs(const Pose& other) const { return position == other.position && rotation == other.rotation; }
    };

    void MarkStale();

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;

private:
    void Refresh() const;

    Pose local_;
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_ = noRotation;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace engine
