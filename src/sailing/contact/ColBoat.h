#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// One trigger volume of a hull. It passes its contacts to the `ColBoatMaster` above it.
class ColBoat : public Component {
public:
    int boatCollider = 0;  ///< Which part of the hull it is: a `HullSide`.

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Kestrane::sail
