#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace Kestrane::sail {

/// More knots than any wind, tide or boat reaches in play.
inline constexpr float maxKnots = 200;
/// Further from the origin than any water.
inline constexpr float worldLimit = 100000;

/// Held to -limit..limit, with NaN as 0. Preferences, trials and peers all feed the boat, and one NaN would stay.
inline float Bounded(float value, float limit) {
    return std::isnan(value) ? 0 : engine::Clamp(value, -limit, limit);
}

inline engine::Vec3 WithinWorld(engine::Vec3 position) {
    return {Bounded(position.x, worldLimit), Bounded(position.y, worldLimit), Bounded(position.z, worldLimit)};
}

/// Any finite angle as it is, and the rest as 0.
inline float FiniteOrZero(float degrees) {
    return std::isfinite(degrees) ? degrees : 0;
}

inline float SinDeg(float degrees) {
    return std::sin(degrees * engine::degToRad);
}

inline float HorizontalLength(engine::Vec3 v) {
    return std::hypot(v.x, v.z);
}

}  // namespace Kestrane::sail
