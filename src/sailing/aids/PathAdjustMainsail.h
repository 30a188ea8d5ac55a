#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

class WindDetection;

/// Trims the sail of a boat that follows a path to the wind it samples.
class PathAdjustMainsail : public Component {
public:
    Handle<WindDetection> windDetection;
    ObjectHandle boat;      ///< Its heading counts.
    ObjectHandle sailAssy;  ///< Is turned.
    float sailAngleUpwind = 10;
    float sailAngleReach = 45;
    float sailAngleDownwind = 90;
    float sailAngle = 0;  ///< Positive with the boom to port.

    void Update() override;

private:
    float tTrig05 = 0;
};

}  // namespace Kestrane::sail
