#pragma once

namespace services {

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

}  // namespace services
