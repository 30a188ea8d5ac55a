/*
 * Keeps a relative tide patch at a fixed angle to the environment's base wind. InitialiseTide
 * looks up the object that carries the environment, and UpdateTide reads the wind from it again,
 * after Every05 has checked for a lost object or a new race.
 */
#include "sailing/wind/Tide.h"

#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {

void Tide::InitialiseTide() {
    initComplete = true;
    if (!tidePatch) return;
    scripts = GameObject::Find(scriptsObjectName);
    if (const auto* environment = EnviromentWindEtc::On(scripts)) {
        baseWindDirection = environment->baseWindDir;
        tideDirection = funcAngVec::ChangeWithin0To360(baseWindDirection + tideDirectionOffset);
    }
}

void Tide::UpdateTide() {
    if (!tidePatch) return;
    Every05();
    if (const auto* environment = EnviromentWindEtc::On(scripts)) {
        tideDirection = funcAngVec::ChangeWithin0To360(tideDirectionOffset + environment->baseWindDir);
    }
}

void Tide::Every05() {
    const auto* environment = EnviromentWindEtc::On(scripts);
    if (!environment) {
        scripts = GameObject::Find(scriptsObjectName);
        return;
    }
    const auto raceInForce = static_cast<float>(environment->raceBaseNumber);
    if (raceInForce == raceBaseNumber) return;
    // Makes the next sampler run InitialiseTide, which also renews baseWindDirection.
    initComplete = false;
    raceBaseNumber = raceInForce;
}

}  // namespace Kestrane::sail
