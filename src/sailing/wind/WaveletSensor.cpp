/*
 * Keeps ripples alive below a point and requests a new one where there is none. WaveletDetection
 * only notes the grid point it wants, and the next Update takes up that wish, checks the spot and
 * creates the ripple.
 */
#include "sailing/wind/WaveletSensor.h"

#include <algorithm>

#include "sailing/wind/Wavelet.h"

namespace Kestrane::sail {

namespace {

constexpr float gridSpacing = 8;
constexpr float rayLength = 20;
constexpr float gridRayHeight = 10;
constexpr float rippleHeight = 0.6f;

float OnGrid(float coordinate) {
    // A coordinate of 13 gives 1.625, rounded to 2, hence 16. Halves go to the even multiple, so
    // 12 and 20 both give 16 too.
    return gridSpacing * RoundHalfEven(coordinate / gridSpacing);
}

bool IsRipple(const engine::RayHit& hit) {
    return hit.object->Tag() == waveletTag;
}

}  // namespace

void WaveletSensor::WaveletDetection() {
    const Vec3 position = Object().Position();
    foundWavelet = false;
    for (const auto& hit : Physics::RaycastAll(position, -engine::axisUp, rayLength)) {
        if (!IsRipple(hit)) continue;
        foundWavelet = true;
        hit.object->GetComponentInParent<Wavelet>()->StillInRange();
    }
    if (!foundWavelet) gridPointWanted_ = Vec3{OnGrid(position.x), rippleHeight, OnGrid(position.z)};
}

void WaveletSensor::Update() {
    if (!gridPointWanted_) return;
    const Vec3 point = *gridPointWanted_;
    gridPointWanted_.reset();

    const auto hits = Physics::RaycastAll({point.x, gridRayHeight, point.z}, -engine::axisUp, rayLength);
    // The grid point can lie up to 4 units from the sensor along each axis, so it may hold a
    // ripple that the sensor's own ray missed.
    if (waveletPrefab && std::none_of(hits.begin(), hits.end(), IsRipple)) waveletPrefab.Instantiate(point);
}

}  // namespace Kestrane::sail
