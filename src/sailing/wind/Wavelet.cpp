/*
 * Runs a ripple from fade-in to removal. Frame updates fade it in and sample the wind and tide
 * below at intervals, while the physics step moves it by the drift last sampled. Each sample uses
 * up one life, which StillInRange refills.
 */
#include "sailing/wind/Wavelet.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Countdown.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/PatchSampling.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"

namespace Kestrane::sail {

namespace {

constexpr float samplePeriod = 0.2f;
constexpr float rayLength = 100;
constexpr float fadeRate = 2;  // opacity a second

}  // namespace

void Wavelet::Update() {
    if (fadeIn) FadeIn();
    if (runCalcs && FallsDue(tTrig05, Time::Delta(), samplePeriod)) {
        Sample();
        --lifeCount;
    }
    // From a full life of 5 it takes six samples to fall below zero, about 1.2 seconds at 0.2
    // seconds each.
    if (lifeCount < 0) Object().Destroy();
}

void Wavelet::FixedUpdate() {
    Object().TranslateWorld(v_tide * Time::fixedDelta);
}

void Wavelet::FadeIn() {
    setColor.a += fadeRate * Time::Delta();
    fadeIn = setColor.a < 1;
    if (fadeIn) renFadeIn->color = setColor;
}

// Simpler than a boat's sampling: among winds of one priority the first counts, and among tides the last.
void Wavelet::Sample() {
    WindSample wind;
    // Cleared first, so that a ripple that has left the tide patches stops drifting.
    v_tide = Vec3{0};
    for (const auto& hit : Physics::RaycastAll(WindRayStart->Position(), -engine::axisUp, rayLength)) {
        if (const Wind* patch = WindPatchOf(hit)) {
            // Combine would let a faster wind of equal priority, or a slower shadow, replace the
            // first, so equals are held back from it.
            if (patch->windPri < 1 || patch->windPri != wind.priority) wind.Combine(*patch);
        } else if (const Tide* tide = TidePatchOf(hit)) {
            v_tide = funcAngVec::AngleValueToV3(tide->tideDirection, tide->tideSpeedRaw);
        }
    }
    windSpeedDet = wind.speed;
    windDirectionDet = wind.direction;
    Object().SetEuler({0, windDirectionDet, 0});
}

}  // namespace Kestrane::sail
