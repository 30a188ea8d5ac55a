#pragma once

#include <string_view>

#include "game/Prelude.h"

// What the lessons, the drills and their lists do alike.
namespace Kestrane::sail {

/// Counts in the player record, under the exercise's number and in total. `kind` is "StepLearn" or "StepControl";
/// `exercise` is a component of "ScriptsGame".
void CountStart(const Component& exercise, std::string_view kind, int number);
void CountPass(const Component& exercise, std::string_view kind, int number);

bool LessonIsPassed(int step);
void StoreLessonPassed(int step);

void PlayPassChime();

/// Lowers a running count-down by the frame time; true in the frame in which it ends.
bool RunsOut(float& seconds);

}  // namespace Kestrane::sail
