/*
 * Angle, rotation and rounding helpers that settle their edge cases by value instead of failing.
 * The angle functions build on `WrapDegrees`, and the vector ones on `NormalizedOrZero`.
 * `FromEuler` and `ToEuler` depend on the same order of axes, so a change to one needs the same
 * change in the other.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <limits>

namespace engine {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero distance matters when `maxStep` is negative, where the first test fails
    // and the division would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because clamping would let it through, and converting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float WrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const float remainder = std::fmod(degrees, 360.0f);
    // `fmod` keeps the sign: -450 leaves -90 and becomes 270. A remainder of 0 becomes 360, which
    // the last line turns into 0.
    const float wrapped = remainder <= 0 ? remainder + 360 : remainder;
    // A tiny negative angle rounds up to a whole turn.
    return wrapped >= 360 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the turn is 340, so -20 is returned; from 350 to 10 it is 20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Quat FromEuler(Vec3 degrees) {
    const auto about = [](Vec3 axis, float angle) {
        return angle == 0 ? noRotation : glm::angleAxis(angle * degToRad, axis);
    };
    // The rightmost factor acts first.
    return about(axisUp, degrees.y) * about(axisRight, degrees.x) * about(axisForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // The turned z axis has y equal to minus the sine of the pitch, and yaw and roll don't alter
    // that.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(pitch * radToDeg), WrapDegrees(yaw * radToDeg), WrapDegrees(roll * radToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = NormalizedOrZero(forward);
    if (forward == Vec3{0}) return noRotation;
    Vec3 right = NormalizedOrZero(glm::cross(up, forward));
    // `up` was zero or parallel to `forward`, so another axis stands in, picked so that it can't
    // be parallel too.
    if (right == Vec3{0})
        right = glm::normalize(glm::cross(std::abs(forward.y) < 0.9f ? axisUp : axisForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}

}  // namespace engine
