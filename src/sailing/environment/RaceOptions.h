#pragma once

#include <array>
#include <cstddef>

#include "game/Prelude.h"
#include "services/rooms/RaceRules.h"

namespace Kestrane::sail {

// The ranges and limits of the race options, which the host holds races to as well.
using services::race::courseSizeLimits;
using services::race::flickDirLimits;
using services::race::flickSecondsLimits;
using services::race::flickSpeedLimits;
using services::race::FloatRange;
using services::race::gustSpeedLimits;
using services::race::LimitsOf;
using services::race::RaceRange;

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
    Handle<ui::Toggle> inTogLearn;     ///< Learning graphics, for the whole room.
    Handle<ui::Label> txRaceNotTaken;  ///< Why the race just created has not been published.

    Handle<ui::TextInput> InMarkStaysRaces;  ///< For how many more races a dropped mark stays.
    Handle<ui::Toggle> inTogPopable;

    SliderPair& Pair(RaceRange range) { return sliderPairs[static_cast<std::size_t>(range)]; }
};

}  // namespace Kestrane::sail
