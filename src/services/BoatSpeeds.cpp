#include "services/BoatSpeeds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "services/BoatTypes.h"

namespace services::boats {
namespace {

using enum BoatType;

/// The true winds of the table, in knots, up to the strongest that the boat model takes.
constexpr std::array<float, 12> winds{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25, 30};

struct Boat {
    BoatType type;
    /// In each wind of `winds`: the fastest measured, from a standstill on every point of sail or at full throttle,
    /// with a little over it.
    std::array<float, winds.size()> knots;
    /// Likewise the most made good into the wind over five seconds, on any course, in any of several measurings
    /// (a boat that shoots into the wind makes good more for a moment, and loses it soon); empty for a boat that goes
    /// as fast any way.
    std::array<float, winds.size()> upwind;
    float reach;
};

constexpr std::array<float, winds.size()> yacht{3, 4, 5.5f, 7.5f, 9.5f, 12, 14, 16, 18.5f, 20.5f, 26, 31};

constexpr Boat boats[] = {
    {Person, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {}, 1},
    {Dinghy,
     {2.5f, 3.5f, 5, 7, 9, 11, 13, 15, 17, 19, 24, 29.5f},
     {1, 1.75f, 2, 3, 3.5f, 7, 7, 8.5f, 11.5f, 11.5f, 11.5f, 11.5f},
     3},
    {Rib, {34, 34, 34, 34, 34, 34, 34, 34, 34, 34, 34, 34}, {}, 3},
    {None, yacht, {1, 1.5f, 2.5f, 5, 5, 7, 7, 8.5f, 11.6f, 11.6f, 14, 16.5f}, 5},
    {YachtWheel, yacht, {1, 1.5f, 2.5f, 5, 5, 7, 7, 8.5f, 11.6f, 11.6f, 14, 16.5f}, 5},
    {SuperYacht,
     {3, 4.5f, 6.5f, 9, 11.5f, 13.5f, 16.5f, 19, 21.5f, 24, 30.5f, 36.5f},
     {1.5f, 2, 3.5f, 4.5f, 6, 7, 8.5f, 10, 11.5f, 17, 17, 20},
     14},
    {Ship, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, {}, 72},
    {SpeedMachine, {21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f}, {}, 3},
    {PowerCruiser, {21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f}, {}, 8},
    {Helicopter, {21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f, 21.5f}, {}, 3},
    {YachtTiller, yacht, {1.5f, 1.5f, 2.5f, 3.5f, 4.5f, 8, 8, 11, 11.6f, 11.6f, 14, 16.5f}, 5},
    {YachtForces,
     {3, 4.5f, 6, 8, 10.5f, 12.5f, 15, 17, 19.5f, 21.5f, 27.5f, 33},
     {1, 2.15f, 2.5f, 4, 5.5f, 7, 8, 9, 12.3f, 12.3f, 15, 23},
     5},
};

/// The catamaran, which no steady course holds at its best, is taken at this many times the wind, as its tuning says.
constexpr float catamaranOverWind = 1.8f;
constexpr float catamaranReach = 8;

/// A row of the table read at a wind: straight between the two winds around it, as a boat's speed grows no slower
/// than that between them; the strongest wind's beyond it, which the boat model does not pass.
float Read(const std::array<float, winds.size()>& row, float trueWindKn) {
    const float wind = std::clamp(trueWindKn, winds.front(), winds.back());
    const auto above = std::ranges::lower_bound(winds, wind);
    const auto i = static_cast<std::size_t>(above - winds.begin());
    if (i == 0) return row[0];
    const float share = (wind - winds[i - 1]) / (winds[i] - winds[i - 1]);
    return row[i - 1] + share * (row[i] - row[i - 1]);
}

float CatamaranKn(float trueWindKn) {
    return catamaranOverWind * std::clamp(trueWindKn, winds.front(), winds.back());
}

}  // namespace

float TopSpeedKn(int boatType, float trueWindKn) {
    if (static_cast<BoatType>(boatType) == Catamaran) return CatamaranKn(trueWindKn);
    const auto known = std::ranges::find(boats, static_cast<BoatType>(boatType), &Boat::type);
    if (known != std::end(boats)) return Read(known->knots, trueWindKn);
    float fastest = CatamaranKn(trueWindKn);
    for (const Boat& boat : boats) fastest = std::max(fastest, Read(boat.knots, trueWindKn));
    return fastest;
}

float UpwindKn(int boatType, float trueWindKn) {
    const auto known = std::ranges::find(boats, static_cast<BoatType>(boatType), &Boat::type);
    if (known == std::end(boats) || known->upwind[0] == 0) return TopSpeedKn(boatType, trueWindKn);
    return Read(known->upwind, trueWindKn);
}

float SpeedMadeGoodKn(int boatType, float trueWindKn, float offWindDeg) {
    const float top = TopSpeedKn(boatType, trueWindKn);
    const float upwind = std::min(UpwindKn(boatType, trueWindKn), top);
    // The fastest boat goes within a circle of its top speed, and no further into the wind than it makes good there:
    // along a course that far off the wind, it makes good as much as the corner of that shape nearest to the course.
    const float closest = std::acos(upwind / top) * 180 / std::numbers::pi_v<float>;
    const float off = std::abs(std::remainder(offWindDeg, 360.0f));
    return off >= closest ? top : top * std::cos((closest - off) * std::numbers::pi_v<float> / 180);
}

float ReachM(int boatType) {
    const auto known = std::ranges::find(boats, static_cast<BoatType>(boatType), &Boat::type);
    if (known != std::end(boats)) return known->reach;
    float longest = catamaranReach;
    for (const Boat& boat : boats) longest = std::max(longest, boat.reach);
    return longest;
}

int TrialBoatType(std::string_view trialType) {
    constexpr std::pair<std::string_view, BoatType> types[] = {
        {"Dinghy", Dinghy}, {"Yacht", YachtTiller}, {"SuperYacht", SuperYacht}, {"RIB", Rib}};
    for (const auto& [name, type] : types) {
        if (trialType == name) return static_cast<int>(type);
    }
    return anyBoat;
}

}  // namespace services::boats
