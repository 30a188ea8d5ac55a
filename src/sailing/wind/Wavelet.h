#pragma once

#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace Kestrane::sail {

constexpr const char* waveletTag = "wavelet";

/// A ripple on the water. It faces the wind beneath it, drifts with the tide, and goes about a second after the last
/// `WaveletSensor` has left it.
class Wavelet : public Component {
public:
    static constexpr int fullLife = 5;

    ObjectHandle WindRayStart;
    Handle<engine::SpriteRenderer> renFadeIn;

    bool runCalcs = true;  ///< Sampling and expiry are on.
    bool fadeIn = true;
    Color setColor{0.09f, 0.34f, 0.34f, 0.001f};
    int lifeCount = fullLife;  ///< Samples left.
    float windSpeedDet = 0;
    float windDirectionDet = 0;
    Vec3 v_tide{0, 0, 0};  ///< Drift, units a second.

    void Update() override;
    void FixedUpdate() override;

    void StillInRange() { lifeCount = fullLife; }

private:
    void FadeIn();
    void Sample();

    float tTrig05 = 0;
};

}  // namespace Kestrane::sail
