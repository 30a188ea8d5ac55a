#pragma once

#include "drive/Autopilot.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "support/play/GameTest.h"

namespace Kestrane::sail {
class Wind;
}

namespace support {

namespace sail = Kestrane::sail;

/// Free sailing in the real game, on open water and in a steady wind of the test's choosing.
class BoatTest : public GameTest {
protected:
    /// Due south, so that the wind's vector has a component of exactly zero.
    static constexpr float windDirection = 180;

    /// Starts the game and puts a boat of that type at the origin, on a beam reach with the wind to starboard.
    void Launch(sail::BoatType type = sail::BoatType::Dinghy, float windKnots = 6);
    /// Ticks the type's toggle and waits for the rebuild.
    void Choose(sail::BoatType type);
    /// Back to the origin, with the true wind that far off the bow.
    void Place(float windAngle);
    /// Holds a course until the speed has settled, and gives its mean.
    float SettledSpeed(float windAngle);

    /// A wind or tide patch that outranks the harbour's.
    static sail::GameObject& LayPatch(const char* tag, engine::Vec3 centre, float size);
    static sail::Wind& LayWind(engine::Vec3 centre, float size, float knots, int priority);

    static sail::MyBoatCalcs& Boat() { return drive::Autopilot::Boat(); }
    static sail::BoatManager& Manager() { return *Boat().GetComponent<sail::BoatManager>(); }
    static sail::GameManager& Hub() { return *sail::GameManager::Instance; }

    void TearDown() override;

    std::optional<drive::Autopilot> pilot;
    engine::Handle<sail::Wind> wind;
};

}  // namespace support
