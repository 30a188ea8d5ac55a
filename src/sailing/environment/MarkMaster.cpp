#include "sailing/environment/MarkMaster.h"

#include "game/Countdown.h"
#include "game/boat/BoatManager.h"
#include "online/streams/NetUpOften.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

/// A peer's word that a mark popped, and this game's sight of a hull reaching it, go together within this many
/// seconds: the copies of boats here sail on from reports that come late, and the word comes later still.
constexpr double wordAndSightSeconds = 5;

}  // namespace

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

void MarkMaster::PopAsked() {
    askedAt_ = Time::Now();
    if (askedAt_ - reachedAt_ <= wordAndSightSeconds) DestroyMe();
}

void MarkMaster::Reached() {
    reachedAt_ = Time::Now();
    if (reachedAt_ - askedAt_ <= wordAndSightSeconds) DestroyMe();
}

void MarkReach::OnTriggerEnter(Collider& other) {
    Heard(other);
}

void MarkReach::OnTriggerStay(Collider& other) {
    Heard(other);
}

void MarkReach::Heard(const Collider& other) {
    if (other.Object().Tag() != tag::boat) return;
    const auto* boat = other.Object().GetComponentInParent<BoatManager>();
    auto* mark = Object().GetComponentInParent<MarkMaster>();
    // The own boat's hull pops a mark itself.
    if (!boat || boat->isMyBoat || !mark || !mark->initComplete) return;
    // As the boat's own game pops it, and only a boat that this game has seen sail here, not one that jumped onto it.
    if (!mark->markPopable && !boat->hasMotor) return;
    const auto* stream = boat->GetComponent<NetUpOften>();
    if (stream && stream->track.SeenSailing(services::Network::Time())) mark->Reached();
}

}  // namespace Kestrane::sail
