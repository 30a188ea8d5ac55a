/*
 * Answers where a rectangle lies and lets callers move it. Questions of place bring the layout up
 * to date before they read `computed` or the placement, while `SetAnchor` and `SetSize` only mark
 * it as old, so several changes in a row need not each pay for a layout.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tree.h"

namespace engine::ui {
namespace {

Affine ToScreen(Rect& rect) {
    EnsureLaidOut(rect);
    return Placement::Of(rect).toScreen;
}

}  // namespace

Rect& Rect::Of(GameObject& object) {
    if (Rect* rect = object.GetComponent<Rect>()) return *rect;
    InvalidateLayout();
    return object.AddComponent<Rect>();
}

void Rect::SetAnchor(Anchor point) {
    // The widget's own corner goes to the same corner of the parent, so a top right anchor puts it
    // inside there.
    anchor = pivot = AnchorPoint(point);
    InvalidateLayout();
}

void Rect::SetSize(Vec2 size) {
    width = Length::Fixed(size.x);
    height = Length::Fixed(size.y);
    InvalidateLayout();
}

Vec2 Rect::Size() {
    // A stick asks at every report, and need not wait for a layout.
    if (width.kind == Length::Kind::Fixed && height.kind == Length::Kind::Fixed && !scrolls) {
        return {width.value, height.value};
    }
    EnsureLaidOut(*this);
    return computed.size;
}

Vec2 Rect::Position() {
    EnsureLaidOut(*this);
    return {computed.topLeft.x, -computed.topLeft.y};
}

Box Rect::LocalBox() {
    EnsureLaidOut(*this);
    return OwnBox(*this);
}

Box Rect::ScreenBox() {
    const Affine toScreen = ToScreen(*this);
    return toScreen.Bounds(OwnBox(*this));
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) {
    return ToScreen(*this).Unapply(screenPoint);
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) {
    const Vec2 point = ScreenToLocal(screenPoint);
    return OwnBox(*this).Contains(point);
}

void Rect::SetScreenPosition(Vec2 screenPoint) {
    GameObject* parent = Object().Parent();
    if (!parent) return;
    // The pivot is the origin of local coordinates, so the transform's origin is its place on
    // screen.
    const Vec2 pivotOnScreen = ToScreen(*this).origin;
    const Affine parentToScreen = Placement::Of(Of(*parent)).toScreen;
    // Subtracting two points in the parent's coordinates cancels the parent's own origin and
    // leaves a pure shift.
    const Vec2 shift = parentToScreen.Unapply(screenPoint) - parentToScreen.Unapply(pivotOnScreen);
    const Vec3 position = Object().LocalPosition() + Vec3(shift, 0);
    // A result that is not finite is dropped, and the object stays where it was.
    if (IsFinite(position)) Object().SetLocalPosition(position);
}

}  // namespace engine::ui
