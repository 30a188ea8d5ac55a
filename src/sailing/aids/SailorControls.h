#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The sailor figure, which the wind lessons enlarge and turn to point.
class SailorControls : public Component {
public:
    ObjectHandle myOnBoard;  ///< Set by the boat template.
    ObjectHandle goSailor;
    ObjectHandle goSailorsArm;
    ObjectHandle goFemale;
    ObjectHandle goMale;

    void SetBoatTypeParts();
    void showFemale(bool female);
    void showSailorsArm(bool showArm);
    void rotateSailor(float sailorAngle);
    void scaleSailor(float sailorScale);
    void resetSailor();
};

}  // namespace Kestrane::sail
