// The wind and tide under the boat, sampled twice a second.

#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/PatchSampling.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

constexpr float windWithoutPatch = 2;
constexpr float pumpBonusKnots = 2;
// At two samples a second, one pump helps for about a second and a half.
constexpr int pumpBonusSamples = 3;
constexpr float hugeShiftDegrees = 20;

// The two lessons on weight bring their own wind.
constexpr int lightWindLesson = 35;
constexpr int freshWindLesson = 36;

// Wind and tide are both sampled from here. A model without a WindRayStart uses a point 30 units
// above the boat.
Vec3 RayOrigin(const BoatParts& parts) {
    return parts.WindRayStart ? parts.WindRayStart->Position() : parts.myBoat->Position() + Vec3{0, 30, 0};
}

}  // namespace

// Later rules override earlier ones: the sample with flick and pump bonus, held to its limits;
// then a wind set by hand; then 2 knots where there is no patch; and last the fixed wind of the
// two weight lessons. A sample of 9 with a flick of 0.5 and a pump gives 11.5 before the limits.
void MyBoatCalcs::WindDetection() {
    const float windDirectionGOld = windDirectionG;
    const WindSample sample = SampleWind(RayOrigin(*this));
    UpdateFlick();
    float windSpeedDet = sample.speed + flickSpeed;
    windDirectionG = ChangeWithin0To360(FiniteOrZero(sample.direction + flickDir));
    if (pumpBumpCnt > 0) {
        --pumpBumpCnt;
        windSpeedDet += pumpBonusKnots;
    }
    // Must follow the update of windDirectionG, so that a restarted exercise finds the new wind. A
    // shift from 10 to 35 degrees restarts it, one from 10 to 25 does not.
    if (angleBetweenDeg(windDirectionG, windDirectionGOld) > hugeShiftDegrees) RestartExerciseAfterShift();

    windSpeedG = useWindAdj == 1 ? setWindAdj : Clamp(windSpeedDet, windSpeedMin, windSpeedMax);
    if (sample.priority == 0) windSpeedG = windWithoutPatch;
    const int lesson = Partner<StepLearner>().intStepLearn;
    if (lesson == lightWindLesson) windSpeedG = 4;
    if (lesson == freshWindLesson) windSpeedG = 13;
    WriteWindShadow();
}

void MyBoatCalcs::UpdateFlick() {
    if (!flickOn) {
        // Back to zero, so switching the flicks on again draws new values at once instead of
        // waiting for an old timer.
        flickT = 0;
        flickDir = flickSpeed = 0;
    } else if (Time::Now() >= flickT) {
        flickT = Time::Now() + Random::Range(flickTimerMin, flickTimerMax);
        flickDir = Random::Range(-flickDirMax, flickDirMax);
        flickSpeed = Random::Range(-flickSpeedMax, flickSpeedMax);
    }
}

// Drills and lessons place the boat by the wind, so a large shift spoils them.
void MyBoatCalcs::RestartExerciseAfterShift() {
    auto& drills = Partner<StepControls>();
    auto& lessons = Partner<StepLearner>();
    if (Hub().mode == Activity::Drills && drills.intHelpControl >= 1) {
        drills.HelpControlNext(false);
    } else if (Hub().mode == Activity::Sailing && lessons.intStepLearn >= 1) {
        lessons.StepLearnPlay();
    } else {
        return;
    }
    Hub().UpdateLeftText("Huge wind change \n \n ", true, false, true);
}

void MyBoatCalcs::WriteWindShadow() {
    windDirVar = boomOnPortSide ? -1 : 1;
}

void MyBoatCalcs::TideDetection() {
    const TideSample sample = SampleTide(RayOrigin(*this));
    tideDirectionG = FiniteOrZero(sample.direction);
    // The adjustment replaces the speed alone; the direction still comes from the sample.
    tideSpeedG = Bounded(useTideAdj == 1 ? tideAdjTide : sample.speed, maxKnots);
    v_tideG = AngleValueToV3(tideDirectionG, tideSpeedG);
    // Positive for a sampled direction of exactly 0 and negative for the rest: 1.5 knots at 180
    // gives -1.5.
    wakeMultiplier = Bounded(sample.direction == 0 ? sample.speed : -sample.speed, maxKnots);
}

void MyBoatCalcs::PumpCheck() {
    if (!IsOn(Hub().togAllowPump)) return;

    // The sign is chosen by tack. With the boom on port, heel going from 15 to -10 gives 25,
    // enough to count as rocking.
    const float rolledToWindward = boomOnPortSide ? prevAngleHeel - heelAngleAb : heelAngleAb - prevAngleHeel;
    // The tack must be unchanged since the last check, as the heel also swings over in a tack or
    // gybe.
    const bool rocked = boomOnPortSide == prevTackBoomOnPort && rolledToWindward > 20;
    // The counter is refilled, not added to, so rapid pumping prolongs the bonus but never stacks
    // it.
    if (myMainsheet - prevMainsheet > 0.15f || rocked) pumpBumpCnt = pumpBonusSamples;
    prevMainsheet = myMainsheet;
    prevAngleHeel = heelAngleAb;
    prevTackBoomOnPort = boomOnPortSide;
}

}  // namespace Kestrane::sail
