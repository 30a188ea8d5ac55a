#pragma once

namespace Kestrane::sail {

/// Lowers a count-down. True, and starting it again at `period`, once it reaches zero. Time overshot is not carried
/// over, and a count-down that starts at 0 is due at once.
constexpr bool FallsDue(float& countdown, float elapsed, float period) {
    countdown -= elapsed;
    if (countdown > 0) return false;
    countdown = period;
    return true;
}

/// As `FallsDue`, but the count-down must pass zero. Five physics steps take 0.1 s to exactly zero, so this takes six.
constexpr bool FallsOverdue(float& countdown, float elapsed, float period) {
    countdown -= elapsed;
    return countdown < 0 && FallsDue(countdown, 0, period);
}

}  // namespace Kestrane::sail
