#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Samples the tide every two seconds, and turns and stretches an indicator to show it.
class TideDetection : public Component {
public:
    ObjectHandle tideRayStart;
    ObjectHandle tideEffectOnRotation;  ///< Its forward axis is turned to where the water flows.
    ObjectHandle tideEffectOnLength;    ///< Scaled to one unit of length a knot.

    float tideSpeedG = 0;      ///< Knots, never negative.
    float tideDirectionG = 0;  ///< Compass degrees the water flows to.
    float stretchLength = 0;

    void Update() override;
    void TideDetectionSample();

private:
    float tTrig = 0;
};

}  // namespace Kestrane::sail
