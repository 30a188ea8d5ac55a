// The rudder: by the stick, left to itself, and under the auto-helm.

#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpIcons.h"
#include "game/training/StepControls.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {
namespace {

/// What the fast tick takes off its timers, whatever time has really passed.
constexpr float timeDelta01 = 0.09f;
constexpr int steeringHelpScreen = 102;
constexpr int successCounterMax = 2;

}  // namespace

void MyBoatCalcs::RudderJoystickMoved(float moveX, float /*moveY*/) {
    if (!Simulates()) return;
    // A tiller goes the opposite way to the turn, a wheel the same way.
    AdjustRudder(manager_->steerInputTiller ? moveX : -moveX, true);
    RudderJoystickLateChecks();
}

void MyBoatCalcs::AdjustRudder(float moveX, bool humanInput) {
    float myRudderEval = manager_->boatType == BoatType::Rib ? boatSpeedF / 3 : boatSpeedF;
    float from = 0;
    if (manager_->doYawCalcs) {
        const bool autoHelmSteers = holdCourseMilliDelay <= 0;
        myRudderEval = autoHelmSteers ? myRudderEval * 5 + 10 : myRudderEval - std::abs(yawForceJib + yawForceMain);
        // The player steers on top of the helm that balances the sails.
        if (humanInput) {
            from = myRudderAnglePrev;
        } else {
            myRudderAnglePrev = myRudderAngle;
        }
    }
    const float reach = rudderSensitivitySpeedNorm.Evaluate(Clamp01(myRudderEval / 100)) * myRudderAngleMax;
    SetMyRudderQuaternion(Bounded(from + reach * moveX * sensitivityMaster, myRudderAngleMax));
}

void MyBoatCalcs::SetMyRudderQuaternion(float Degrees) {
    myRudderAngle = Degrees;
    TurnPart(myRudder, Degrees);
}

void MyBoatCalcs::RudderJoystickLateChecks() {
    MilliDelaySlewRudder = manager_->boatType == BoatType::Person ? 10 : milliDelaySLewStartRudder;
    holdCourseMilliDelay = holdCourseMilliDelayStart;
    if (!manager_->hasMotor) Partner<HelpIcons>().StartTimer(HelpIcons::HelpIcon::rudder);
    if (helpStep == steeringHelpScreen && successCounter <= successCounterMax) {
        ++successCounter;
        PlaySound("SuccessSmall");
    }
    const auto& drills = Partner<StepControls>();
    PassDrill(drills.goStepSteering, drills.intHelpControl == 1 && std::abs(myRudderAngle) > 30);
}

void MyBoatCalcs::slewRudderToCentre() {
    if (MilliDelaySlewRudder > 0) MilliDelaySlewRudder -= timeDelta01;
    if (MilliDelaySlewRudder > 0) return;
    if (boatSpeedF <= 0 || manager_->hasMotor) {
        BumpMyRudder();
    } else {
        SetMyRudderQuaternion(0);
    }
}

// Going astern, the water throws an untended rudder hard over. It starts on the side that takes the boat out of irons.
void MyBoatCalcs::BumpMyRudder() {
    float angle = myRudderAngle;
    if (manager_->boatType == BoatType::Person) {
        angle = 0;
    } else if (!manager_->hasMotor && boatSpeedF > -0.1f && boatSpeedF < 0) {
        angle = windDirectionApp < 180 ? -1 : 1;
    } else if (!manager_->hasMotor) {
        angle = angle < 0 ? -myRudderAngleMax : myRudderAngleMax;
    }
    SetMyRudderQuaternion(angle);
}

// The auto-helm holds whichever heading the boat had a moment after the stick was let go.
void MyBoatCalcs::HoldCourseUpdates() {
    const bool steering = holdCourseMilliDelay <= 0;
    rudderFrictionEff = steering ? 0.4f : 0.01f;
    SetActive(Hub().rudderTextAH, steering);
    if (steering) {
        holdCourseMilliDelay = 0;
        HoldCourse();
    } else {
        holdCourseMilliDelay -= Time::fixedDelta;
        holdCourseTarget = boatHeadingWorld;
    }
}

void MyBoatCalcs::HoldCourse() {
    if (boatSpeedF <= 0 || manager_->hasMotor) {
        holdCourseMilliDelay = holdCourseMilliDelayStart;
        BumpMyRudder();
        return;
    }
    float holdCourseCompare = funcAngVec::ChangeWithinPlusMinus180(boatHeadingWorld - holdCourseTarget);
    if ((holdCourseCompare >= 0) != (holdCourseComparePrev >= 0)) holdCourseCompare /= 10;
    holdCourseComparePrev = holdCourseCompare;

    if (std::abs(holdCourseCompare) < 160) {
        AdjustRudder(holdCourseCompare / holdCourseRate, false);
    } else {
        SetMyRudderQuaternion(0);
    }
}

}  // namespace Kestrane::sail
