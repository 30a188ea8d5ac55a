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

    void OnTriggerEnterMaster(int boatCollider, Collider& other);
    void OnTriggerStayMaster(int boatCollider, Collider& other);
    void OnTriggerExitMaster(int boatCollider, Collider& other);

private:
    /// A hull part against something solid. It is remembered, since the same kind of thing is not always solid.
    struct Bump {
        int boatCollider;
        const Collider* other;

        bool operator==(const Bump&) const = default;
    };

    /// The boat model, while contacts count.
    MyBoatCalcs* Boat() const;
    void RegisterContact(MyBoatCalcs& boat, int boatCollider, const Collider& other);
    void HitAddedMark(MyBoatCalcs& boat, int boatCollider, const Collider& other);
    void StartBump(MyBoatCalcs& boat, int boatCollider, const Collider& other);

    std::vector<Bump> bumps_;
};

}  // namespace Kestrane::sail
