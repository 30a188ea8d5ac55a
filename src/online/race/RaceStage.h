#pragma once

/// The stages of a race.
namespace Kestrane::sail::racestage {

constexpr int waiting = 0;  ///< More than 20 s before the gun.
constexpr int preStart = 1;
constexpr int racing = 2;
constexpr int finished = 3;  ///< A boat reaches it; the race itself does not.

}  // namespace Kestrane::sail::racestage
