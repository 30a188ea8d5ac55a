#include "sailing/environment/MarkMaster.h"

#include "game/Countdown.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace Kestrane::sail {

void MarkMaster::InitialiseMark() {
    scripts = GameObject::Find(scriptsObjectName);
    initComplete = true;
}

void MarkMaster::FixedUpdate() {
    if (!initComplete || !FallsDue(tTrig01, Time::fixedDelta, 0.5f)) return;
    const auto* environment = EnviromentWindEtc::On(scripts);
    if (environment && static_cast<float>(environment->raceBaseNumber) > raceBaseNumber) DestroyMe();
}

void MarkMaster::DestroyMe() {
    // Hidden at once, so that no other part of a hull pops it again before the frame ends.
    initComplete = false;
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace Kestrane::sail
