/*
 * Sets one local coordinate on each update to the value read in `Start` plus a sine of the clock,
 * so the swing does not drift and the other two coordinates are left alone.
 */
#include "sailing/course/BounceGo.h"

#include <cmath>

namespace Kestrane::sail {

namespace {

float& Along(Vec3& position, const std::string& axis) {
    if (axis == "x") return position.x;
    // Any name but "x" and "z" means y.
    return axis == "z" ? position.z : position.y;
}

}  // namespace

void BounceGo::Start() {
    Vec3 position = Object().LocalPosition();
    startVal = Along(position, bounceAxis);
}

void BounceGo::Update() {
    const float newValue = startVal + bounceMax * static_cast<float>(std::sin(Time::Now() * bounceRate));
    if (flipAtEnds) Object().SetLocalEuler({0, newValue < oldValue ? 180 : 0, 0});
    oldValue = newValue;

    Vec3 position = Object().LocalPosition();
    Along(position, bounceAxis) = newValue;
    Object().SetLocalPosition(position);
}

}  // namespace Kestrane::sail
