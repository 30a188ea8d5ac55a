#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The weather that the sea, the sky and the flags are drawn with. It changes nothing but the picture. The sea is the
/// plane y = 0.
struct Environment {
    float windDirection = 0.0f;  ///< compass degrees the wind comes from; the waves come round to it gradually
    float windSpeed = 6.0f;      ///< knots
    float sunBearing = 125.0f;   ///< compass degrees
    float sunHeight = 33.0f;     ///< degrees above the horizon

    Vec3 TowardsSun() const;

    static Environment& Current();
};

}  // namespace engine
