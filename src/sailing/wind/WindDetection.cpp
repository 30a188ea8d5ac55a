/*
 * Reads the wind beneath a point on a countdown, keeps its speed and direction, and turns an
 * optional indicator to match. WindRayStart must be set, as it is used without a check.
 */
#include "sailing/wind/WindDetection.h"

#include "game/Countdown.h"
#include "sailing/wind/PatchSampling.h"

namespace Kestrane::sail {

void WindDetection::Update() {
    constexpr float samplePeriod = 0.5f;
    if (FallsDue(tTrig05, Time::Delta(), samplePeriod)) WindDetectionSample();
}

void WindDetection::WindDetectionSample() {
    const WindSample wind = SampleWind(WindRayStart->Position());
    windSpeedG = wind.speed;
    windDirectionG = wind.direction;
    if (WindEffectOn) WindEffectOn->SetEuler({0, windDirectionG, 0});
}

}  // namespace Kestrane::sail
