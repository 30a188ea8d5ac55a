#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees, and positive yaw is clockwise from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 57.29578f;

inline constexpr Vec3 axisRight{1, 0, 0};
inline constexpr Vec3 axisUp{0, 1, 0};
inline constexpr Vec3 axisForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Unlike std::clamp, this is defined when low > high (low wins), and gives low for NaN.
constexpr float Clamp(float value, float low, float high) {
    const float capped = value > high ? high : value;
    return capped > low ? capped : low;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// From a to b, with t held to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where value lies between a and b, held to 0..1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return Clamp(target, current - maxStep, current + maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// The nearest whole number, halves going to the even one.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
/// RoundHalfEven as an int. Values beyond the range of int saturate, and NaN gives 0.
int RoundToInt(double value);
/// Towards zero, saturating likewise.
int TruncateToInt(double value);

/// Into [0, 360), in constant time. NaN and the infinities give NaN.
float WrapDegrees(float degrees);
/// The shortest turn from one direction to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Along the shortest turn, with t held to 0..1. The result is not wrapped.
float LerpAngle(float from, float to, float t);

/// The rotation that applies z (roll), then x (pitch), then y (yaw).
Quat FromEuler(Vec3 degrees);
inline Quat FromYaw(float degrees) {
    return FromEuler({0, degrees, 0});
}
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axisUp);
/// Along the shortest arc, with t held to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// The unit vector along v, or zero when v is too short to have a direction.
Vec3 NormalizedOrZero(Vec3 v);

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
