#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Whether another player's boat, as this game shows it, got where it is by sailing. A boat that comes into view, or
/// that jumps further than any boat sails, counts only once it could have sailed there: a boat that appears waits
/// `firstWatch`, and a jump costs the time that the fastest boat would take over it.
class SailedTrack {
public:
    /// The fastest that any boat goes over the ground, in the strongest gust of a race and on its strongest tide.
    /// Knots are world units a second.
    static float FastestKnots();
    /// How long a boat that comes into view is watched before it counts, in seconds.
    static constexpr float firstWatch = 10;
    /// How far a boat may seem to jump with no cost, since its copy is set right now and then when the reports of
    /// a turn come in: world units.
    static constexpr float leeway = 20;

    /// Notes where the boat is shown at that shared network time, in seconds.
    void See(Vec2 place, double now);
    bool SeenSailing(double now) const { return seen_ && now >= sailingFrom_; }

private:
    bool seen_ = false;
    Vec2 last_{0};
    double lastTime_ = 0;
    float budget_ = 0;  ///< World units that the boat may still move at once.
    double sailingFrom_ = 0;
};

}  // namespace Kestrane::sail
