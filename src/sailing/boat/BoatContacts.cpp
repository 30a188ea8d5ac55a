// What the hull touches, and how a boat that is stuck gets off again.

#include "game/boat/BoatManager.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

constexpr float stuckSeconds = 5;
constexpr float bumpDistance = 5;

}  // namespace

void MyBoatCalcs::LandTrigger(bool justHit, int hitLocation) {
    if (!Simulates()) return;
    SetContact(hitLocation, justHit);
    if (hitLocation == HullBow || hitLocation == HullStern) PlayBoatSound("CollisionSmall");
    StartContactTimer();
}

void MyBoatCalcs::HardObjectTrigger(bool justHit, int hitLocation) {
    if (!Simulates()) return;
    if (manager_->hasMotor) {
        hitHardBow = hitHardStern = false;
    } else {
        SetContact(hitLocation, justHit);
        // A glancing blow stops the boat as one on the bow does.
        if (hitLocation != HullStern) SetContact(HullBow, justHit);
        if (justHit) PlayBoatSound("CollisionLarge");
    }
    StartContactTimer();
}

void MyBoatCalcs::YellowTailTrigger(bool justHit, int /*hitLocation*/) {
    if (Simulates() && justHit) nearYellowTail = true;
}

void MyBoatCalcs::TrainingFinishTrigger(bool /*justHit*/, int hitLocation) {
    if (Simulates() && hitLocation == HullBow) PlayBoatSound("SuccessLarge");
}

void MyBoatCalcs::SetContact(int side, bool touching) {
    if (side == HullBow) hitHardBow = bowContactIsThisHulls_ = touching;
    if (side == HullPort) hitHardPort = touching;
    if (side == HullStern) hitHardStern = touching;
    if (side == HullStarboard) hitHardStarboard = touching;
}

void MyBoatCalcs::StartContactTimer() {
    if (InHardContact() && hitHardTimer <= 0) hitHardTimer = stuckSeconds;
}

void MyBoatCalcs::ResetCollisions() {
    hitHardBow = hitHardStern = hitHardPort = hitHardStarboard = false;
}

void MyBoatCalcs::BumpMyBoat() {
    if (!allowRotate || !FreeToMove()) return;
    Vec3 away = -engine::axisRight;
    if (hitHardBow) {
        away = -engine::axisForward;
    } else if (hitHardStern) {
        away = engine::axisForward;
    } else if (hitHardPort) {
        away = engine::axisRight;
    }
    myBoat->Translate(away * bumpDistance);

    // The bow flag lasts until its contact ends, so a boat that is still aground is pushed again.
    hitHardBow = hitHardBow && bowContactIsThisHulls_;
    hitHardStern = hitHardPort = hitHardStarboard = false;
    hitHardTimer = 0;
}

}  // namespace Kestrane::sail
