#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Marks the scene's ripple system. Ripples look after themselves: see `WaveletSensor` and `Wavelet`.
class WaveletController : public Component {};

}  // namespace Kestrane::sail
