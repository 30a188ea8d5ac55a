/*
 * Turns a touch into a tap: down and move keep `pressed_`, up reads it and calls `Activate`,
 * cancel drops it. One file-wide handle, shared by all controls, holds the object last marked as
 * pressed.
 */
#include "engine/ui/Control.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tree.h"

namespace engine::ui {
namespace {

ObjectHandle justPressed;

}  // namespace

GameObject* JustPressed() {
    return justPressed.Get();
}

// One uninteractable group on the object or anywhere above it is enough, whatever the control's
// own flag says.
bool Control::Usable() const {
    for (const GameObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

Rect* Control::TouchZone() const {
    return &Rect::Of(Object());
}

void Control::OnTouchDown(Vec2 point) {
    downPoint_ = point;
    pressed_ = true;
}

// Sliding off lifts the press and sliding back restores it.
void Control::OnTouchMove(Vec2 point) {
    pressed_ = Rect::Of(Object()).ContainsScreenPoint(point);
}

void Control::OnTouchUp(Vec2 point) {
    // A finger that has not moved still counts when the layout has moved the control from under it.
    const bool tapped = pressed_ && (point == downPoint_ || Rect::Of(Object()).ContainsScreenPoint(point));
    pressed_ = false;
    if (tapped) Activate();
}

void Control::OnTouchCancel() {
    pressed_ = false;
}

void Control::MarkPressed() {
    justPressed = Object();
}

Rect* TouchArea::TouchZone() const {
    return zone ? zone.Get() : Control::TouchZone();
}

std::function<bool(Vec2)> MaskOf(Handle<Rect> rect) {
    // Area and topmost widget are looked up at each call, so the mask follows later changes to the
    // tree.
    return [rect](Vec2 point) {
        if (!rect || !rect->Object().ActiveInHierarchy() || !rect->ContainsScreenPoint(point)) return false;
        const TouchArea* area = rect->Object().GetComponentInParent<TouchArea>();
        return area && ControlOf(HitTest(point)) == area;
    };
}

}  // namespace engine::ui
