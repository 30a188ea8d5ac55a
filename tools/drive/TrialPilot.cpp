#include "drive/TrialPilot.h"

#include "content/trials/TrialMeshes.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMyJib.h"
#include "timetrial/TimeTrial.h"

namespace drive {

using namespace Kestrane::sail;

namespace {

constexpr float slowThrottle = 0.25f;
constexpr float cruisingThrottle = 0.7f;
// The turn for the next object starts this many seconds before a lollipop.
constexpr float lookAhead = 0.3f;
constexpr float lollipopBerth = 4;
// Aiming a little past an object keeps the course steady as the boat comes up to it.
constexpr float aimBeyond = 3;

GameManager& Hub() {
    if (!GameManager::Instance) throw Failure("time trials are sailed in the sailing scene");
    return *GameManager::Instance;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

void TrialPilot::Open(const std::string& trialId) {
    if (!driver_.CanTap("TTList")) driver_.Tap("ButGoMenu");
    driver_.Tap("ButTTOpenSelection");
    driver_.Tap(trialId);
    AwaitStart();
}

void TrialPilot::AwaitStart() {
    const auto ready = [] { return IsActive(Hub().Partner<DisplayController>().goTTDesciptionPanel); };
    driver_.Wait(2 * Time::fixedDelta);  // The trial before is cleared away in the next physics step.
    if (!driver_.WaitUntil(ready)) throw Failure("the trial never reached its start");
    driver_.Wait(0.6f);  // A change of boat, and the first sample of the new wind.
    nextObject_ = 0;
}

void TrialPilot::SetPower(float power) {
    Hub().SetMyMainsailHalyard(power);
    // Under her jib a reefed yacht would be nearly as fast, so that is let fly.
    SetMyJib& jib = *Hub().OnMyBoat<SetMyJib>();
    jib.SetAutoJib(power >= 1);
    if (!jib.autoJib) jib.jSheetPort = jib.jSheetStar = SetMyJib::sheetMin;
    autopilot_.throttle = Lerp(slowThrottle, cruisingThrottle, power);
}

bool TrialPilot::Sail(float seconds) {
    const TimeTrial& trial = Hub().Partner<TimeTrial>();
    if (!trial.runClock) driver_.Tap("ButTTPlay");

    if (nextObject_ == 0) legStart_ = Flat(trial.spawnTTOffset);

    const double end = Time::Now() + seconds;
    while (trial.runClock && Time::Now() < end && nextObject_ < trial.objects.size()) {
        if (const std::optional<Vec2> aim = AimFor(trial.objects[nextObject_], trial.spawnTTOffset)) {
            autopilot_.StepTowards(*aim);
        } else {
            ++nextObject_;
        }
    }
    autopilot_.Release();
    return IsActive(Hub().goResultsPanel);
}

// Nothing once the object is passed, or when it is no part of the route.
std::optional<Vec2> TrialPilot::AimFor(const TrialObject& object, Vec3 spawn) {
    const Vec2 centre = Flat(spawn + object.position);
    const bool isFinish = object.name == "TTFinishCube";
    const bool isLollipop = object.name == "TTLollypop";
    if (!isFinish && !isLollipop && object.name != "TTFlashingGate") return std::nullopt;

    const Vec2 through =
        isLollipop ? glm::normalize(centre - legStart_) : Flat(engine::FromYaw(object.yaw) * engine::axisForward);
    const float halfWidth = isLollipop ? lollipopBerth : object.scale.x * content::trialmesh::gateWidth / 2;
    const float toGo = glm::dot(centre - Autopilot::Position(), through);
    if (!isFinish && toGo < (isLollipop ? lookAhead * Autopilot::Boat().boatSpeedF : 0)) {
        legStart_ = centre;
        return std::nullopt;
    }
    return centre + Vec2{through.y, -through.x} * (lane * halfWidth) + through * aimBeyond;
}

}  // namespace drive
