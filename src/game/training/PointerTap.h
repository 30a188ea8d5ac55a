#pragma once

#include "game/training/HintHand.h"

namespace Kestrane::sail {

/// The hand that taps and moves off to one side. With `firstMoveDown` false its two axes are swapped.
class PointerTap : public HintHand {
public:
    void Update() override;
};

}  // namespace Kestrane::sail
