#include "sailing/wind/TideDetection.h"

#include <algorithm>

#include "sailing/wind/PatchSampling.h"

namespace Kestrane::sail {

void TideDetection::Update() {
    tTrig -= Time::Delta();
    if (tTrig > 0) return;
    tTrig = 2;
    TideDetectionSample();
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
