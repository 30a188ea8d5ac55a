#pragma once

#include "services/BoatTypes.h"

namespace Kestrane::sail {

using services::BoatType;

/// A number that names no type is built as the dinghy.
constexpr BoatType KnownOrDinghy(BoatType type) {
    return type < BoatType::Person || type > BoatType::YachtForces ? BoatType::Dinghy : type;
}

/// The dinghy and the two ordinary yachts: the boats that fleets race in.
constexpr bool IsFleetBoat(BoatType type) {
    return type == BoatType::Dinghy || type == BoatType::YachtWheel || type == BoatType::YachtTiller;
}

}  // namespace Kestrane::sail
