#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The test scene: creates one basic boat, over the network when in a room. The escape key quits.
class GameSetup : public Component {
public:
    static constexpr const char* boatTemplate = "NetworkTemplates/NetBasicBoat";

    void Start() override;
    void Update() override;
};

}  // namespace Kestrane::sail
