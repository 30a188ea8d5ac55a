/*
 * Holds the playable range of stored numbers and pulls strays back into it. RepairStoredPrefs
 * walks one table per stored type, so a key must stand in the table that matches how it is read
 * and written.
 */
#include "game/PrefLimits.h"

#include <algorithm>

#include "game/Prelude.h"

namespace Kestrane::sail {

namespace {

constexpr int maxCount = 1'000'000'000;  // Leaves room to count on.

constexpr PrefLimit<float> floatLimits[] = {
    sensitivityLimit,
    windAdjustLimit,
    {prefkey::sensitivityCamera, sensitivityLimit.min, sensitivityLimit.max},
    {prefkey::setTideAdj, -5, 5},
    {prefkey::totTimePlayed, 0, maxCount},
    {prefkey::feedbackRequestTime, 0, maxCount},
};

constexpr PrefLimit<int> intLimits[] = {
    {prefkey::camViewport, 0, 3},
    // Racing or training. Earlier versions also stored each activity's number here, which chose neither.
    {prefkey::mode, 1, 2},
    {prefkey::loadedTimes, 0, maxCount},
    {prefkey::feedbackRequests, 0, maxCount},
    {prefkey::trainingVisits, 0, maxCount},
    {prefkey::racesFinished, 0, maxCount},
    {prefkey::lollypopHits, 0, maxCount},
};

}  // namespace

int ChosenBoatDifficulty() {
    // The older lookup is the default of the newer one: with neither key stored, the result is 1.
    return Prefs::GetInt(prefkey::boatDifficultyChosen, Prefs::GetInt(prefkey::boatDifficulty, 1));
}

void RepairStoredPrefs() {
    for (const auto& [key, min, max] : floatLimits) {
        // A missing key reads as `min`, which is in range, so nothing is written for it. A stored
        // sensitivity of 5 becomes 3.
        const float stored = Prefs::GetFloat(key, min);
        if (stored < min || stored > max) Prefs::SetFloat(key, std::clamp(stored, min, max));
    }
    for (const auto& [key, min, max] : intLimits) {
        const int stored = Prefs::GetInt(key, min);
        if (stored < min || stored > max) Prefs::SetInt(key, std::clamp(stored, min, max));
    }
}

}  // namespace Kestrane::sail
