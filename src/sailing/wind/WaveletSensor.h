#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// A point that the own boat carries above the water (lower than 20 units), which keeps a ripple alive beneath it.
class WaveletSensor : public Component {
public:
    Template waveletPrefab;
    bool foundWavelet = false;

    /// Refreshes the ripples below, or lays one on the nearest free point of the grid.
    void WaveletDetection();
};

}  // namespace Kestrane::sail
