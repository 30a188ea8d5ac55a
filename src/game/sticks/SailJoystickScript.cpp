/*
 * Turns a pan into an amount whose direction is the finger's and whose length runs from 0 to 1. A
 * pan that passes the start test makes the stick active and reports zero, each further update
 * reports through FollowFinger, and the end makes it idle without a report. Executing links these
 * steps: handlers may hide the stick in the middle of a report, so it is read again after each
 * callback. The home position is taken the first time the stick goes idle.
 */
#include "game/sticks/SailJoystickScript.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Kestrane::sail {
namespace {

using engine::GestureState;
using Mode = JoystickStartModeSail;

// Below this length the finger counts as being at the centre, which avoids a division by zero when
// the direction is worked out.
constexpr float leastOffset = 1e-5f;

void ShowPicture(const Handle<ui::Image>& image, const ui::PictureRef& picture) {
    if (image && picture) image->SetPicture(picture);
}

}  // namespace

void SailJoystickScript::Start() {
    // Replaces the mode the field held until then, its default included.
    StartMode = Mode::StartInsideZeroReturnStart;
}

void SailJoystickScript::OnEnable() {
    // FollowFinger measures from the local origin, so the pivot has to be the middle of the stick.
    OwnRect().pivot = {0.5f, 0.5f};
    PanGesture.threshold = 0;
    PanGesture.stateUpdated = [this] { PanGestureUpdated(); };
    engine::Gestures::Add(PanGesture);
    SetIdleState();
}

void SailJoystickScript::OnDisable() {
    engine::Gestures::Remove(PanGesture);
    Reset();
}

void SailJoystickScript::Bind(float factor, std::function<void(Vec2)> handler) {
    // Without the child the pan's mask stays as it is, and only the handler changes.
    if (ui::Rect* zone = HitZone()) {
        zone->SetSize(OwnRect().Size() * factor);
        PanGesture.mask = ui::MaskOf(zone);
    }
    JoystickExecuted = std::move(handler);
}

ui::Rect* SailJoystickScript::HitZone() const {
    GameObject* zone = Object().FindChild("HitZoneMask");
    return zone ? &ui::Rect::Of(*zone) : nullptr;
}

void SailJoystickScript::Reset() {
    PanGesture.Reset();
    SetIdleState();
}

ui::Rect& SailJoystickScript::OwnRect() const {
    return ui::Rect::Of(Object());
}

void SailJoystickScript::PanGestureUpdated() {
    const GestureState state = PanGesture.State();
    if (state == GestureState::Began) {
        // A refused pan is dropped at once, except in the mode that lets it go on and start the
        // stick later, when the finger moves inside.
        if (!StartJoystick() && StartMode != Mode::PanInsideOrPanMovesInside) PanGesture.Reset();
    } else if (state == GestureState::Executing) {
        if (StartJoystick()) FollowFinger();
    } else if (state == GestureState::Ended) {
        SetIdleState();
        // The position is set by now, since SetIdleState stores it when it is missing.
        if (ReturnToHomePosition) Object().SetLocalPosition(*home_);
    }

    // Runs after every state, so a stick that jumped or followed the finger has its centre brought
    // back into the box.
    if (RestrictJoystickPositionTo) {
        const ui::Box area = RestrictJoystickPositionTo->ScreenBox();
        OwnRect().SetScreenPosition(glm::clamp(OwnRect().ScreenBox().Centre(), area.min, area.max));
    }
}

bool SailJoystickScript::MayStartAt(Vec2 point) const {
    if (StartMode == Mode::MoveToPanStart) return true;
    const bool usesBox = StartMode == Mode::StartInsideZeroReturnStart && RectStartBox;
    return (usesBox ? *RectStartBox : OwnRect()).ContainsScreenPoint(point);
}

