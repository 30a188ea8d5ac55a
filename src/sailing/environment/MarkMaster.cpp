#include "sailing/environment/MarkMaster.h"

#include "engine/physics/Physics.h"
#include "game/Countdown.h"
#include "game/boat/BoatManager.h"
#include "online/streams/NetUpOften.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

/// A peer's word that a mark popped, and this game's sight of a hull reaching it, go together within this many
/// seconds: the copies of boats here sail on from reports that come late, and the word comes later still.
constexpr double wordAndSightSeconds = 5;

/// Further than this from a mark, no boat's hull reaches it: the longest boat, the ship, reaches 72 units.
constexpr float farthestHull = 80;
constexpr const char* hullBodyName = "HullBody";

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

void MarkReach::FixedUpdate() {
    auto* mark = Object().GetComponentInParent<MarkMaster>();
    const auto* body = GetComponent<Collider>();
    if (!mark || !mark->initComplete || !body) return;
    const Vec3 place = Object().Position();
    const double now = services::Network::Time();
    ForEachComponent<BoatManager>([&](const BoatManager& boat) {
        // The own boat's hull pops a mark itself.
        if (boat.isMyBoat || !boat.goOnboardType || !mark->initComplete) return;
        if (glm::distance(boat.Object().Position(), place) > farthestHull) return;
        // As the boat's own game pops it, and only a boat that this game has seen sail here, not one that jumped on.
        if (!mark->markPopable && !boat.hasMotor) return;
        const GameObject* hull = boat.goOnboardType->FindChild(hullBodyName);
        const auto* hullBody = hull ? hull->GetComponent<Collider>() : nullptr;
        const auto* stream = boat.GetComponent<NetUpOften>();
        if (hullBody && hullBody->IsActiveAndEnabled() && engine::Physics::Overlap(*body, *hullBody) && stream &&
            stream->track.SeenSailing(now)) {
            mark->Reached();
        }
    });
}

}  // namespace Kestrane::sail
