#include "drive/Autopilot.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace drive {

using namespace Kestrane::sail;
using engine::DeltaAngle;

namespace {

constexpr float innerDeadZone = 0.1f;
constexpr float outerDeadZone = 0.9f;
constexpr float maxRudder = 38;    // Just short of stalling.
constexpr float maxTurnRate = 60;  // Degrees a second.

const BoatManager& Manager() {
    return *Autopilot::Boat().GetComponent<BoatManager>();
}

float Sign(float value) {
    return value < 0 ? -1 : 1;
}

/// Degrees a second of turn to port for each degree of rudder; negative going astern.
float RudderPower(const MyBoatCalcs& boat) {
    if (Manager().boatType == BoatType::Person) return 0.4f * std::max(boat.boatSpeedF, 1.0f);
    const float speed = Sign(boat.boatSpeedF) * std::max(std::abs(boat.boatSpeedF), 0.2f);
    if (boat.allowOversteer) return speed * (Manager().hasMotor ? 0.25f : 0.5f);
    return speed * (speed < 8 ? 0.4f : 0.25f) / boat.yawMomentum;
}

/// How fast the boat can change its rate of turn, in degrees a second squared.
float Braking(const MyBoatCalcs& boat) {
    return boat.allowOversteer ? boat.yawAngleRate / Time::fixedDelta : 1000;
}

/// The heading that makes good a bearing across the tide.
float AllowForTide(const MyBoatCalcs& boat, float bearing) {
    const float across = glm::dot(boat.v_tideG, funcAngVec::AngleValueToV3(bearing + 90, 1));
    return bearing - std::asin(Clamp(across / std::max(boat.boatSpeedF, 2.0f), -0.7f, 0.7f)) * engine::radToDeg;
}

/// Whether a point is too close abeam to turn onto, so that the boat would only circle it.
bool InsideTurningCircle(const MyBoatCalcs& boat, Vec2 way) {
    const float turnRate = std::min(maxTurnRate, Braking(boat) * 2 + 8);
    const float radius = boat.boatSpeedF / (turnRate * engine::degToRad);
    const float abeam = glm::dot(Vec3{way.x, 0, way.y}, boat.Object().Right());
    return glm::dot(way, way) < 2 * radius * std::abs(abeam);
}

/// Luffs an overpowered dinghy until its crew has got across.
float Feathered(const MyBoatCalcs& boat, float heading) {
    const float excess = std::abs(boat.heelAngleAb - upright) - 27;
    const float windAngle = DeltaAngle(heading, boat.windDirectionG);
    if (Manager().boatType != BoatType::Dinghy || excess < 0 || std::abs(windAngle) > 110) return heading;
    return boat.windDirectionG - MoveTowards(windAngle, Sign(windAngle) * 25, excess * 3);
}

}  // namespace

bool Autopilot::Grip::Report(Driver& driver, Vec2 amount) {
    const GameObject* stick = GameObject::Find(stick_);
    if (!stick || !stick->ActiveInHierarchy()) {
        Release();
        return false;
    }
    if (!thumb_) {
        if (!driver.CanTap(stick_)) return false;
        thumb_.emplace(driver, stick_);
        return true;
    }
    // At its very centre a stick reports nothing at all, rather than zero.
    const float power = std::min(glm::length(amount), 1.0f);
    const float deflection = Lerp(innerDeadZone, outerDeadZone, power);
    thumb_->Push(power > 0.001f ? glm::normalize(amount) * deflection : Vec2{innerDeadZone / 2, 0});
    return true;
}

MyBoatCalcs& Autopilot::Boat() {
    MyBoatCalcs* boat = GameManager::Instance ? GameManager::Instance->MyBoat() : nullptr;
    if (!boat) throw Failure("there is no boat to sail");
    return *boat;
}

Vec2 Autopilot::Position() {
    const Vec3 position = Boat().Object().Position();
    return {position.x, position.z};
}

float Autopilot::WindAngle() {
    return DeltaAngle(Boat().boatHeadingWorld, Boat().windDirectionG);
}

bool Autopilot::Run(float seconds, const Condition& done, const std::function<void()>& step) {
    const double end = Time::Now() + seconds;
    while (!(done && done())) {
        if (Time::Now() >= end) return false;
        step();
    }
    return true;
}

bool Autopilot::Helm(float windAngle, float seconds, const Condition& done) {
    return Run(seconds, done, [&] { StepOnHeading(Boat().windDirectionG - windAngle); });
}

bool Autopilot::HoldHeading(float heading, float seconds, const Condition& done) {
    return Run(seconds, done, [&] { StepOnHeading(heading); });
}

bool Autopilot::SailTo(Vec2 point, float seconds, const Condition& done) {
    const Condition arrived = [&] { return glm::distance(Position(), point) < arrivalRadius; };
    return Run(seconds, done ? done : arrived, [&] { StepTowards(point); });
}

