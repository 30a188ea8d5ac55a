#pragma once

#include <string_view>

#include "services/Value.h"

/// What the server knows of how fast a trial can be sailed, so that it can refuse a time that no boat could sail.
namespace server::course {

/// The boat of a trial's "TTBoatType": the fastest that it was measured to go over the water, in knots (metres a
/// second), in the strongest wind that the boat model takes and at full throttle, and how far its hull reaches from
/// the point that the trial starts it on.
struct TrialBoat {
    std::string_view type;
    float knots;
    float reach;
};

constexpr TrialBoat trialBoats[] = {
    {"Dinghy", 29, 3},
    {"Yacht", 31, 5},
    {"SuperYacht", 36, 14},
    {"RIB", 33, 3},
};

/// A trial of any other type is sailed in whatever boat the player chose before it: the fastest of them all, and the
/// longest, the container ship. The catamaran, which no steady course holds at its best, is taken at 1.8 times the
/// wind, as its tuning says; every other boat was measured below 36 kn.
constexpr TrialBoat anyBoat{"", 54, 72};

/// Over the fastest measured, for what a measurement in steady wind misses: pumping, a push from another boat.
constexpr float speedMargin = 1.5f;

/// The least time in seconds in which a boat could sail from the trial's start to its nearest finish line, at the
/// fastest of its type helped by the strongest tide of the course; 0 for a course without a finish.
float LeastSeconds(const services::Table& trial);

}  // namespace server::course
