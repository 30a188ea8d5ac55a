#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Samples the wind twice a second and turns an indicator into it.
class WindDetection : public Component {
public:
    ObjectHandle WindRayStart;
    ObjectHandle WindEffectOn;  ///< Its forward axis is turned to where the wind comes from.

    float windSpeedG = 0;      ///< Knots.
    float windDirectionG = 0;  ///< Compass degrees the wind comes from.

    void Update() override;
    void WindDetectionSample();

private:
    float tTrig05 = 0;
};

}  // namespace Kestrane::sail
