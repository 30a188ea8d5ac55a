// Heel, pitch and capsizing.

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

constexpr float flatOnTheWater = 95;  // Degrees of heel.
constexpr float fullPlaningSpeed = 15;
constexpr float planingLift = 0.2f;
constexpr float maxTiltPerStep = 90;
constexpr Vec3 upsideDown{0, 0, 180};

// Readings below 100 gain a full turn, so that tilts to either side of level lie on one unbroken
// scale: 5 becomes 365 while 355 stays.
float AroundUpright(float rawAngle) {
    return rawAngle < 100 ? rawAngle + 360 : rawAngle;
}

float LiftAfterStep(float lift, bool planing) {
    const float target = planing ? planingLift : 0;
    // A Lerp by a fraction only creeps towards its target, so the last 0.01 is taken in one step.
    const bool arrived = planing ? lift >= 0.19f : lift <= 0.01f;
    return arrived ? target : Lerp(lift, target, Time::fixedDelta);
}

}  // namespace

void MyBoatCalcs::AdjustHeelPitchSpeedTargets() {
    // In light air heel helps to fill the sail; with speed or wind, flat is fast.
    const bool sailFlat = boatSpeedF >= planningSpeed - 0.5f || windSpeedG > 12;
    // The full heel applies up to a speed of 4, half of it at 4.5 and none at 5.
    const float heel = sailFlat ? 0 : heelTargetMax * (1 - std::max(boatSpeedF - 4, 0.0f));
    const bool toWindward = manager_->boatType == BoatType::Dinghy && boatCourse >= BoatCourseDescription::Run;
    // Larger angles lean to port. With the boom to port the target is therefore to leeward, and a
    // running dinghy gets the opposite side.
    heelTarget = boomOnPortSide != toWindward ? upright + heel : upright - heel;

    float pitch = pitchAngleSlow;
    if (boatSpeedF > fullPlaningSpeed) {
        pitch = pitchAngleFast;
    } else if (boatSpeedF > planningSpeed) {
        // Halfway between planningSpeed and fullPlaningSpeed this gives the middle of the two
        // angles less 5 degrees.
        pitch =
            Lerp(pitchAngleSlow, pitchAngleFast, engine::InverseLerp(planningSpeed, fullPlaningSpeed, boatSpeedF)) - 5;
    }
    pitchAnglePerfect = pitch + pitchAnglePerfectAdj;
}

// Works out this step's change of pitch but does not apply it; RotateMyBoat does.
void MyBoatCalcs::CalcPitch() {
    pitchAngleA = myOnBoard->LocalEuler().x;
    pitchAngleAb = AroundUpright(pitchAngleA);
    // A raised bow reads below upright, so bowUp is positive then and adds a force that lowers the
    // bow again.
    const float bowUp = upright - pitchAngleAb;

    float pitchForce = 0;
    if (manager_->hasMotor) {
        pitchForce = bowUp * 10 + MotorPitchForce();
        // Pitching 4 degrees either way raises the hull by 0.1.
        boatHeightAdjustment = std::abs(AnglePlusMinusFrom360(pitchAngleA) * 0.025f);
    } else {
        const float pitchForceSail = v_allSailForce.z * pitchForceSailAdj;
        const float pitchForceSailor = (PartPosition(mySailor).z - pitchforceSailorMid) * sailorMass;
        pitchForce = pitchForceSail + pitchForceSailor + bowUp * pitchForceHullAdj;
        boatHeightAdjustment = LiftAfterStep(boatHeightAdjustment, boatSpeedF > planningSpeed);
    }
    pitchAngleCh = Bounded(pitchForce * pitchMomentum * Time::fixedDelta, maxTiltPerStep);
}

// Thrust lifts the bow until the hull climbs onto the plane.
float MyBoatCalcs::MotorPitchForce() const {
    if (propInGear != 1) return 0;
    const float thrust = propPitchUpRate * std::cos(myRudderAngle * engine::degToRad) * -boatSpeedThrottle;
    const float flatten = boatSpeedF * std::max(boatSpeedF - propPitchUpFlattenSpeed, 0.0f) * propPitchUpFlattenRate;
    // Held at zero or below: flattening can cancel the lift of the thrust, but cannot press the
    // bow down.
    return std::min(thrust + flatten, 0.0f);
}

void MyBoatCalcs::CalcHeel() {
    heelAngleA = myOnBoard->LocalEuler().z;
    heelAngleAb = AroundUpright(heelAngleA);
    // Up to this angle forces decide the heel. Beyond it LieOver takes over and the forces no
    // longer count.
    if (std::abs(heelAngleAb - upright) < flatOnTheWater) {
        heelAngleCh = Bounded(HeelForce() * heelMomentum * Time::fixedDelta, maxTiltPerStep);
    } else {
        LieOver();
    }
}

