#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A value in a range. One that is not `draggable` is a progress bar.
class Slider : public Control {
public:
    Event<float> onValueChanged;
    /// Raised at every change, also a silent one: for read-outs.
    Event<float> onShown;

    bool wholeNumbers = false;
    bool vertical = false;
    bool draggable = true;
    /// The rectangle that spans the range, and its children that show the value.
    Handle<Rect> track;
    Handle<Rect> fill;
    Handle<Rect> knob;

    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Clamps to the range, and raises the handler only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// Clamps the value without raising the handler.
    void SetRange(float min, float max);

    void Activate() override;
    std::vector<std::string_view> HandlerNames() const override;
    bool LooksPressed() const override { return false; }
    Rect* TouchZone() const override;
    void OnTouchMove(Vec2 point) override;
    void OnTouchUp(Vec2 point) override;
    bool KeepsDrag(Vec2 direction) const override;

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace engine::ui
