#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The progress bar of the lessons.
class BarIndicator : public Component {
public:
    Handle<ui::Slider> slider;
    Handle<ui::Image> fill;
    Gradient gradient;  ///< The fill's colour along the bar.

    bool barIndOn = false;
    float nextValue = 0;
    float nextChange = 0;
    float nextChangeTime = 0;  ///< Seconds until `nextChange` is added; 0 when nothing is queued.

    void Update() override;

    void SetIndicatorBar(int barValue);
    /// Queues an increment. Another one within 0.1 s is dropped, which bounds how fast the bar can fill.
    void ChangeIndicatorBar(float change);
    void SetMaxIndicatorBar(int barValueMax);
};

}  // namespace Kestrane::sail
