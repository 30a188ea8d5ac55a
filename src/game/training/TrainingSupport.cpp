/*
 * Shared helpers that count exercise starts and passes in the player record, keep one stored flag
 * per passed lesson, play the pass sound and run count-downs.
 */
#include "game/training/TrainingSupport.h"

#include "game/PrefKeys.h"
#include "game/hub/AudioManager.h"
#include "online/player/FirebaseUpdateUser.h"

namespace Kestrane::sail {
namespace {

void Count(const Component& exercise, const std::string& key) {
    if (auto* record = exercise.GetComponent<FirebaseUpdateUser>()) record->ReadUpdateFlUserKey(key, 1, true);
}

std::string LessonKey(int step) {
    return prefkey::stepLearnPrefix + std::to_string(step);
}

}  // namespace

// For "StepLearn" and 5 the keys are "StepLearn5StartFl" and "StepLearnsStartedFl".
void CountStart(const Component& exercise, std::string_view kind, int number) {
    Count(exercise, fmt::format("{}{}StartFl", kind, number));
    Count(exercise, fmt::format("{}sStartedFl", kind));
}

void CountPass(const Component& exercise, std::string_view kind, int number) {
    Count(exercise, fmt::format("{}{}FinFl", kind, number));
    Count(exercise, fmt::format("{}sFinishedFl", kind));
}

bool LessonIsPassed(int step) {
    return Prefs::GetFlag(LessonKey(step));
}

void StoreLessonPassed(int step) {
    Prefs::SetFlag(LessonKey(step), true);
}

void PlayPassChime() {
    if (!AudioManager::instance) return;
    AudioManager::instance->Volume("SuccessSmall", 0.2f);
    AudioManager::instance->Play("SuccessSmall");
}

// A count-down at or below zero is idle and gives false, so the end is reported once: 0.01 left
// with a frame of 0.02 becomes -0.01 and gives true, and the next call gives false.
bool RunsOut(float& seconds) {
    if (seconds <= 0) return false;
    seconds -= Time::Delta();
    return seconds <= 0;
}

}  // namespace Kestrane::sail
