#pragma once

#include <string>

#include "drive/Autopilot.h"
#include "timetrial/formats/TrialObject.h"

namespace drive {

/// Sails the loaded time trial by the sticks. The route is the course itself: its gates, lollipops and finish, in the
/// order in which they were laid.
class TrialPilot {
public:
    explicit TrialPilot(Driver& driver) : driver_(driver), autopilot_(driver) {}

    /// Where gates are crossed: -1 at the port buoy, 0 in the middle, 1 at the starboard one. Lollipops are passed
    /// on the same side.
    float lane = 0;

    /// Chooses the trial from the catalogue and waits for its start state.
    void Open(const std::string& trialId);
    /// Waits until a trial that is loading stands in its start state.
    void AwaitStart();
    /// 1 sails with the whole mainsail or at a motor boat's cruising throttle; less reefs, or throttles back.
    void SetPower(float power);
    /// Presses play unless the clock runs, then sails until the finish or for that long. True at the finish.
    bool Sail(float seconds = 180);

private:
    std::optional<engine::Vec2> AimFor(const Kestrane::sail::TrialObject& object, engine::Vec3 spawn);

    Driver& driver_;
    Autopilot autopilot_;
    std::size_t nextObject_ = 0;
    engine::Vec2 legStart_{0};
};

}  // namespace drive
