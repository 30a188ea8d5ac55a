#pragma once

namespace Kestrane::sail {

/// What the player is doing in the sailing scene. The numbers are stored in the preferences.
enum class Activity {
    None = 0,
    Race = 1,
    Drills = 3,
    Sailing = 4,        ///< Free sailing (learning step 0) and the learning steps.
    StepSelection = 5,  ///< Passes to Sailing when a step starts.
    TimeTrial = 6,
};

}  // namespace Kestrane::sail
