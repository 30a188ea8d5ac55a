// The order of the physics step, the apparent wind and the boom.

#include <algorithm>

#include "game/boat/BoatManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"
#include "sailing/sails/SetMySail.h"

namespace Kestrane::sail {

using namespace funcAngVec;

// Advances the simulated boat by one physics step. Heading and true wind give the apparent wind,
// the sails turn that into forces, and the forces become a velocity that moves the hull before
// heel, pitch and yaw are brought up to date. The apparent wind is taken before this step's
// forces, so it uses the boat speed left from earlier. The boom angle and the side it lies on are
// shared state: they are kept between calls, and a gybe is what changes the side downwind.
void MyBoatCalcs::FixedUpdate() {
    if (Simulates() && !manager_->loadingNewBoatType) UpdateStuff();
}

// With no environment to ask, allowMove alone decides. A frozen boat still works out its forces
// and yaw; only the move and the turn are held back.
bool MyBoatCalcs::FreeToMove() const {
    const auto* environment = ComponentOf<EnviromentWindEtc>(scripts);
    return allowMove && !(environment && environment->frozenLocal);
}

void MyBoatCalcs::UpdateStuff() {
    GetLatestBoatValues();
    WindCorrectionsAndApparent();
    // Without the auto-helm the sails are worked out in the 0.1 s tick, and their forces reused in between.
    if (manager_->holdCourse) {
        HoldCourseUpdates();
        UpdateSails();
    }
    CalcTotalSailForces();
    ForcesToVelocity(CalcHullForcesFandS());
    if (FreeToMove()) Object().TranslateWorld(v_boatMoveG * Time::fixedDelta);

    if (manager_->boatType != BoatType::Person) {
        AdjustHeelPitchSpeedTargets();
        CalcPitch();
        CalcHeel();
    }
    if (manager_->doYawCalcs) SetYawVectors();
    CalcYaw();
    if (allowRotate && FreeToMove()) RotateMyBoat();
    if (manager_->hasSteeringWheel) MoveMySteeringWheel();
    // Runs last, so a change of sheet is felt at the next working out of the sails.
    if (manager_->hasMainsail && autoMainsailOn) AutoMainsail();
}

void MyBoatCalcs::GetLatestBoatValues() {
    boatHeadingWorld = ChangeWithin0To360(myBoat->Euler().y);
}

void MyBoatCalcs::WindCorrectionsAndApparent() {
    windSpeedG = Clamp(windSpeedG, 0, maxKnots);
    windDirectionG = FiniteOrZero(windDirectionG);
    // Adding 180 turns "comes from" into "blows to", and taking off the tide leaves the wind over
    // the water. A 10 knot north wind against a 2 knot tide flowing north becomes 12 knots.
    const Vec3 v_windGTo = AngleValueToV3(windDirectionG + 180, windSpeedG) - v_tideG;
    windSpeedL = HorizontalLength(v_windGTo);
    const Vec3 v_windL = AngleValueToV3(DirectionOf(v_windGTo) - boatHeadingWorld, windSpeedL);
    const Vec3 v_windApp = v_windL - v_boatMoveL;

    constexpr float calm = 0.001f;
    // So short a vector has no useful direction, so both readings go to zero.
    if (std::abs(v_windApp.x) < calm && std::abs(v_windApp.z) < calm) {
        windSpeedApp = 0;
        windDirectionApp = 0;
    } else {
        windDirectionApp = DirectionOf(-v_windApp);
        // Only the speed is smoothed; the direction follows at once. With a 0.02 s step, a jump
        // from 0 to 10 knots shows as 0.2 after the first step.
        windSpeedApp = Lerp(windSpeedApp, HorizontalLength(v_windApp), NewsScene::cutDownVer ? 1 : Time::fixedDelta);
    }
    windAppDirectionLocal = windDirectionApp;
    windAppDirectionLocalPlusMinus = AnglePlusMinusFrom360(windDirectionApp);
}

void MyBoatCalcs::UpdateSails() {
    if (manager_->hasMainsail) {
        setMainsailAngle();
        setMySail->SetMySailUpdate(windSpeedApp, boomOnPortSide, windDirectionApp, myMainSailAngleL,
                                   myVangAfterWindEffect, myOuthaul, myMainCunnoAfterWind);
        CalcMainSailForces();
    }
    if (manager_->hasJib) CalcJibForces();
}

void MyBoatCalcs::setMainsailAngle() {
    const float wind = windDirectionApp;
    const float myMainsailAngleMaxSheeted = (1 - Clamp01(myMainsheet)) * myMainsailAngleMax;

    goingDownwind = wind > 90 && wind < 270;
    byTheLee = goingDownwind && WindRoundWindwardSide() > 180;
    // Half sheet lets the boom out 35 degrees, so it gybes past 225. Fully eased would give 260,
    // which the default cap holds to 240.
    const float boomGybesAtDeg = std::min(myMainsailAngleMaxSheeted + 190, boomGybesAtDegMax);
    if (byTheLee && WindRoundWindwardSide() > boomGybesAtDeg) nowGybing = true;

    if (nowGybing) {
        SwingBoomAcross(myMainsailAngleMaxSheeted);
    } else {
        // Off the wind the side is kept, or sailing by the lee could never occur.
        if (!goingDownwind) boomOnPortSide = wind < 180;
        // The boom streams with the wind until the sheet stops it: at a limit of 35, wind at 20
        // gives 20 and wind at 100 gives 35.
        const float opening = std::min(WindRoundWindwardSide(), myMainsailAngleMaxSheeted);
        myMainsailAngle = boomOnPortSide ? opening : -opening;
    }
    SetmyMainsailMBQuaternion(myMainsailAngle);
}

float MyBoatCalcs::SwingToTarget(float swingStart, float swingTarget, float swingChange, float minVarience) {
    if (swingStart == swingTarget) return swingStart;
    const float step = swingChange * Time::fixedDelta;
    const float swung = swingTarget > swingStart ? swingStart + step : swingStart - step;
    // Sizes are compared without their signs. From 35 towards -35 the first small step gives just
    // under 35, which is already inside, so -35 is returned.
    return std::abs(swung) < std::abs(std::abs(swingTarget) - minVarience) ? swingTarget : swung;
}

// The boom creeps until the wind gets behind it, inside the sheet's limit, and then slams over.
void MyBoatCalcs::SwingBoomAcross(float limit) {
    const float target = boomOnPortSide ? -limit : limit;
    // A sheet that has just been hauled brings the boom in with it; left outside, it would hang there.
    myMainsailAngle = SwingToTarget(Bounded(myMainsailAngle, limit), target, slewRateGybing, 0);
    boomOnPortSide = !boomOnPortSide;
    nowGybing = false;
}

void MyBoatCalcs::SetmyMainsailMBQuaternion(float Degrees) {
    TurnPart(myMainsailMB, Degrees);
    // An angle of 0 is straight aft, so 35 to port becomes 215 from the bow.
    myMainSailAngleL = ChangeWithin0To360(Degrees + 180);
}

}  // namespace Kestrane::sail
