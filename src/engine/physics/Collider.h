#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Shape {
    Box,
    Sphere,
    Cylinder,  ///< upright: its axis is the object's y
};

/// A volume that rays hit and triggers report. It moves, turns and stretches with its object, whose tag and name tell
/// others what it is:
///     rock.AddComponent<Collider>(Shape::Cylinder, Vec3{6, 4, 6});
///
/// Contacts are looked for on colliders whose object has a component that overrides a trigger callback. Colliders under
/// one top object never trigger each other.
class Collider final : public Component {
public:
    /// `size` is the full extent on each axis and `centre` the middle, both in the object's space.
    explicit Collider(Shape shape = Shape::Box, Vec3 size = Vec3{1}, Vec3 centre = Vec3{0});

    Shape GetShape() const { return shape_; }
    void Resize(Vec3 size, Vec3 centre = Vec3{0});

    /// For wind patches and the like: rays hit it, and the search for contacts passes it by.
    bool raysOnly = false;

    /// The volume as it stands in the world.
    struct Placement {
        Mat4 fromUnit;  ///< takes the shape of extent -1..1 to the world
        Vec3 min, max;  ///< bounds
    };
    const Placement& Placed() const;

    void Awake() override;
    void OnDestroy() override;

private:
    Shape shape_;
    Vec3 size_;
    Vec3 centre_;
    mutable Placement placed_{};
    mutable std::uint32_t placedVersion_ = 0;
};

}  // namespace engine
