#pragma once

namespace Kestrane::sail {

/// What the current type of boat has. Boat components read these instead of switching on the type.
struct BoatCapabilities {
    bool hasSteeringWheel = false;
    bool steerInputTiller = false;
    bool hasMainsail = false;
    bool hasJib = false;
    bool hasMotor = false;
    bool moveCrewWeight = false;
    bool wakeLineOnly = false;
    bool allowSailorMove = true;
    bool camFirstPerson = false;
    float camWindwardAngle = 0;  ///< Degrees that the camera swings to windward.
    float camBaseDistance = 0;
    float camHeightMin = 0;
};

}  // namespace Kestrane::sail
