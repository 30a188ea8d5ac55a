/*
 * Casts a ray straight down and folds the patches it meets into one sample. The hits are first
 * filtered by tag, and what remains goes through Combine, which weighs priority against speed. A
 * sample starts from its defaults, so a ray that meets no patch gives a wind of 1 knot from 0
 * degrees and no tide.
 */
#include "sailing/wind/PatchSampling.h"

#include <algorithm>

#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"

namespace Kestrane::sail {

namespace {

constexpr float rayLength = 1000;

}  // namespace

void WindSample::Combine(const Wind& patch) {
    bool wins = patch.windSpeedRaw > speed;
    if (patch.windPri >= 1 && patch.windPri != priority) {
        wins = patch.windPri > priority;
    } else if (patch.windPri == windShadowPriority) {
        wins = patch.windSpeedRaw < speed;
    }
    if (!wins) return;
    speed = patch.windSpeedRaw;
    direction = patch.windDirectionRaw;
    // After priority 1 at 10 knots, a patch of priority 0 at 15 knots wins on speed, but max keeps
    // the level at 1, so the next patch of priority 1 must exceed 15 knots.
    priority = std::max(priority, patch.windPri);
}

void TideSample::Combine(const Tide& patch) {
    if (patch.tidePri <= 0 || patch.tidePri < priority) return;
    if (patch.tidePri == priority && patch.tideSpeedRaw <= speed) return;
    *this = {.speed = patch.tideSpeedRaw, .direction = patch.tideDirection, .priority = patch.tidePri};
}

const Wind* WindPatchOf(const engine::RayHit& hit) {
    const Wind* patch = hit.object->Tag() == windTag ? hit.object->GetComponent<Wind>() : nullptr;
    return patch && patch->initComplete ? patch : nullptr;
}

Tide* TidePatchOf(const engine::RayHit& hit) {
    return hit.object->Tag() == tideTag ? hit.object->GetComponent<Tide>() : nullptr;
}

WindSample SampleWind(Vec3 rayStart) {
    WindSample sample;
    for (const auto& hit : Physics::RaycastAll(rayStart, -engine::axisUp, rayLength)) {
        if (const Wind* patch = WindPatchOf(hit)) sample.Combine(*patch);
    }
    return sample;
}

TideSample SampleTide(Vec3 rayStart, TideRefresh refresh) {
    TideSample sample;
    for (const auto& hit : Physics::RaycastAll(rayStart, -engine::axisUp, rayLength)) {
        Tide* patch = TidePatchOf(hit);
        if (!patch) continue;
        // UpdateTide clears this flag when it sees a new race, so the following sample initialises
        // the patch afresh.
        if (!patch->initComplete) patch->InitialiseTide();
        if (refresh == TideRefresh::Yes) patch->UpdateTide();
        sample.Combine(*patch);
    }
    return sample;
}

}  // namespace Kestrane::sail
