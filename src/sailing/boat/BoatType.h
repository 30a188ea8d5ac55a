#pragma once

namespace Kestrane::sail {

/// What a boat is built as. The numbers travel in the boat streams and must not change.
enum class BoatType : int {
    NotChosen = -1,
    Person = 0,
    Dinghy = 1,
    Rib = 2,
    None = 3,  ///< Has no models; old versions send it for the wheel yacht.
    YachtWheel = 4,
    SuperYacht = 5,
    Catamaran = 6,
    Ship = 7,
    SpeedMachine = 8,
    PowerCruiser = 9,
    Helicopter = 10,
    YachtTiller = 11,
    YachtForces = 12,  ///< A tiller yacht that its sails turn.
};

/// A number that names no type is built as the dinghy.
constexpr BoatType KnownOrDinghy(BoatType type) {
    return type < BoatType::Person || type > BoatType::YachtForces ? BoatType::Dinghy : type;
}

/// The dinghy and the two ordinary yachts: the boats that fleets race in.
constexpr bool IsFleetBoat(BoatType type) {
    return type == BoatType::Dinghy || type == BoatType::YachtWheel || type == BoatType::YachtTiller;
}

}  // namespace Kestrane::sail
