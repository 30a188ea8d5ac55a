#pragma once

#include "game/Prelude.h"
#include "sailing/boat/BoatType.h"

namespace Kestrane::sail {

class SetMyJib : public Component {
public:
    bool IsMineInstance = false;
    bool autoJib = true;
    float jSheetStar = 0.8f;
    float jSheetPort = 0.3f;
    float jibAngle = 0;

    void SetAutoJib(bool setAutoJib) { autoJib = setAutoJib; }
    void JibPortJoystickMoved(float moveX, float moveY);
    void JibStarJoystickMoved(float moveX, float moveY);
};

}  // namespace Kestrane::sail
