#pragma once

#include "game/Prelude.h"

namespace Kestrane::rig {

/// Moves the target of a test fan with four keys. Not to be confused with the game's wind patch.
class Wind : public engine::Component {
public:
    static constexpr const char* instructions = "u,j,h,k = Move Wind Direction";

    float PlayerSpeed = 2;  ///< Units a second.

    void Update() override;
};

}  // namespace Kestrane::rig
