#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

class MyBoatCalcs;

/// Hears what the own boat's hull touches and, by the other object's tag, tells the boat model, the race progress, the
/// environment or the hub. It sits on "HullColliders", three levels below the boat.
class ColBoatMaster : public Component {
public:
    bool boatTypeValid = false;  ///< Contacts count. Never set on another player's boat.
    ObjectHandle goBoatScripts;

    void SetCollisionProcess(bool AllowCollisions);

    void OnTriggerEnterMaster(int boatCollider, engine::Collider& other);
    void OnTriggerStayMaster(int boatCollider, engine::Collider& other);
    void OnTriggerExitMaster(int boatCollider, engine::Collider& other);
};

}  // namespace Kestrane::sail
