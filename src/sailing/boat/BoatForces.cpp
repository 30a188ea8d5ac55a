// The sails' drive and the hull's drag, and the speeds that they come to.

#include <algorithm>
#include <string>

#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

// Made once, since the physics step must not allocate.
const std::string sitForward = "Try moving sailor \n Sit more forward";
const std::string sitAft = "Try moving sailor \n Sit more back (aft)";
const std::string sitAftPlaning = "Planning \n get the bow up \n Sit more back (aft)";
const std::string trimPerfect = "Trim looking perfect \n Great!";

constexpr float smoothingFraction = 10 * Time::fixedDelta;
/// The most that a motor boat takes with it when it backs off an obstacle.
constexpr float maxBackOffKnots = 5;

// Gives drag its sign, opposite to the motion. A boat at rest counts as moving ahead.
float Against(float speed, float magnitude) {
    return speed >= 0 ? -magnitude : magnitude;
}

struct Inertia {
    float momentum;
    float followRate;  ///< How much of a change is taken, per second.
    float stopRate;    ///< How much of the speed is lost, per second, where drag would reverse it.
};

float Accelerated(float speed, float drive, float drag, const Inertia& inertia) {
    // The cut-down version takes each change whole, without smoothing.
    const auto fraction = [](float rate) { return NewsScene::cutDownVer ? 1 : Clamp01(rate * Time::fixedDelta); };
    const float change = (drive + drag) / inertia.momentum * Time::fixedDelta;
    const bool isSlowing = std::abs(drive) < std::abs(drag);
    // Drag may stop the boat but not drive it backwards. At speed 1 a change of -3 would end at
    // -2, so the speed is eased towards zero instead.
    if (isSlowing && std::abs(speed + change) > std::abs(speed)) return Lerp(speed, 0.0f, fraction(inertia.stopRate));
    return Bounded(speed + change * fraction(inertia.followRate), maxKnots);
}

}  // namespace

void MyBoatCalcs::CalcMainSailForces() {
    if (mainSailFlapping) myMainsheet = std::min(myMainsheet, 0.9f);

    const bool runningFlat = goingDownwind && std::abs(heelAngleAb - upright) < 30;
    // This is the input of the heeling curve: a fixed 0.1 rather than the real heel, except when
    // running nearly upright, where nothing is lost.
    const float loseMainSailEffectiveHeeling = runningFlat ? 0 : 0.1f;
    const float hoistedArea = mainSailArea * myMainsailHal;
    // Each curve gives a factor for one fault of trim, so the losses multiply and a half-hoisted
    // sail starts from half the area.
    const float mainSailAreaEffective = hoistedArea * loseMainSailAreaHeeling.Evaluate(loseMainSailEffectiveHeeling) *
                                        loseMainSailAreaLuffing.Evaluate(loseMainsailEffectiveLuffing) *
                                        loseMainSailAreaOversheet.Evaluate(loseMainSailEffectiveOversheet);
    const Vec3 v_mainSailForce = AngleValueToV3(MainSailForceAngle(), mainSailAreaEffective * windSpeedApp);

    // The floor of 20 degrees keeps some friction on a sail that lies almost along the wind.
    const float mainSailFricAng = std::max(setMySail->windToBoomAngle - 0.5f * setMySail->sailLuffAngle, 20.0f);
    const float mainSailFricTmp =
        mainSailFlapping ? mainSailFricFlap * windSpeedApp : mainSailFricSet * SinDeg(mainSailFricAng);
    // The new value comes first here, so the fraction is the share of the old one that is kept.
    // The sideways drag below has the order reversed, which is why the cut-down version passes 0
    // here and 1 there.
    mainSailFricTmp2 = Lerp(mainSailFricTmp, mainSailFricTmp2, NewsScene::cutDownVer ? 0 : smoothingFraction);
    const float mainSailFriction = mainSailFricTmp2 * hoistedArea * windSpeedApp;
    // The wind direction says where the wind comes from, so friction pushes the opposite way.
    v_mainSailForceFriction = v_mainSailForce + AngleValueToV3(windAppDirectionLocal + 180, mainSailFriction);

    if (manager_->doYawCalcs) {
        // Only the size of the summed force is used; its direction comes from yawMainsailAngle.
        v_mainSailForceFrictionWorld =
            AngleValueToV3(yawMainsailAngle + boatHeadingWorld, HorizontalLength(v_mainSailForceFriction));
    }
}

