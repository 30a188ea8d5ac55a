#include "sailing/wind/WindDetection.h"

#include "sailing/wind/PatchSampling.h"

namespace Kestrane::sail {

void WindDetection::Update() {
    tTrig05 -= Time::Delta();
    if (tTrig05 > 0) return;
    tTrig05 = 0.5f;
    WindDetectionSample();
}

void WindDetection::WindDetectionSample() {
    const WindSample wind = SampleWind(WindRayStart->Position());
    windSpeedG = wind.speed;
    windDirectionG = wind.direction;
    if (WindEffectOn) WindEffectOn->SetEuler({0, windDirectionG, 0});
}

}  // namespace Kestrane::sail
