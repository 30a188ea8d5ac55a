/*
 * Casts a ray by carrying it into each collider's unit space, where every box, sphere or cylinder
 * has extent -1..1, and clipping a span of distances to the shape. What is left of the span starts
 * at the hit distance. Colliders whose bounds miss the ray's bounds are skipped before the matrix
 * inverse is needed. The hits go into one list that each cast clears and refills.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// The stretch of a ray that is still inside everything it has been clipped to.
struct Span {
    float from, to;

    // Written as a negation so that a NaN end also counts as empty.
    bool Empty() const { return !(from <= to); }
    void Keep(float a, float b) {
        // The ends may come in either order, as a negative direction swaps them. The span only
        // ever narrows, so an emptied one stays empty.
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    void Drop() { to = from - 1; }

    /// To between -1 and 1 on one axis.
    void ClipToSlab(float origin, float direction) {
        if (direction != 0) {
            // From -3 with direction 2, the faces are crossed at 1 and 2. A ray parallel to them
            // would divide by zero, so there the origin alone decides.
            Keep((-1 - origin) / direction, (1 - origin) / direction);
        } else if (std::abs(origin) > 1) {
            Drop();
        }
    }

    /// To the unit ball; with one axis zeroed, to the endless unit cylinder along it.
    void ClipToRound(Vec3 origin, Vec3 direction) {
        const float speedSquared = glm::dot(direction, direction);
        // Where the ray passes closest to the centre. With no speed, as for a ray along a
        // cylinder's axis, the origin itself is tested and the span is left to the caps.
        const float nearest = speedSquared > 0 ? -glm::dot(origin, direction) / speedSquared : 0;
        const Vec3 closest = origin + direction * nearest;
        const float room = 1 - glm::dot(closest, closest);
        if (room < 0) {
            Drop();
        } else if (speedSquared > 0) {
            // Half the chord, by Pythagoras: from z -3 with direction 1, `nearest` is 3 and `half`
            // is 1, so the span is 2 to 4.
            const float half = std::sqrt(room / speedSquared);
            Keep(nearest - half, nearest + half);
        }
    }
};

Span Pierce(const Collider& collider, Vec3 worldOrigin, Vec3 worldDirection, float length) {
    const Mat4& fromUnit = collider.Placed().fromUnit;
    const glm::mat3 toUnit = glm::inverse(glm::mat3(fromUnit));
    const Vec3 origin = toUnit * (worldOrigin - Vec3(fromUnit[3]));
    // Left unnormalised on purpose, which keeps spans in world distance. For a sphere of size 4
    // whose centre is 10 ahead, the unit direction has length 0.5, and the span is still 8 to 12.
    const Vec3 direction = toUnit * worldDirection;

    // Starting at 0 gives a ray that begins inside the shape a hit at distance 0.
    Span span{0, length};
    if (!IsFinite(origin) || !IsFinite(direction)) span.Drop();  // flattened to nothing
    switch (collider.GetShape()) {
        case Shape::Box:
            for (int axis = 0; axis < 3; ++axis) span.ClipToSlab(origin[axis], direction[axis]);
            break;
        case Shape::Sphere: span.ClipToRound(origin, direction); break;
        case Shape::Cylinder:
            span.ClipToSlab(origin.y, direction.y);
            span.ClipToRound({origin.x, 0, origin.z}, {direction.x, 0, direction.z});
            break;
    }
    return span;
}

struct HitList final : System {
    HitList() { hits.reserve(64); }
    std::vector<RayHit> hits;
};

}  // namespace

std::span<const RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length) {
    auto& hits = Engine::Current().Use<HitList>().hits;
    // Clearing keeps the capacity, so later casts reuse the memory.
    hits.clear();
    const Vec3 low = glm::min(origin, origin + direction * length);
    const Vec3 high = glm::max(origin, origin + direction * length);
    ForEachComponent<Collider>([&](Collider& collider) {
        if (!collider.IsActiveAndEnabled()) return;
        const auto& placed = collider.Placed();
        if (glm::any(glm::lessThan(high, placed.min)) || glm::any(glm::greaterThan(low, placed.max))) return;
        const Span span = Pierce(collider, origin, direction, length);
        if (!span.Empty()) hits.push_back({&collider, &collider.Object(), span.from});
    });
    return hits;
}

}  // namespace engine