// The drive stands ahead of square to the boom by the luff angle. A stalled sail that is sheeted in pulls further aft.
float MyBoatCalcs::MainSailForceAngle() const {
    const float opening = std::abs(myMainSailAngleL - 180);
    float aheadOfBeam = opening + setMySail->sailLuffAngle;
    if (opening < 40) aheadOfBeam -= 30 * loseMainSailEffectiveOversheet;
    aheadOfBeam = std::max(aheadOfBeam, 5.0f);
    // A sail at 200 with a luff angle of 10 and no oversheeting is 20 open, which gives 30 and a
    // pull towards 300. At 160 the mirror image is 60.
    return myMainSailAngleL > 180 ? 270 + aheadOfBeam : 90 - aheadOfBeam;
}

void MyBoatCalcs::CalcJibForces() {
    const float jibSailForce = jib_->jibSailForce * windSpeedApp * jibSailArea;
    v_jibSailForce = AngleValueToV3(jib_->jibSailForceAng, jibSailForce);
    v_jibSailForceWorld = AngleValueToV3(jib_->jibSailForceAng + boatHeadingWorld, jibSailForce);
}

void MyBoatCalcs::CalcTotalSailForces() {
    // Both parts must already have been worked out for this step.
    v_allSailForce = v_mainSailForceFriction + v_jibSailForce;
}

MyBoatCalcs::HullDrag MyBoatCalcs::CalcHullForcesFandS() {
    v_hullWindageForce = AngleValueToV3(windAppDirectionLocal + 180, windSpeedApp * hullWindageRate);

    float hull = 0;
    if (manager_->hasMotor) {
        // The 45 is radians, not degrees. The throttle curves are made for the standing drag that this gives.
        hull = motorBoatFriction * frictionSpeedToMotorBoat.Evaluate(std::abs(boatSpeedF / 100)) +
               50 * std::sin(pitchAngleA * engine::degToRad + 45);
    } else {
        // The floor of 5 keeps the divisor below above zero in a calm.
        boatSpeedFMax = std::max(boatSpeedMaxPropToWind * windSpeedL, 5.0f);
        hull = totalSailForceMax * frictionSpeedToHullF.Evaluate(std::abs(boatSpeedF / boatSpeedFMax));
    }
    const float hullFrictionF = Against(boatSpeedF, hull);
    // The shares below multiply a drag that already has its sign, so they need no Against of their
    // own. Ten degrees off the heel target adds half of the hull's drag again.
    const float hullFricTrim = hullFrictionF * TrimDragFactor();
    const float heelFrictionF = hullFrictionF * std::abs(heelTarget - heelAngleAb) * 0.05f;
    const float centreboardFrictionF = hullFrictionF * 1.3f * myCentreboardPosition;
    const float rudderFrictionF = Against(boatSpeedF, std::abs(myRudderAngle * boatSpeedF * rudderFrictionEff));

    const float sidewaysBase = totalSailForceMaxS * frictionSpeedToHullS.Evaluate(std::abs(boatSpeedS / boatSpeedSMax));
    _hullFrictionSbasLerp = Lerp(_hullFrictionSbasLerp, sidewaysBase, NewsScene::cutDownVer ? 1 : smoothingFraction);
    const float hullFrictionSbas = Against(boatSpeedS, _hullFrictionSbasLerp);
    const float hullFrictionS = 0.3f * hullFrictionSbas;
    // The board does nearly all the work against leeway: fully down at 1 it resists with a factor
    // of 100, against 0.3 for the bare hull.
    const float centreboardFrictionS = hullFrictionSbas * 100 * myCentreboardPosition;

    // The plain hull drag is returned separately because a motor boat is slowed by that alone.
    return {
        .hullFrictionF = hullFrictionF,
        .ahead = hullFrictionF + centreboardFrictionF + hullFricTrim + heelFrictionF + rudderFrictionF,
        .sideways = hullFrictionS + centreboardFrictionS,
    };
}

