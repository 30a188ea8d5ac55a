#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Something light on the water that a `SurfaceWind` can push. The water slows it down again.
class Floater : public Component {
public:
    float mass = 10;
    float drag = 1;  ///< The share of its speed that it loses in a second.

    void FixedUpdate() override;
    /// Acts for one physics step.
    void AddForce(Vec3 force) { velocity_ += force / mass * Time::fixedDelta; }

private:
    Vec3 velocity_{0};
};

/// A test fan that keeps blowing at a target. Its collider stands for its stream of particles.
class SurfaceWind : public Component {
public:
    ObjectHandle target;
    ObjectHandle debugLine;  ///< A child, one unit long along +z, that is stretched to reach the target.

    void Update() override;
    void OnTriggerStay(Collider& other) override { OnParticleCollision(other.Object()); }

    /// Pushes a `Floater` away.
    void OnParticleCollision(GameObject& other) const;
};

}  // namespace Kestrane::sail