bool SailJoystickScript::StartJoystick() {
    if (Executing) return true;
    const Vec2 finger = PanGesture.Focus();
    if (!MayStartAt(finger)) return false;
    // Puts the centre under the finger, so the offset is counted from where the touch began.
    if (StartMode == Mode::MoveToPanStart || (StartMode == Mode::StartInsideZeroReturnStart && TouchIsZero)) {
        OwnRect().SetScreenPosition(finger);
    }
    // Active first: the handler may hide this stick, and that must leave it idle.
    SetActiveState();
    ExecuteCallback({0, 0});
    return Executing;
}

void SailJoystickScript::FollowFinger() {
    const Vec2 size = OwnRect().Size();
    // The mean of half the width and half the height: 120 by 80 gives 50.
    const float radius = (size.x + size.y) / 4;
    const Vec2 finger = OwnRect().ScreenToLocal(PanGesture.Focus());
    const float distance = glm::length(finger);
    if (distance <= leastOffset) return;

    const Vec2 direction = finger / distance;
    const float maxOffset = MaxRangeRadiusMultiplier * radius;
    const Vec2 offset = UpdateForEightAxisMode(direction * std::min(distance, maxOffset), maxOffset);
    ExecuteCallback(ComputeJoystickPowerCircle(offset, direction, radius));
    // The callback may have ended the pan, and an idle stick must not move off. With radius 50, a
    // finger at 70 and a speed of 0.5, the step is 10.
    if (Executing && FollowSpeed != 0) {
        const Vec2 step = direction * std::max(distance - radius, 0.0f) * FollowSpeed;
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(step, 0));
    }
}

Vec2 SailJoystickScript::ComputeJoystickPowerCircle(Vec2 offset, Vec2 offsetNormalized, float extent) const {
    // An offset of 30 at radius 50 is a power of 0.6, which the default dead zones turn into 0.625
    // before the curve.
    const float power = std::min(glm::length(offset) / extent, 1.0f);
    if (power < DeadZones.x) return {0, 0};
    if (power > DeadZones.y) return offsetNormalized;
    return offsetNormalized * InputCurve.Evaluate(engine::InverseLerp(DeadZones.x, DeadZones.y, power));
}

Vec2 SailJoystickScript::UpdateForEightAxisMode(Vec2 amount, float maxOffset) const {
    if (!EightAxisMode) return amount;
    constexpr float dominance = 1.5f;
    constexpr float diagonal = 0.7f;
    const Vec2 full(amount.x < 0 ? -maxOffset : maxOffset, amount.y < 0 ? -maxOffset : maxOffset);
    // An axis wins when it is more than 1.5 times the other: (30, 10) becomes (maxOffset, 0),
    // while (30, 25) becomes a diagonal.
    if (std::abs(amount.x) > dominance * std::abs(amount.y)) return {full.x, 0};
    if (std::abs(amount.y) > dominance * std::abs(amount.x)) return {0, full.y};
    return full * diagonal;
}

void SailJoystickScript::ExecuteCallback(Vec2 amount) {
    // Stored first, so that handlers can already read the new amount.
    CurrentAmount = amount;
    // A copy, since the handler may lead to the stick being bound anew.
    if (const auto handler = JoystickExecuted) handler(amount);
    JoystickCallback.Raise(amount);
}

void SailJoystickScript::SetActiveState() {
    Executing = true;
    ShowPictures();
}

void SailJoystickScript::SetIdleState() {
    Executing = false;
    if (!home_) home_ = Object().LocalPosition();
    if (TouchIsZero) Object().SetLocalPosition(*home_);
    ShowPictures();
}

void SailJoystickScript::ShowPictures() {
    ShowPicture(JoystickImage, Executing ? JoystickSpriteActive : JoystickSpriteIdle);
    if (DisplayActiveBackground) {
        ShowPicture(JoystickBackground, Executing ? JoystickBackgroundSpriteActive : JoystickBackgroundSpriteIdle);
    }
}

}  // namespace Kestrane::sail
