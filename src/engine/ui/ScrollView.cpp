/*
 * Slides a content rectangle along y inside this object's inner box and keeps a position bar in
 * step. Drags, the wheel and the glide go through `ScrollBy`, which brings the layout up to date
 * and clamps, while `OnLaidOut` clamps again to the new sizes. Touch moves add up in
 * `draggedThisFrame_`, from which `Update` derives the velocity that carries the content on after
 * release.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tree.h"

namespace engine::ui {
namespace {

constexpr float wheelStep = 48;         // canvas units
constexpr float glideDecay = 4;         // per second
constexpr float slowestGlide = 8;       // canvas units per second
constexpr float velocityResponse = 25;  // per second
constexpr float endTolerance = 1;       // canvas units
constexpr float shortestBarShare = 0.1f;

}  // namespace

float ScrollView::Offset() const {
    return content ? content->Object().LocalPosition().y : 0;
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    MoveContent(offset);
}

void ScrollView::MoveContent(float offset) {
    if (content && offset != Offset()) content->Object().SetLocalPosition({0, offset, 0});
}

// Lays out first, whereas `Range` reads the sizes of the last layout and so suits code that runs
// within one.
float ScrollView::MaxOffset() {
    if (content) EnsureLaidOut(*content);
    return Range();
}

float ScrollView::Range() const {
    const float overflow = content ? content->computed.size.y - InnerBox(Rect::Of(Object())).Size().y : 0;
    return overflow < endTolerance ? 0 : overflow;
}

bool ScrollView::AtEnd() {
    const float end = MaxOffset();
    return Offset() >= end - endTolerance;
}

void ScrollView::ScrollToEnd() {
    SetOffset(MaxOffset());
}

void ScrollView::Reveal(Rect& descendant) {
    // By way of the screen, so that scaled panels in between are allowed for.
    const Box box = descendant.ScreenBox();
    // Local y grows upwards, so depth below the content's top is the distance down from `max.y`,
    // whatever the current offset.
    const auto depthOf = [&](Vec2 point) { return content->LocalBox().max.y - content->ScreenToLocal(point).y; };
    const float top = depthOf(box.max);
    const float showingBottom = depthOf(box.min) - InnerBox(Rect::Of(Object())).Size().y;
    // In a view 100 high, an item at depths 150 to 180 moves offset 0 to 80 and offset 200 to 150,
    // and leaves 100 alone. `top` is applied last, so an item taller than the view shows its
    // start.
    SetOffset(Clamp(std::min(std::max(Offset(), showingBottom), top), 0, Range()));
}

void ScrollView::OnLaidOut() {
    // Compared with the old range, before it is overwritten; against the new one, added content
    // would look like the player having scrolled away.
    const bool wasAtEnd = Offset() >= lastRange_ - endTolerance;
    lastRange_ = Range();
    // Not `SetOffset`, which would stop a glide at each layout.
    MoveContent(followsEnd && wasAtEnd ? lastRange_ : Clamp(Offset(), 0, lastRange_));
    if (bar) PlaceBar();
}

void ScrollView::PlaceBar() {
    // The bar's length and place depend on this layout, so they are written into its results.
    const float viewHeight = Rect::Of(Object()).computed.size.y;
    // A view of 200 with a range of 600 gives a share of 0.25: a bar of 50, which stands at 75
    // when half way.
    const float share = lastRange_ == 0 ? 0 : std::max(viewHeight / (viewHeight + lastRange_), shortestBarShare);
    bar->computed.size.y = viewHeight * share;
    bar->computed.topLeft.y = viewHeight * (1 - share) * InverseLerp(0, lastRange_, Offset());
}

void ScrollView::ScrollBy(float units) {
    const float end = MaxOffset();
    MoveContent(Clamp(Offset() + units, 0, end));
}

void ScrollView::OnTouchDown(Vec2 point) {
    dragging_ = true;
    lastTouchY_ = point.y;
    velocity_ = 0;
}

void ScrollView::OnTouchMove(Vec2 point) {
    const float units = (point.y - lastTouchY_) / Canvas::Scale();
    lastTouchY_ = point.y;
    draggedThisFrame_ += units;
    ScrollBy(units);
}

void ScrollView::OnTouchUp(Vec2 /*point*/) {
    dragging_ = false;
}

void ScrollView::OnTouchCancel() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnWheel(float steps) {
    velocity_ = 0;
    ScrollBy(-steps * wheelStep);
}

void ScrollView::Update() {
    // Emptied before the early return, so that no movement is left over for a later drag.
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (!dragging_ && velocity_ == 0) return;
    const float seconds = Time::Delta();
    if (dragging_) {
        // Smooths the speed over frames: at 0.02 seconds the weight is 0.5. A finger held still
        // pulls it towards 0, so letting go then gives no flick.
        if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, velocityResponse * seconds);
        return;
    }
    const float before = Offset();
    ScrollBy(velocity_ * seconds);
    // The exponential makes the slowdown independent of the frame rate.
    velocity_ *= std::exp(-glideDecay * seconds);
    // An unchanged offset means that the glide has reached an end.
    if (std::abs(velocity_) < slowestGlide || Offset() == before) velocity_ = 0;
}

}  // namespace engine::ui
