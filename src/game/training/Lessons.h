#pragma once

#include <string_view>

#include "game/training/StepLearner.h"

namespace Kestrane::sail {

/// What the start of a lesson shows and where it puts the boat. The hub sets up the sticks, aids and wind for it.
struct Lesson {
    ObjectHandle LessonPanels::*panel = nullptr;
    /// For a panel that several lessons share.
    Handle<ui::Label> LessonPanels::*label = nullptr;
    std::string_view caption = {};
    ObjectHandle LessonPanels::*companion = nullptr;
    ObjectHandle LessonSpawns::*spawn = nullptr;
};

/// `step` is 1 to `StepLearner::lastStep`.
const Lesson& LessonOf(int step);

}  // namespace Kestrane::sail
