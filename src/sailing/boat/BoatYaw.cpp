// What turns the boat: the rudder, the propeller and, on one yacht, the sails.

#include <algorithm>

#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "sailing/sails/SetMyJib.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

constexpr float maxTurnRate = 9000;  // Degrees a second: half a turn in one step.
constexpr float rudderStallAngle = 40;

// The moments are taken in one level plane, where the markers show them.
Vec3 MarkInPlane(const GameObject& centre, const ObjectHandle& marker) {
    const Vec3 world = centre.Position();
    const Vec3 inPlane{world.x, 5, world.z};
    if (marker) marker->SetPosition(inPlane);
    return inPlane;
}

float Lever(Vec3 centreOfEffort, Vec3 force, Vec3 pivot) {
    return DistanceToLine({centreOfEffort, engine::NormalizedOrZero(force)}, pivot);
}

void ShowArrow(const ObjectHandle& arrow, const ObjectHandle& centre, float yaw, float force) {
    if (!arrow || !centre) return;
    arrow->SetPosition(centre->Position());
    TurnPart(arrow, yaw);
    arrow->SetLocalScale({1, 1, force / 10});
}

// Keeps a fast boat from turning as much more sharply as its speed would have it.
float RudderSpeedFactor(float speed) {
    if (speed <= 4) return 0.4f;
    if (speed < 8) return 0.4f - 0.025f * (speed - 4);
    return std::max(0.3f - 0.01f * (speed - 8), 0.2f);
}

}  // namespace

void MyBoatCalcs::SetYawVectors() {
    if (!goYachtCOR || !goMainsailCOE || !goJibCOE) return;
    yawMainsailAngle = DirectionOf(v_mainSailForceFriction);
    yawJibAngle = DirectionOf(v_jibSailForce);
    yawMainsailForceRaw = HorizontalLength(v_mainSailForceFriction) / 3;
    yawJibForceRaw = HorizontalLength(v_jibSailForce) / 3;

    // Vang closes the leech, which takes the mainsail's effort aft.
    goMainsailCOE->SetLocalPosition({goMainsailCOE->LocalPosition().x, 1.7f, -0.5f - 2 * myVangAfterWindEffect});
    const Vec3 yachtCORPos = MarkInPlane(*goYachtCOR, goYachtCORActing);
    const Vec3 mainsailCOEPos = MarkInPlane(*goMainsailCOE, goMainsailCOEActing);
    const Vec3 jibCOEPos = MarkInPlane(*goJibCOE, goJibCOEActing);
    yawForceMain = yawMainsailForceRaw * Lever(mainsailCOEPos, v_mainSailForceFrictionWorld, yachtCORPos);
    yawForceJib = yawJibForceRaw * Lever(jibCOEPos, v_jibSailForceWorld, yachtCORPos);

    // The mainsail luffs the boat, unless it is eased and heel has carried it over to windward of the keel.
    const bool boomToPort = myMainSailAngleL > 180;
    const bool effortToStarboard = PartPosition(goMainsailCOEActing).x >= PartPosition(goYachtCORActing).x;
    const bool carriedOver = std::abs(myMainSailAngleL - 180) > 50 && effortToStarboard == boomToPort;
    if (boomToPort == carriedOver) yawForceMain = -yawForceMain;

    yawForceJib *= static_cast<float>(byTheLee ? -jib_->jibPosition : jib_->jibPosition);
}

void MyBoatCalcs::ShowYawArrows() {
    ShowArrow(arrowMainsail, goMainsailCOE, yawMainsailAngle, yawMainsailForceRaw);
    ShowArrow(arrowJib, goJibCOE, yawJibAngle, yawJibForceRaw);
}

void MyBoatCalcs::CalcYaw() {
    const float sails = yawForceJib + yawForceMain;
    if (allowOversteer) {
        const float yawForce = OversteerForce() + sails - yawAngleCh * yawFrictionRate;
        yawAngleCh = MoveTowards(yawAngleCh, Bounded(yawForce, maxTurnRate), yawAngleRate);
        yawAngleChTime = yawAngleCh * Time::fixedDelta;
        return;
    }
    const bool turning = myRudderAngle != 0 || manager_->doYawCalcs;
    const float yawForce = turning ? DirectRudderForce() + sails : 0;
    yawAngleChTime = Bounded(yawForce / yawMomentum, maxTurnRate) * Time::fixedDelta;
    yawAngleCh = 0;
}

float MyBoatCalcs::DirectRudderForce() const {
    const float sensitivity = yawForceRudderSensitivity * RudderSpeedFactor(boatSpeedF);
    const bool turnsOnTheSpot = manager_->boatType == BoatType::Person && boatSpeedF < 1;
    float yawForceRudder = -myRudderAngle * sensitivity * (turnsOnTheSpot ? 1 : boatSpeedF);

    const float stall = std::abs(myRudderAngle) - rudderStallAngle;
    if (boatDifficulty == 3 && stall > 0) {
        const float yawForceRudderAdj = stall * boatSpeedF * sensitivity;
        yawForceRudder -= yawForceRudder < 0 ? -yawForceRudderAdj : yawForceRudderAdj;
    }
    return yawForceRudder;
}

// The moment of the rudder, with the propeller's wash over it and its sideways walk.
float MyBoatCalcs::OversteerForce() const {
    float rudderWaterSpeed = boatSpeedF;
    float yawForceEngineEffectWalk = 0;
    if (manager_->boatType == BoatType::Ship) {
        const float propellor = Hub().propellorSpeed;
        rudderWaterSpeed /= 2;
        if (propInGear > 0) rudderWaterSpeed += propellor / 3 * yawForceRudderEffectWashFudge;
        if (propInGear != 0) yawForceEngineEffectWalk = propellor / 5 * yawForceEngineEffectWalkFudge;
    }
    return rudderWaterSpeed * -myRudderAngle * yawForceRudderSensitivity + yawForceEngineEffectWalk;
}

void MyBoatCalcs::MoveMySteeringWheel() {
    const float behind = myRudderAngle - myRudderAnglePrevWheel;
    if (std::abs(behind) < 3) return;
    myRudderAnglePrevWheel += std::copysign(2.0f, behind);
    if (mySteeringWheel) mySteeringWheel->Rotate({0, 0, std::copysign(300 * Time::fixedDelta, behind)});
}

}  // namespace Kestrane::sail
