#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The burst shown at a popped mark. Whoever shows it sets `timeStart`; it hides itself when its time is up.
class Celebration : public Component {
public:
    float timeAlive = 3;  // seconds
    float timeStart = 0;  // game time at which it was shown

    void Update() override;
};

}  // namespace Kestrane::sail
