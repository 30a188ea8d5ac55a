/*
 * Keeps a number within a range and shows it through the fill's length and the knob's anchor.
 * Code, range changes and drags all store it through `SetValueWithoutNotify`, which rounds,
 * clamps, redraws and raises `onShown` even when the value stays the same.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares what was stored: with whole numbers, 2.2 on a slider at 2 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last, so a fractional bound can win: 9.7 with a maximum of 9.5 gives 9.5.
    value_ = Clamp(wholeNumbers ? RoundHalfEven(value) : value, min_, max_);
    const float share = InverseLerp(min_, max_, value_);
    if (fill) (vertical ? fill->height : fill->width) = Length::Fraction(share);
    if (knob) knob->anchor[vertical ? 1 : 0] = share;
    onShown.Raise(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValueWithoutNotify(value_);
}

void Slider::Activate() {
    MarkPressed();
    onValueChanged.Raise(value_);
}

std::vector<std::string_view> Slider::HandlerNames() const {
    return NamesOf(onValueChanged);
}

Rect* Slider::TouchZone() const {
    return draggable ? Control::TouchZone() : nullptr;
}

void Slider::OnTouchMove(Vec2 point) {
    if (!track) return;
    const int axis = vertical ? 1 : 0;
    const Box span = track->LocalBox();
    MarkPressed();
    SetValue(Lerp(min_, max_, InverseLerp(span.min[axis], span.max[axis], track->ScreenToLocal(point)[axis])));
}

void Slider::OnTouchUp(Vec2 point) {
    OnTouchMove(point);
}

bool Slider::KeepsDrag(Vec2 direction) const {
    // An exactly diagonal drag is not kept by a horizontal slider.
    return vertical || std::abs(direction.x) > std::abs(direction.y);
}

}  // namespace engine::ui
