#include "services/BoatSpeeds.h"

#include <algorithm>
#include <iterator>

namespace services::boats {
namespace {

/// Boat type numbers, as the boat streams carry them.
enum Type : int {
    Person = 0,
    Dinghy = 1,
    Rib = 2,
    None = 3,
    YachtWheel = 4,
    SuperYacht = 5,
    Catamaran = 6,
    Ship = 7,
    SpeedMachine = 8,
    PowerCruiser = 9,
    Helicopter = 10,
    YachtTiller = 11,
    YachtForces = 12,
};

struct Boat {
    int type;
    float knots;
    float reach;
};

/// Measured in the strongest wind that the boat model takes, 30 kn.
constexpr Boat boats[] = {
    {Dinghy, 29, 3},      {YachtWheel, 31, 5},  {YachtTiller, 31, 5},
    {YachtForces, 31, 5}, {SuperYacht, 36, 14}, {Rib, 33, 3},
};

/// Every other boat: the fastest of them all, and the longest, the container ship. The catamaran, which no steady
/// course holds at its best, is taken at 1.8 times the wind, as its tuning says; every other boat was measured below
/// 36 kn.
constexpr Boat fastest{anyBoat, 54, 72};

const Boat& Of(int boatType) {
    const auto known = std::ranges::find(boats, boatType, &Boat::type);
    return known == std::end(boats) ? fastest : *known;
}

}  // namespace

float TopSpeedKn(int boatType, float /*trueWindKn*/) {
    return Of(boatType).knots;
}

float ReachM(int boatType) {
    return Of(boatType).reach;
}

int TrialBoatType(std::string_view trialType) {
    if (trialType == "Dinghy") return Dinghy;
    if (trialType == "Yacht") return YachtTiller;
    if (trialType == "SuperYacht") return SuperYacht;
    if (trialType == "RIB") return Rib;
    return anyBoat;
}

}  // namespace services::boats
