#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// A point that the own boat carries above the water (lower than 20 units), which keeps a ripple alive beneath it.
class WaveletSensor : public Component {
public:
    Template waveletPrefab;
    bool foundWavelet = false;

    void Update() override;

    /// Refreshes the ripples below or, within this frame, lays one on the nearest point of the grid if that is free.
    void WaveletDetection();

private:
    /// The ripple is made in the frame update, which keeps the boat's physics step free of allocations.
    std::optional<Vec3> gridPointWanted_;
};

}  // namespace Kestrane::sail
