#include "drive/TrialPilot.h"

#include "content/trials/TrialMeshes.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "timetrial/TimeTrial.h"

namespace drive {

using namespace Kestrane::sail;

namespace {

constexpr float cruisingThrottle = 0.7f;
// The turn for the next object starts this many seconds before a lollipop.
constexpr float lookAhead = 0.6f;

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

bool TrialPilot::Sail(float seconds) {
    const TimeTrial& trial = Hub().Partner<TimeTrial>();
    const MyBoatCalcs& boat = Autopilot::Boat();
    Hub().SetMyMainsailHalyard(power);
    autopilot_.throttle = cruisingThrottle * power;
    if (!trial.runClock) driver_.Tap("ButTTPlay");

    const double end = Time::Now() + seconds;
    while (trial.runClock && Time::Now() < end && nextObject_ < trial.objects.size()) {
        const TrialObject& object = trial.objects[nextObject_];
        const Vec2 centre = Flat(trial.spawnTTOffset + object.position);
        const Quat turned = engine::FromYaw(object.yaw);
        const Vec2 through = Flat(turned * engine::axisForward);
        const Vec2 side =
            Flat(turned * engine::axisRight) * (lane * object.scale.x * content::trialmesh::gateWidth / 2);
        const Vec2 away = Autopilot::Position() - centre;

        if (object.name == "TTLollypop" && glm::length(away) > std::max(2.5f, lookAhead * boat.boatSpeedF)) {
            autopilot_.StepTowards(centre);
        } else if (object.name == "TTFinishCube" || (object.name == "TTFlashingGate" && glm::dot(away, through) < 0)) {
            autopilot_.StepTowards(centre + side + 3.0f * through);
        } else {
            ++nextObject_;
        }
    }
    autopilot_.Release();
    return IsActive(Hub().goResultsPanel);
}

}  // namespace drive
