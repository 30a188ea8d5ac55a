#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// A tide patch: the stream inside the collider of an object tagged "tide".
class Tide : public Component {
public:
    bool initComplete = false;      ///< A sampler that meets a patch without it initialises the patch.
    bool tidePatch = false;         ///< A relative patch, whose direction follows the race's base wind.
    float tideDirectionOffset = 0;  ///< Degrees that a relative patch adds to the base wind's direction.
    float tideDirection = 0;        ///< Compass degrees the water flows to.
    float tideSpeedRaw = 0;         ///< Knots.
    int tidePri = 0;                ///< The highest wins; 0 or less is never used.
    float raceBaseNumber = 0;       ///< The race that a relative patch last saw.
    float baseWindDirection = 0;    ///< The base wind at the last initialisation.
    ObjectHandle scripts;

    void InitialiseTide();
    /// Turns a relative patch to the base wind in force. Other patches stay as they are.
    void UpdateTide();

    /// Gives the patch its stream and makes it count.
    void Flow(float direction, float speed) {
        tideDirection = direction;
        tideSpeedRaw = speed;
        initComplete = true;
    }

private:
    void Every05();
};

}  // namespace Kestrane::sail
