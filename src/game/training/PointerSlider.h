#pragma once

#include "game/training/HintHand.h"

namespace Kestrane::sail {

/// The hand that presses, then drags out, back, to the other side and home.
class PointerSlider : public HintHand {
public:
    bool dragSideways = true;  // false leaves hand and circle where they are

    void Update() override;
};

}  // namespace Kestrane::sail
