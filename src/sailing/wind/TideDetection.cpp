/*
 * Reads the tide beneath a point on a countdown and shows it by turning one object and stretching
 * another. Each sample asks for a refresh, so relative patches follow the base wind before their
 * direction is read.
 */
#include "sailing/wind/TideDetection.h"

#include <algorithm>

#include "game/Countdown.h"
#include "sailing/wind/PatchSampling.h"

namespace Kestrane::sail {

void TideDetection::Update() {
    constexpr float samplePeriod = 2;
    if (FallsDue(tTrig, Time::Delta(), samplePeriod)) TideDetectionSample();
}

void TideDetection::TideDetectionSample() {
    const TideSample tide = SampleTide(tideRayStart->Position(), TideRefresh::Yes);
    tideSpeedG = std::max(tide.speed, 0.0f);
    tideDirectionG = tide.direction;
    stretchLength = tideSpeedG;
    if (tideEffectOnRotation) tideEffectOnRotation->SetEuler({0, tideDirectionG, 0});
    if (tideEffectOnLength) tideEffectOnLength->SetLocalScale({0.1f, 0.4f, stretchLength});
}

}  // namespace Kestrane::sail
