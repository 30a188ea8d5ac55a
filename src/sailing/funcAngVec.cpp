/*
 * Wraps compass angles into the ranges that callers ask for, and does small vector sums beside
 * them. Most of the compass functions reduce their input through ChangeWithin0To360 first, while
 * AclockwiseToB compares its angles as they come. Angle counts from +x, and DirectionOf gets
 * compass degrees out of it by swapping the axes. No function here keeps state of its own between
 * calls.
 */
#include "sailing/funcAngVec.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Kestrane::sail::funcAngVec {

using engine::degToRad;
using engine::radToDeg;

float ChangeWithin0To360(float Deg) {
    return engine::WrapDegrees(Deg);
}

// A value already in range comes back untouched. Otherwise a wrapped angle below 180 gains a turn,
// so 90 gives 450.
float ChangeWithin180To540(float Deg) {
    if (Deg >= 180 && Deg < 540) return Deg;
    const float wrapped = ChangeWithin0To360(Deg);
    if (wrapped >= 180) return wrapped;
    // Adding a turn can round up to the excluded end.
    return wrapped + 360 >= 540 ? 180 : wrapped + 360;
}

float ChangeWithinNeg360To0(float Deg) {
    // Wrapping the mirrored angle flips the range: 90 becomes -90, wraps to 270 and gives -270.
    // Subtracting from 0, rather than negating, keeps a zero result from being -0.
    return 0 - ChangeWithin0To360(-Deg);
}

float ChangeWithinPlusMinus180(float Deg) {
    return AnglePlusMinusFrom360(ChangeWithin0To360(Deg));
}

float angleBetweenDeg(float deg1, float deg2) {
    const auto [low, high] = std::minmax({ChangeWithin0To360(deg1), ChangeWithin0To360(deg2)});
    // Beyond half a turn the short way crosses north: 350 and 10 give 10 + (360 - 350) = 20.
    return high - low <= 180 ? high - low : low + (360 - high);
}

bool AclockwiseToB(float degA, float degB) {
    const float turn = degB - degA;
    // A difference below -180 is a clockwise turn across north: from 350 to 10 it is -340.
    return (turn > 0 && turn < 180) || turn < -180;
}

float RandomDirectionBetween2Angles(float deg1, float deg2) {
    const auto [low, high] = std::minmax({ChangeWithin0To360(deg1), ChangeWithin0To360(deg2)});
    // Across north the lower angle gains a turn: 350 and 10 draw between 350 and 370, and a draw
    // of 365 wraps to 5.
    return ChangeWithin0To360(engine::Random::Range(high, high - low > 180 ? low + 360 : low));
}

Vec3 AngleValueToV3(float angleDeg, float value, int notAxis2isY) {
    if (notAxis2isY != horizontalPlane) return Vec3{0};
    const float radians = ChangeWithin0To360(angleDeg) * degToRad;
    return {std::sin(radians) * value, 0, std::cos(radians) * value};
}

float AngleFromV2(float fy, float fx) {
    if (fx == 0) return 0;
    if (fy == 0) return fx > 0 ? -90 : 90;
    return ChangeWithin0To360(Angle(fx, fy));
}

float DirectionOf(Vec3 v) {
    return v.x == 0 && v.z == 0 ? 0 : ChangeWithin0To360(Angle(v.z, v.x));
}

float ValueFromV2(float f1, float f2) {
    return std::sqrt(f1 * f1 + f2 * f2);
}

float Angle(Vec2 v) {
    return Angle(v.x, v.y);
}

float Angle(float x, float y) {
    return std::atan2(y, x) * radToDeg;
}

float AngleBetween(Vec2 a, Vec2 b) {
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(engine::Clamp(glm::dot(a, b) / (glm::length(a) * glm::length(b)), -1, 1)) * radToDeg;
}

float DistanceToLine(const Ray& ray, Vec3 point) {
    return glm::length(glm::cross(ray.direction, point - ray.origin));
}

Vec2 Reflect(Vec2 v, Vec2 normal) {
    // The normal must have unit length: (1, -1) off (0, 1) gives (1, 1).
    return v - 2 * glm::dot(v, normal) * normal;
}

void Reflect(Vec2* v, Vec2 normal) {
    *v = Reflect(*v, normal);
}

Vec2 RotateBy(Vec2 v, float a, bool bUseRadians) {
    const float radians = bUseRadians ? a : a * degToRad;
    return v * std::cos(radians) + Orth(v) * std::sin(radians);
}

void RotateBy(Vec2* v, float a, bool bUseRadians) {
    *v = RotateBy(*v, a, bUseRadians);
}

Vec2 Orth(Vec2 v) {
    return {-v.y, v.x};
}

bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2,
                          Vec3 lineDirection2) {
    constexpr float tolerance = 0.0001f;
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 normal = glm::cross(lineDirection1, lineDirection2);
    const float normalSquared = glm::dot(normal, normal);
    // The first test fails for skew lines, the second for parallel ones. With unit directions,
    // lines within about 0.57 degrees of each other count as parallel.
    const bool meet = std::abs(glm::dot(between, normal)) < tolerance && normalSquared > tolerance;
    intersection = Vec3{0};
    if (meet) {
        // Counted in lengths of lineDirection1, and negative when the lines meet behind
        // linePoint1.
        const float along = glm::dot(glm::cross(between, lineDirection2), normal) / normalSquared;
        intersection = linePoint1 + lineDirection1 * along;
    }
    return meet;
}

float Rounded(float flIn) {
    return engine::RoundHalfEven(flIn * 10) / 10;
}

std::string StrFillSufix0(int intToConvert) {
    return (intToConvert <= 9 ? "0" : "") + std::to_string(intToConvert);
}

}  // namespace Kestrane::sail::funcAngVec
