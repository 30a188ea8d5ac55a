#include "sailing/environment/RaceCourse.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/BoatSpeeds.h"

namespace Kestrane::sail::courseplan {

namespace {

namespace boats = services::boats;

/// Over the fastest measured, as for a trial: for what a measurement in steady wind misses.
constexpr float speedMargin = 1.5f;

/// The tall islands' wind is at most this share of the base wind.
constexpr float islandWindShare = 1.1f;
/// How thick a course trigger is, and so how much of a leg a hull skips at each end.
constexpr float triggerDepth = 1;

/// The strongest true wind of the race: a gust or an island's wind, and a flick on top.
float StrongestWindKn(const RaceInForce& race) {
    return std::max(race.baseWindSpeed * islandWindShare, race.gustSpeedMax) + race.flickSpeedMax;
}

/// The shortest way along each leg, in metres, between the triggers that end it.
std::array<float, checkpointCount> LegMetres(const RaceInForce& race) {
    const float topMark = topMarkDistance * race.courseSize;
    // The start line turns with its bias about the course's origin, and so comes that much nearer the top mark.
    const float lineReach = lineHalfLength * std::abs(std::sin(glm::radians(race.baseStartAngle)));
    const float lineToTop = topMark - lineReach;
    // From the top mark's triggers, which lie across the course at the mark or above it, down to the bottom mark's,
    // which lie across it at that mark or below it, and back.
    const float topToBottom = topMark - bottomMark.z;
    return {0, lineToTop, topToBottom, topToBottom, lineToTop};
}

}  // namespace

std::array<float, checkpointCount> LeastLegSeconds(const RaceInForce& race, std::span<const int> boatTypes) {
    const std::array<float, checkpointCount> metres = LegMetres(race);
    std::array<float, checkpointCount> least{};
    least.fill(std::numeric_limits<float>::infinity());
    least[start] = 0;
    for (const int type : boatTypes) {
        const float metresPerSecond =
            speedMargin * boats::TopSpeedOverGroundKn(type, StrongestWindKn(race), race.baseTide);
        const float skipped = 2 * boats::ReachM(type) + 2 * triggerDepth;
        for (std::size_t leg = mark1; leg < checkpointCount; ++leg) {
            least[leg] = std::min(least[leg], std::max(0.0f, metres[leg] - skipped) / metresPerSecond);
        }
    }
    // With no boat at all, nothing could be sailed, but nothing is judged either: any type may come.
    if (boatTypes.empty()) return LeastLegSeconds(race, std::array{boats::anyBoat});
    return least;
}

}  // namespace Kestrane::sail::courseplan
