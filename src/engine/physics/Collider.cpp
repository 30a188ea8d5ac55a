/*
 * Keeps a collider's world matrix and bounds cached, rebuilding them on demand when its object's
 * world version has changed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::Collider(Shape shape, Vec3 size, Vec3 centre) : shape_(shape), size_(size), centre_(centre) {}

void Collider::Resize(Vec3 size, Vec3 centre) {
    size_ = size;
    centre_ = centre;
    // The cache is keyed by world version alone, so without this `Placed` would go on returning
    // the old size.
    placedVersion_ = 0;
}

const Collider::Placement& Collider::Placed() const {
    const std::uint32_t version = Object().WorldVersion();
    if (version == placedVersion_) return placed_;
    placedVersion_ = version;

    const Mat4& world = Object().WorldMatrix();
    Mat4& unit = placed_.fromUnit;
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Halved because the unit shape runs from -1 to 1: a size of 6 gives an axis of 3, and
        // unrotated bounds of 3 either side of the centre.
        unit[axis] = world[axis] * (size_[axis] / 2);
        reach += glm::abs(Vec3(unit[axis]));
    }
    unit[3] = world * Vec4(centre_, 1);
    placed_.min = Vec3(unit[3]) - reach;
    placed_.max = Vec3(unit[3]) + reach;
    return placed_;
}

void Collider::Awake() {
    Engine::Current().Use<Contacts>();
}

void Collider::OnDestroy() {
    Engine::Current().Use<Contacts>().EndContactsOf(*this);
}

}  // namespace engine
