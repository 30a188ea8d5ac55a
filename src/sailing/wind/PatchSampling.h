#pragma once

#include "game/Prelude.h"

// Any point learns its wind and tide from the patches that a ray passes through on its way straight down. The patches
// lie between the water and a height of about 1.2, so start above that. Sampling allocates nothing.

namespace Kestrane::sail {

class Tide;
class Wind;

constexpr const char* windTag = "wind";
constexpr const char* tideTag = "tide";

/// Among patches of this priority the slowest wins, so that they can take wind away.
constexpr int windShadowPriority = 2;

struct WindSample {
    float speed = 1;      ///< Knots.
    float direction = 0;  ///< Compass degrees the wind comes from.
    int priority = 0;     ///< 0 when no patch of positive priority lay below.

    /// Takes one more patch into account. A higher priority wins, and between equals the faster wind does, except for
    /// wind shadows. A patch without priority wins only by being faster.
    void Combine(const Wind& patch);
};

struct TideSample {
    float speed = 0;      ///< Knots.
    float direction = 0;  ///< Compass degrees the water flows to.
    int priority = 0;

    /// Takes one more patch into account. A higher priority wins, and between equals the faster stream does.
    void Combine(const Tide& patch);
};

/// Whether a tide sample first turns the relative patches it meets to the base wind in force.
enum class TideRefresh { No, Yes };

/// The wind patch that a ray has hit; null for anything else, and for a patch that holds no wind yet.
const Wind* WindPatchOf(const engine::RayHit& hit);
/// The tide patch that a ray has hit; null for anything else.
Tide* TidePatchOf(const engine::RayHit& hit);

WindSample SampleWind(Vec3 rayStart);
TideSample SampleTide(Vec3 rayStart, TideRefresh refresh = TideRefresh::No);

}  // namespace Kestrane::sail