// The extra drag of a wrong pitch, as a share of the hull's. A dragging stern costs twice as much as a buried bow.
float MyBoatCalcs::TrimDragFactor() {
    const float bowUp = pitchAnglePerfect - pitchAnglePToll - pitchAngleAb;
    const float bowDown = pitchAngleAb - (pitchAnglePerfect + pitchAnglePToll);
    // Coach raised this flag; clearing it here gives one tip per turn.
    if (showCoachTrim) {
        showCoachTrim = false;
        const std::string& aft = boatSpeedF >= planningSpeed ? sitAftPlaning : sitAft;
        Hub().OnBoardCoachText(bowUp > 0 ? sitForward : bowDown > 0 ? aft : trimPerfect);
    }
    // Inside the tolerance both values are negative and the result is zero. Two degrees beyond it
    // cost 0.4 with the bow up and 0.2 with it down.
    return std::max({bowUp / 5, bowDown / 10, 0.0f});
}

void MyBoatCalcs::ForcesToVelocity(const HullDrag& drag) {
    const Vec3 windDrive = v_allSailForce + v_hullWindageForce;
    float accelerateForcesF = windDrive.z;
    float slowingForcesF = drag.ahead;
    propInGear = 0;
    if (manager_->hasMotor) {
        motorUsedThisRace = true;
        // Small throttle settings leave the gear in neutral. MotorPitchForce reads the result as
        // well.
        if (std::abs(boatSpeedThrottle) >= propIntoGearSpeed) propInGear = boatSpeedThrottle > 0 ? 1 : -1;
        accelerateForcesF = propInGear != 0 ? boatSpeedThrottle : 0;
        // Out of gear, five times the drag brings the boat to rest sooner.
        slowingForcesF = drag.hullFrictionF * (propInGear != 0 ? 1.0f : 5.0f);
    }
    boatSpeedF = Accelerated(boatSpeedF, accelerateForcesF, slowingForcesF,
                             {forwardSpeedMomentum, smoothSpeedF, smoothSpeedF * 5});
    boatSpeedS =
        Accelerated(boatSpeedS, windDrive.x, drag.sideways, {sidewaySpeedMomentum, smoothSpeedS, smoothSpeedS});

    // From here on the later rule wins: the minimum speed gives way to a capsize, then to a person
    // walking, then to contact and finally to the mooring.
    boatSpeedF = std::max(boatSpeedF, minBoatSpeed);
    if (capsized) boatSpeedF = boatSpeedS = 0;
    if (manager_->boatType == BoatType::Person) {
        boatSpeedF = 2 * mySailorForeAft;
        boatSpeedS = 0;
    }
    v_boatMoveL = {boatSpeedS, 0, boatSpeedF};
    earthSpeedF = boatSpeedF;
    earthSpeedS = boatSpeedS;

    // The local movement is filled in before this so that AllSpeedZero can clear it. Filled in
    // afterwards, it would carry the steering speed into the obstacle.
    if (InHardContact()) StopAtContact();
    if (onMooring) {
        AllSpeedZero();
        return;
    }
    earthSpeedVal = boatSpeedF;
    // The tide is already in world directions, so it is added after the boat's own movement has
    // been turned to its heading.
    v_boatMoveG = engine::FromYaw(boatHeadingWorld) * v_boatMoveL + v_tideG;
}

// The boat stays where it is. What speed it is given here only lets its rudder turn it away.
void MyBoatCalcs::StopAtContact() {
    AllSpeedZero();
    if (myRudderAngle != 0) {
        MilliDelaySlewRudder = 2;
        boatSpeedF = minBoatSpeedEasy;
    }
    if (!manager_->hasMotor) return;
    // Only throttle away from the obstacle counts: astern with the bow against it, ahead with the
    // stern.
    const bool backingOff = (hitHardBow && boatSpeedThrottle < 0) || (hitHardStern && boatSpeedThrottle > 0);
    if (backingOff) boatSpeedF = Bounded(boatSpeedThrottle, maxBackOffKnots);
    // Comes last, so contact on either side overrides backing off.
    if (hitHardPort || hitHardStarboard) boatSpeedF = 0;
}

void MyBoatCalcs::AllSpeedZero() {
    boatSpeedF = boatSpeedS = earthSpeedF = earthSpeedS = 0;
    // The tide is cleared too, otherwise a stopped or moored boat would still drift with it.
    v_tideG = v_boatMoveL = v_boatMoveG = Vec3{0};
}

}  // namespace Kestrane::sail
