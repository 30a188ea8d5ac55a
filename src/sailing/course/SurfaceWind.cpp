/*
 * The fan turns towards its target at height 0 and pushes each Floater it meets, which gathers the
 * pushes as velocity and moves by it in FixedUpdate.
 */
#include "sailing/course/SurfaceWind.h"

namespace Kestrane::sail {

void Floater::FixedUpdate() {
    Object().TranslateWorld(velocity_ * Time::fixedDelta);
    // The clamp keeps a large drag from reversing the motion: drag 60 at a 0.02 s step gives 0,
    // not -0.2.
    velocity_ *= Clamp01(1 - drag * Time::fixedDelta);
}

void SurfaceWind::Update() {
    if (!target) return;
    const Vec3 windGenerator{target->Position().x, 0, target->Position().z};
    Object().LookAt(windGenerator);
    if (debugLine) debugLine->SetLocalScale({1, 1, glm::distance(Object().Position(), windGenerator)});
}

void SurfaceWind::OnParticleCollision(GameObject& other) const {
    constexpr float force = 50;
    if (auto* body = other.GetComponent<Floater>()) {
        body->AddForce(engine::NormalizedOrZero(other.Position() - Object().Position()) * force);
    }
}

}  // namespace Kestrane::sail
