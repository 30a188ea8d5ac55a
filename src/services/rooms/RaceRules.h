#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

namespace services {
class Table;
}

/// What a race in a room may hold and how long it lasts, as our games publish and sail it. The host judges a published
/// race by these, and every game reads races and builds its race options from them, so the two cannot drift apart.
namespace services::race {

struct FloatRange {
    float min = 0;
    float max = 0;

    [[nodiscard]] constexpr bool Holds(float value) const { return value >= min && value <= max; }
};

/// The ranges on the race-options panel, in the order of its slider pairs.
enum class RaceRange : std::size_t {
    WindDir,
    WindStrength,
    CourseAng,
    StartAng,
    Tide,
    GustLifetime,
    GustInc,
    GustWidth,
    GustDepthDiv,
    GustDirection,
    GustFreq,
    GustOffSide,
    GustOffUp,
    GustEdgeDeg,
    Count,
};

/// The least and the most of each slider pair, in the order of `RaceRange`. Random races and presets keep within them,
/// so a race that holds a value outside them comes from no game of ours.
constexpr FloatRange rangeLimits[] = {
    {0, 359},     // wind direction, degrees
    {2, 25},      // wind strength, knots
    {-90, 90},    // course angle, degrees
    {-60, 60},    // start-line bias, degrees
    {-3, 3},      // tide, knots
    {0, 120},     // gust lifetime, seconds
    {0, 15},      // gust's wind over the base wind, knots
    {10, 100},    // gust width, metres
    {0.5f, 8},    // gust width over depth
    {-60, 60},    // gust direction off the wind, degrees
    {5, 60},      // seconds between gusts
    {-100, 100},  // gust's start to the side, metres
    {0, 300},     // gust's start upwind, metres
    {0, 45},      // fan of a gust's edges, degrees
};
static_assert(std::size(rangeLimits) == static_cast<std::size_t>(RaceRange::Count));

constexpr FloatRange LimitsOf(RaceRange range) {
    return rangeLimits[static_cast<std::size_t>(range)];
}

/// A gust blows the base wind and its extra wind together.
constexpr FloatRange gustSpeedLimits{LimitsOf(RaceRange::WindStrength).min + LimitsOf(RaceRange::GustInc).min,
                                     LimitsOf(RaceRange::WindStrength).max + LimitsOf(RaceRange::GustInc).max};

// What the panel's typed numbers may hold. The flicks reach a little past the extreme preset.
constexpr FloatRange courseSizeLimits{0.2f, 5};
constexpr FloatRange flickSecondsLimits{0, 10};
constexpr FloatRange flickSpeedLimits{0, 6};  // knots
constexpr FloatRange flickDirLimits{0, 10};   // degrees

/// Seconds from publishing a race to its gun.
constexpr int secondsBeforeStart = 30;
/// By how much players' network clocks may differ.
constexpr double clockSlack = 5;

// Race-clock seconds at which a race times out: when nobody has started, once a boat has, and after the first finish.
constexpr float noStartersTimeout = 330;
constexpr float maxRaceTime = 360;
constexpr float firstFinishTimeout = 60;

/// How a reader takes a race's value.
enum class Kind : std::uint8_t {
    Number,  ///< A float or an integer, or text, which is 0 when it is no number.
    Whole,
    Flag,
    Vector,
    Text,
    Time,  ///< Network time, a number as large as a room's age.
};

struct RaceKey {
    std::string_view name;
    Kind kind;
    /// A number that our games publish only within these; any other is only bounded by `Kind`.
    FloatRange within{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
};

/// The room properties that a game publishes all at once, as one race: every key that a reader needs.
std::span<const RaceKey> RaceKeys();
/// The limits within which our games publish a number of the race.
FloatRange LimitsOfKey(std::string_view name);

/// The first key of a race that no game of ours could have published, whatever the time; empty when there is none.
std::string_view UnusableKey(const Table& race);
/// Whether a reader at room time `now` takes the race's gun: no earlier than a count-down after the room's birth, and
/// no further ahead than a count-down and the players' clock difference.
bool GunInReach(float gun, double now);
/// Whether a race with that gun has just been published, as the host sees it at room time `now`.
bool GunJustPublished(float gun, double now);

/// The room time from which a new race may replace the race in force, in a public room with other players. The
/// master client's may once the race has timed out on its clock, whose time-out in force is `timeoutClock` seconds
/// after the gun; anybody's once it has timed out on every clock.
double ReplaceableFrom(double gun, double timeoutClock, bool byMasterClient);

}  // namespace services::race
