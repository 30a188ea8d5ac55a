#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "game/Prelude.h"

namespace Kestrane::sail {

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

struct FloatRange {
    float min = 0;
    float max = 0;

    [[nodiscard]] constexpr bool Holds(float value) const { return value >= min && value <= max; }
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

struct SliderPair {
    Handle<ui::Slider> min;
    Handle<ui::Slider> max;
    Handle<ui::Label> label;
};

/// The widgets of the race-options panel, which the scene sets.
struct RaceOptionsWidgets {
    ObjectHandle goPanNewRaceOptions;
    std::array<SliderPair, static_cast<std::size_t>(RaceRange::Count)> sliderPairs;

    Handle<ui::TextInput> inFlickSecsMin, inFlickSecsMax, inFlickSpeedMax, inFlickDirMax;
    Handle<ui::TextInput> inCourseSize;
    Handle<ui::Toggle> inTogMR, inTogMRSand, inTogTR, inTogTRSand, inTogTRLong, inTogTL, inTogTLSand;
    Handle<ui::Toggle> inTogLearn;  ///< Learning graphics, for the whole room.

    Handle<ui::TextInput> InMarkStaysRaces;  ///< For how many more races a dropped mark stays.
    Handle<ui::Toggle> inTogPopable;

    SliderPair& Pair(RaceRange range) { return sliderPairs[static_cast<std::size_t>(range)]; }
};

}  // namespace Kestrane::sail