void Autopilot::StepTowards(Vec2 point) {
    const Vec2 way = point - Position();
    const float heading = Feathered(Boat(), CourseTo(point));
    const bool tightTurn = glm::length(way) < 40 && std::abs(DeltaAngle(Boat().boatHeadingWorld, heading)) > 45;
    WorkThrottle(tightTurn ? std::min(throttle, 0.5f) : throttle);
    // Makes room for another approach, unless the point is all but reached.
    const bool standOn = glm::length(way) > 2 * arrivalRadius && InsideTurningCircle(Boat(), way);
    StepOnHeading(standOn ? Boat().boatHeadingWorld : heading);
}

void Autopilot::StepOnHeading(float heading) {
    WorkRudder(RudderFor(heading));
    WorkSheet();
    WorkWeight();
    driver_.Frame();
}

void Autopilot::Release() {
    for (Grip* grip : {&rudder_, &sheet_, &sailor_}) grip->Release();
}

float Autopilot::CourseTo(Vec2 point) {
    const MyBoatCalcs& boat = Boat();
    const Vec2 way = point - Position();
    const float direct = AllowForTide(boat, funcAngVec::DirectionOf({way.x, 0, way.y}));
    const float windOffDirect = DeltaAngle(direct, boat.windDirectionG);
    if (!Manager().hasMainsail || std::abs(windOffDirect) >= closeHauled) {
        tack_ = 0;
        return direct;
    }
    // Far out, short boards keep near the rhumb line; close in, it stands on to the lay line.
    constexpr float farOut = 40;
    constexpr float boardAngle = 25;
    if (tack_ == 0) tack_ = Sign(WindAngle());
    const bool hasWay = boat.boatSpeedF > 0.35f * boat.windSpeedG;
    if (glm::length(way) > farOut && windOffDirect * tack_ < -boardAngle && hasWay) tack_ = -tack_;
    return boat.windDirectionG - tack_ * closeHauled;
}

float Autopilot::RudderFor(float heading) {
    const MyBoatCalcs& boat = Boat();
    const float error = DeltaAngle(boat.boatHeadingWorld, heading);

    // A heavy boat must start to check its swing in good time.
    const float braking = Braking(boat);
    const float gain = std::min(3.0f, std::sqrt(braking) * 0.7f);
    const float rate = std::min({gain * std::abs(error), std::sqrt(1.5f * braking * std::abs(error)), maxTurnRate});

    if (!Manager().doYawCalcs) {
        const bool propellerWalks = Manager().boatType == BoatType::Ship && boat.propInGear != 0;
        turnBias_ = propellerWalks ? -boat.boatSpeedThrottle / 10 * boat.yawForceEngineEffectWalkFudge : 0;
    } else if (std::abs(error) < 20 && boat.FreeToMove()) {
        turnBias_ = Clamp(turnBias_ + gain * gain / 4 * error * Driver::frameSeconds, -maxTurnRate, maxTurnRate);
    }
    return Clamp(-(Sign(error) * rate + turnBias_) / RudderPower(boat), -maxRudder, maxRudder);
}

// Moves the stick until the rudder stands at that angle, whatever the speed and the sensitivity setting make of it.
void Autopilot::WorkRudder(float angle) {
    const MyBoatCalcs& boat = Boat();
    const float travel = boat.myRudderAngleMax * std::max(boat.sensitivityMaster, 0.1f);
    rudderAmount_ = Clamp(rudderAmount_ + (angle - boat.myRudderAngle) / travel, -1, 1);
    const float push = Manager().steerInputTiller ? rudderAmount_ : -rudderAmount_;
    if (!rudder_.Report(driver_, {push, 0})) rudderAmount_ = 0;
}

void Autopilot::WorkSheet() {
    const MyBoatCalcs& boat = Boat();
    if (!worksSheet || !Manager().hasMainsail || boat.autoMainsailOn) return sheet_.Release();
    float pull = 0;
    if (boat.autoMainsheet == SheetTrim::Trim && boat.myMainsheet < 0.98f) pull = 1;
    if (boat.autoMainsheet == SheetTrim::Ease) pull = -0.5f;
    // Any touch takes up the sheet of a flapping sail, so the thumb is only down while there is something to do.
    if (pull == 0) return sheet_.Release();
    sheet_.Report(driver_, {boat.boomOnPortSide ? pull : -pull, 0});
}

void Autopilot::WorkWeight() {
    const MyBoatCalcs& boat = Boat();
    if (Manager().boatType == BoatType::Person) {
        sailor_.Report(driver_, {0, 1});  // This is how a person walks.
    } else if (worksWeight && Manager().moveCrewWeight && !boat.autoWeight) {
        const Vec2 error{boat.heelAngleAb - boat.heelTarget, boat.pitchAnglePerfect - boat.pitchAngleAb};
        sailor_.Report(driver_, glm::clamp(error * 0.02f, -0.7f, 0.7f));
    } else {
        sailor_.Release();
    }
}

void Autopilot::WorkThrottle(float lever) {
    const Handle<ui::Slider> slider = GameManager::Instance->throttleSlider;
    if (!Manager().hasMotor || !slider || !slider->Object().ActiveInHierarchy()) return;
    if (std::abs(slider->Value() - lever) > 0.05f) driver_.Slide(slider->Object().Name(), lever);
}

}  // namespace drive
