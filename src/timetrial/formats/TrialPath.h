#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "services/Value.h"

namespace Kestrane::sail {

/// A boat at one second of the trial clock. Angles are degrees.
struct PathSample {
    engine::Vec3 position{0};
    float heading = 0;
    float pitch = 0;
    float heel = 0;
    float boom = 0;  ///< Positive to port.
    float apparentWind = 0;

    bool operator==(const PathSample&) const = default;
};

/// Entry i is the sample of clock second i.
using TrialPath = std::vector<PathSample>;

/// Added to the last four angles of a path that is read, and taken off when they are applied to a boat. Small angles
/// on either side of 0 then lie together and ease without a jump at 360.
constexpr float attitudeOffset = 100;

/// Parks a boat out of sight.
constexpr PathSample hiddenSample{.position = {0, -10, 0}};

/// Ten minutes. Later samples are not stored.
constexpr std::size_t maxRowsToSave = 600;

/// The eight path strings of a recording under their keys ("PPosX", "PPosY", "PPosZ", "PRotY", "HrX", "HrZ", "MsA",
/// "ApA"), with x and z measured from `spawn`.
services::Table WritePathStrings(const TrialPath& recording, engine::Vec3 spawn);

/// The path in a path or result record, with the attitude offset added. It ends with the shortest of the position and
/// heading lists, while an attitude list that runs out keeps its last value. An absent or empty list other than the
/// x list counts as zeros.
TrialPath ReadPathStrings(const services::Table& record);

}  // namespace Kestrane::sail
