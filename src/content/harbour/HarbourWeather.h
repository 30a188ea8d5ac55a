#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {
class WindDetection;
}

namespace content {

/// Brings the waves, the flags and the moored boats round to the wind.
class HarbourWeather final : public Component {
public:
    /// Samples the wind that blows over the whole harbour. Without it, the wind is a steady northerly.
    Handle<WindDetection> wind;

    /// Keeps the object's forward axis into the wind, give or take `wander` degrees. It rocks by `roll` degrees.
    void SwingToWind(GameObject& object, float wander, float roll = 0);

    void Update() override;

private:
    struct Swinger {
        ObjectHandle object;
        float wander, roll;
    };

    std::vector<Swinger> swingers_;
    float direction_ = 0;
};

/// A flag on a pole of that height.
void AddFlagpole(GameObject& parent, Vec3 foot, float height, Color color, HarbourWeather& weather);

}  // namespace content
