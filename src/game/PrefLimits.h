#pragma once

#include "game/PrefKeys.h"

namespace Kestrane::sail {

/// The values of a stored preference with which the game can be played.
template <class T>
struct PrefLimit {
    const char* key;
    T min;
    T max;
};

constexpr PrefLimit<float> sensitivityLimit{prefkey::sensitivity, 0.2f, 3};
constexpr PrefLimit<float> windAdjustLimit{prefkey::setWindAdj, 0, 30};  ///< Knots.

/// The boat difficulty that the player chose in the settings. It is stored under two keys, and a device may hold
/// either alone; the settings' own key wins.
int ChosenBoatDifficulty();

/// Brings stored numbers that are out of range back into it, so that their many readers can trust them.
void RepairStoredPrefs();

}  // namespace Kestrane::sail