// Positive heels to port.
float MyBoatCalcs::HeelForce() const {
    const float heel = heelAngleAb - upright;
    // Beyond heelCapsizeAngle this constant push towards the lower side replaces sailor, hull,
    // sail and keel, so weight can no longer save the boat.
    float force = heel < 0 ? -50 : 50;  // Past the point of no return.
    if (std::abs(heel) < heelCapsizeAngle) {
        // The bow is narrow, so a sailor far forward has less hull to lean on.
        const float heelForceHullAdj = mySailorForeAft > 1 ? std::max(3.5f - mySailorForeAft, 1.0f) : 2.5f;
        // A sailor to port of the middle has the smaller x, which makes this positive and heels
        // the boat to port.
        const float heelForceSailor = (heelforceSailorMid - PartPosition(mySailor).x) * sailorMass;
        const float heelForceKeel = -heel * keelMass * 0.01f;
        force = heelForceSailor - heel * heelForceHullAdj - v_allSailForce.x + heelForceKeel;
    }
    const float helm = SinDeg(myRudderAngle);
    if (propHeel && boatSpeedThrottle >= propIntoGearSpeed) force += Bounded(boatSpeedThrottle * helm, 100);
    // Weight carried high leans against the helm term above, and more so with speed.
    return force - highMass * boatSpeedF * helm;
}

void MyBoatCalcs::LieOver() {
    const bool toPort = heelAngleAb > upright;
    heelAngleCh = 0;
    // Outside a time trial such a boat just stops heeling here and reads as 80 degrees over. No
    // capsize begins.
    if (propHeel && Hub().mode != Activity::TimeTrial) {
        heelAngleAb = toPort ? 440 : 280;
        return;
    }

    pitchAngleCh = 0;
    // In a time trial it turns right over, and the slider is cleared along with the speeds so that
    // no throttle remains set.
    if (propHeel) {
        heelAngleA = toPort ? 180 : 0;
        heelAngleAb = toPort ? 540 : 180;
        myOnBoard->SetLocalEuler(upsideDown);
        GameManager& hub = Hub();
        if (hub.throttleSlider) hub.throttleSlider->SetValue(0);
        hub.propellorSpeed = boatSpeedThrottle = 0;
        AllSpeedZero();
    }
    // LieOver runs on every step while the boat is down, so without this check the countdown would
    // keep restarting.
    if (capsized) return;
    capsized = true;
    capsizeRecovTimeToGo = propHeel ? 5 : capsizeRecovTimeMax;
    ShowCountdown("Capsized");
    ShowCountdownTime(capsizeRecovTimeToGo);
}

void MyBoatCalcs::CapsizeCheck(float timeRepeated) {
    if (!capsized) return;
    capsizeRecovTimeToGo -= timeRepeated;
    ShowCountdownTime(capsizeRecovTimeToGo);
    if (capsizeRecovTimeToGo <= 0) CapsizeRecovery();
}

void MyBoatCalcs::CapsizeRecovery() {
    if (!manager_->isMyBoat) return;
    SetActive(countdownPanel, false);
    ResetSailorPosition();
    myMainsheet = 0;
    if (manager_->hasMotor) {
        myRudderAngle = 0;
        boatSpeedThrottle = 0;
    } else {
        PutMyBoatOnCourse(-40);
    }
    capsized = false;
}

void MyBoatCalcs::RotateMyBoat() {
    // Yaw turns the whole boat and tilt only the part on board, so heeling does not change the
    // heading.
    myBoat->Rotate({0, yawAngleChTime, 0});
    myOnBoard->Rotate({pitchAngleCh, 0, heelAngleCh});

    // Pitching while heeled leaks into yaw, which belongs to the body alone.
    const bool turtled = capsized && propHeel;
    const Vec3 tilt = myOnBoard->LocalEuler();
    // Up to 3 degrees of leaked yaw is tolerated. Beyond that it is removed while pitch and heel
    // are kept.
    if (std::abs(AnglePlusMinusFrom360(tilt.y)) > 3) {
        myOnBoard->SetLocalEuler(turtled ? upsideDown : Vec3{tilt.x, 0, tilt.z});
    }
    myOnBoard->SetLocalPosition({0, turtled ? 1.5f : boatHeightAdjustment, 0});
}

}  // namespace Kestrane::sail
