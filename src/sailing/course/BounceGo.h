#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Swings its object to and fro along one local axis.
class BounceGo : public Component {
public:
    float bounceRate = 10;         ///< Radians a second.
    float bounceMax = 40;          ///< Furthest distance from where it started.
    std::string bounceAxis = "y";  ///< "x", "y" or "z".
    bool flipAtEnds = false;       ///< Turns the object round on its way back.

    void Start() override;
    void Update() override;

private:
    float startVal = 0;
    float oldValue = 0;
};

}  // namespace Kestrane::sail
