#pragma once

#include <functional>
#include <optional>

#include "drive/Driver.h"

namespace Kestrane::sail {
class BoatManager;
class MyBoatCalcs;
}  // namespace Kestrane::sail

namespace drive {

/// Sails the own boat, of any type, by the on-screen controls. It tacks and gybes, backs out of irons, allows for the
/// tide, and works the throttle; with their aids off it also trims the mainsheet and balances the boat. Its thumbs stay
/// on the sticks from one call to the next, until `Release` or its end.
///
///     Autopilot pilot(driver);
///     pilot.Helm(90, 10);
///     ASSERT_TRUE(pilot.SailTo({mark.x, mark.z}, 120));
class Autopilot {
public:
    using Condition = std::function<bool()>;

    explicit Autopilot(Driver& driver) : driver_(driver) {}

    float closeHauled = 52;   ///< Degrees off the true wind.
    float arrivalRadius = 2;  ///< How near counts as having reached a point.
    float throttle = 0.7f;    ///< The lever's position on a motor boat under way.
    bool worksSheet = true;
    bool worksWeight = true;

    // These run the game for at most `seconds`, and stop early with true once `done` holds.

    /// Keeps the true wind `windAngle` degrees off the bow, positive from starboard.
    bool Helm(float windAngle, float seconds, const Condition& done = {});
    bool HoldHeading(float heading, float seconds, const Condition& done = {});
    /// Sails to (x, z). Without a `done` it stops, with true, on arrival.
    bool SailTo(engine::Vec2 point, float seconds, const Condition& done = {});

    // One frame each, for callers that decide as they go.

    void StepOnHeading(float heading);
    void StepTowards(engine::Vec2 point);

    /// Lifts every thumb.
    void Release();

    /// The own boat's model; throws Failure when there is none.
    static Kestrane::sail::MyBoatCalcs& Boat();
    static engine::Vec2 Position();
    /// The true wind's angle off the bow, positive from starboard.
    static float WindAngle();

private:
    /// A stick that is held while it is needed and on screen.
    class Grip {
    public:
        explicit Grip(const char* stick) : stick_(stick) {}
        /// Makes the stick report `amount`, each axis in -1..1. False when it cannot be reached.
        bool Report(Driver& driver, engine::Vec2 amount);
        void Release() { thumb_.reset(); }

    private:
        const char* stick_;
        std::optional<Thumb> thumb_;
    };

    bool Run(float seconds, const Condition& done, const std::function<void()>& step);
    float CourseTo(engine::Vec2 point);
    float RudderFor(float heading);
    void WorkRudder(float angle);
    void WorkSheet();
    void WorkWeight();
    void WorkThrottle(float lever);

    Driver& driver_;
    Grip rudder_{"JoystickRudder"};
    Grip sheet_{"JoystickMainsheet"};
    Grip sailor_{"JoystickSailor"};
    float rudderAmount_ = 0;
    float turnBias_ = 0;  ///< Degrees a second asked of the rudder to cancel weather helm or propeller walk.
    float tack_ = 0;      ///< While beating: 1 on starboard tack, -1 on port.
};

}  // namespace drive
