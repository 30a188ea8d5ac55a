#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// A wind patch: the wind inside the collider of an object tagged "wind".
class Wind : public Component {
public:
    bool initComplete = false;   ///< Samplers skip the patch until this is set.
    float windDirectionRaw = 0;  ///< Compass degrees the wind comes from.
    float windSpeedRaw = 0;      ///< Knots.
    int windPri = 0;             ///< Decides between overlapping patches; see `SampleWind`.

    /// Gives the patch its wind and makes it count.
    void Blow(float direction, float speed) {
        windDirectionRaw = direction;
        windSpeedRaw = speed;
        initComplete = true;
    }
};

}  // namespace Kestrane::sail
