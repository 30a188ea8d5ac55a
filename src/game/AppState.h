#pragma once

namespace Kestrane::sail {

/// Puts everything that the game keeps between scenes back to how it is at the start of the app.
void ResetAppState();

}  // namespace Kestrane::sail
