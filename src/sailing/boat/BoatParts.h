#pragma once

#include <array>

#include "game/Prelude.h"

namespace Kestrane::sail {

class AudioManager;
class SetMySail;

/// The scene objects that the boat model moves and writes to. A model may lack any of its parts.
struct BoatParts {
    // Set by the boat template
    ObjectHandle myBoat;     ///< Its yaw is the heading.
    ObjectHandle myAround;   ///< Holds what stays level: wakes, wind shadow, arrows.
    ObjectHandle myOnBoard;  ///< Holds what heels and pitches.

    // Found in the scene
    ObjectHandle scripts;
    Handle<AudioManager> audioManager;
    Handle<ui::Label> BoatSpeedUI;
    Handle<ui::Label> WindSpeedUI;
    Handle<ui::Label> tackUI;
    Handle<ui::Label> tackDescriptionUI;
    ObjectHandle countdownPanel;
    Handle<ui::Label> countdownTimeDisplay;
    Handle<ui::Label> txtCountdownHeading;

    // An optional developer readout, which a scene may wire
    ObjectHandle testInfoPanel;
    std::array<Handle<ui::Label>, 6> testInfoRefs;
    float testVx = 0;
    float testVy = 0;
    float testVr = 0;  ///< The angle of that vector, worked out while the panel shows.

    // Found in the type's models after every rebuild
    Handle<SetMySail> setMySail;
    ObjectHandle myRudder;
    ObjectHandle mySteeringWheel;
    ObjectHandle mySailor;
    ObjectHandle goMySailor;
    ObjectHandle myCentreboard;
    ObjectHandle myRig;
    ObjectHandle myMainsailMB;
    ObjectHandle myMainsail;
    ObjectHandle myWindIndicator;
    ObjectHandle myWindIndicatorDS;
    ObjectHandle myWindIndicatorDP;
    ObjectHandle wakeBubble;
    ObjectHandle wakeStream;
    ObjectHandle wakePlanning;
    ObjectHandle windShadow;
    ObjectHandle WindRayStart;

    // Only on the yacht that its sails turn: centres of effort and of resistance, and their markers
    ObjectHandle arrowMainsail;
    ObjectHandle arrowJib;
    ObjectHandle goYachtCOR;
    ObjectHandle goMainsailCOE;
    ObjectHandle goJibCOE;
    ObjectHandle goYachtCORActing;
    ObjectHandle goMainsailCOEActing;
    ObjectHandle goJibCOEActing;
};

}  // namespace Kestrane::sail
