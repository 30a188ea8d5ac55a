#pragma once

#include "drive/Autopilot.h"

namespace drive {

/// Sails the race in force by the sticks, wherever its boat is put: it waits at the start until just before the gun,
/// crosses the line, rounds the marks to port and finishes, and sails the next race when it comes. Each step chooses
/// its aim afresh from the boat's place on the course, so a race that is set up anew, or a boat that is moved, only
/// changes where it heads.
class RacePilot {
public:
    explicit RacePilot(Driver& driver) : autopilot_(driver), driver_(driver) {}

    /// Runs the game for one frame.
    void Step();
    /// Sails for `seconds`, calling `sample` every `every` seconds, the last time at the end.
    void Sail(float seconds, float every, const std::function<void()>& sample);

private:
    Autopilot autopilot_;
    Driver& driver_;
};

}  // namespace drive
