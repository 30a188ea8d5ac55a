/*
 * Charges each movement of a shown boat against a distance budget and, when that is overspent,
 * puts off the time from which the boat counts as sailing.
 */
#include "online/streams/SailedTrack.h"

#include <algorithm>

#include "sailing/environment/RaceOptions.h"
#include "services/BoatSpeeds.h"

namespace Kestrane::sail {

float SailedTrack::FastestKnots() {
    static const float fastest = services::boats::TopSpeedOverGroundKn(services::boats::anyBoat, gustSpeedLimits.max,
                                                                       LimitsOf(RaceRange::Tide).max);
    return fastest;
}

void SailedTrack::See(Vec2 place, double now) {
    if (!seen_) {
        seen_ = true;
        last_ = place;
        lastTime_ = now;
        budget_ = leeway;
        sailingFrom_ = now + firstWatch;
        return;
    }
    // A bucket that fills at the fastest speed, and holds the leeway.
    const float fastest = FastestKnots();
    const auto seconds = static_cast<float>(std::max(0.0, now - lastTime_));
    // Capped before the move is charged, so lying still never saves up more than the leeway.
    budget_ = std::min(leeway, budget_ + fastest * seconds) - glm::distance(place, last_);
    if (budget_ < 0) {
        // At a fastest speed of 10, a jump of 50 on a full budget of 20 overspends 30 and adds 3 s
        // to any wait left.
        sailingFrom_ = std::max(sailingFrom_, now) + -budget_ / fastest;
        budget_ = 0;
    }
    last_ = place;
    lastTime_ = now;
}

}  // namespace Kestrane::sail
