#pragma once

#include <array>
#include <cstddef>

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
};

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
