#pragma once

#include <string>

#include "engine/math/Math.h"

/// Compass angles and small vector sums. Compass degrees lie in the horizontal plane: 0 along +z, 90 along +x.
namespace Kestrane::sail::funcAngVec {

using engine::Vec2;
using engine::Vec3;

/// Into [0, 360). The three wraps take constant time, and leave NaN as it is.
float ChangeWithin0To360(float Deg);
/// Into [180, 540).
float ChangeWithin180To540(float Deg);
/// Into (-360, 0].
float ChangeWithinNeg360To0(float Deg);
/// From [0, 360) to (-180, 180]. Other angles are not wrapped first.
constexpr float AnglePlusMinusFrom360(float angIn) {
    return angIn > 180 ? angIn - 360 : angIn;
}
/// Any angle into (-180, 180].
float ChangeWithinPlusMinus180(float Deg);

/// The smaller angle between two directions, 0..180.
float angleBetweenDeg(float deg1, float deg2);
/// Whether degB lies clockwise of degA by more than 0 and less than 180 degrees. Both are in [0, 360).
bool AclockwiseToB(float degA, float degB);
/// A direction on the shorter arc between the two.
float RandomDirectionBetween2Angles(float deg1, float deg2);

/// The axis code that asks AngleValueToV3 for a horizontal vector. Any other gives zero.
inline constexpr int horizontalPlane = 2;
/// The vector of length `value` along a compass angle.
Vec3 AngleValueToV3(float angleDeg, float value, int notAxis2isY = horizontalPlane);
/// atan2(fy, fx) in [0, 360), except that fx = 0 gives 0, and otherwise fy = 0 gives -90 (fx > 0) or 90. Those cases
/// are not true directions: use DirectionOf for a vector's.
float AngleFromV2(float fy, float fx);
/// The compass angle of a vector's horizontal part, in [0, 360). The zero vector gives 0.
float DirectionOf(Vec3 v);
float ValueFromV2(float f1, float f2);

/// Anticlockwise from +x, in (-180, 180].
float Angle(Vec2 v);
float Angle(float x, float y);
/// Between two non-zero vectors, 0..180.
float AngleBetween(Vec2 a, Vec2 b);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of unit length
};
/// From the endless line along the ray.
float DistanceToLine(const Ray& ray, Vec3 point);

/// Each has a form that returns the result, and one that writes it back through the pointer.
Vec2 Reflect(Vec2 v, Vec2 normal);
void Reflect(Vec2* v, Vec2 normal);
/// Anticlockwise.
Vec2 RotateBy(Vec2 v, float a, bool bUseRadians = false);
void RotateBy(Vec2* v, float a, bool bUseRadians = false);
/// A quarter turn anticlockwise.
Vec2 Orth(Vec2 v);

/// Where two lines meet. False, with a zero `intersection`, when they are parallel or skew.
bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2,
                          Vec3 lineDirection2);

/// To one decimal place, halves going to the even neighbour.
float Rounded(float flIn);
/// With a "0" in front of numbers up to 9.
std::string StrFillSufix0(int intToConvert);

}  // namespace Kestrane::sail::funcAngVec
