/*
 * Sets a slider bar and its colour, either at once or by a change that Update applies after a
 * short delay.
 */
#include "sailing/aids/BarIndicator.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Kestrane::sail {

void BarIndicator::Update() {
    if (!barIndOn || nextChangeTime == 0) return;
    nextChangeTime -= Time::Delta();
    if (nextChangeTime > 0) return;
    // Zero means that nothing is pending; a negative remainder would set off Update again and
    // block ChangeIndicatorBar.
    nextChangeTime = 0;
    SetIndicatorBar(engine::TruncateToInt(nextValue + nextChange));
}

void BarIndicator::SetIndicatorBar(int barValue) {
    barIndOn = true;
    nextValue = static_cast<float>(barValue);
    if (!slider) return;
    slider->SetValue(nextValue);
    const float along = engine::InverseLerp(slider->MinValue(), slider->MaxValue(), slider->Value());
    if (fill) fill->SetColor(gradient.Evaluate(along));
}

void BarIndicator::ChangeIndicatorBar(float change) {
    barIndOn = true;
    // While one change waits, further ones are dropped, not added up.
    if (nextChangeTime != 0) return;
    nextChange = change;
    nextChangeTime = 0.1f;
}

void BarIndicator::SetMaxIndicatorBar(int barValueMax) {
    if (slider) slider->SetRange(slider->MinValue(), static_cast<float>(barValueMax));
    if (fill) fill->SetColor(gradient.Evaluate(1));
}

}  // namespace Kestrane::sail
