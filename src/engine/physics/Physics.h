#pragma once

#include <span>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;

struct RayHit {
    Collider* collider;
    GameObject* object;  ///< the collider's object
    float distance;
};

namespace Physics {

/// Every shown collider on the ray, oldest first and not by distance. A ray that starts inside a collider hits it at
/// distance 0. `direction` is a unit vector. Allocates nothing; the result is good until the next cast.
std::span<const RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length);

bool Overlap(const Collider& a, const Collider& b);

}  // namespace Physics
}  // namespace engine
