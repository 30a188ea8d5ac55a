/*
 * Draws a press and one sideways move from the progress of the shared loop.
 */
#include "game/training/PointerTap.h"

namespace Kestrane::sail {

void PointerTap::Update() {
    const Progress progress = Advance(1);
    // Shrinks to 0 as the approach completes, so the hand taps at its start position.
    const float back = BackOffset(1 - progress.approach);
    const float side = SideOffset(progress.side);
    if (firstMoveDown) {
        Place({side, back, 0}, {side, 0, 0});
    } else {
        Place({back, side, 0}, {0, side, 0});
    }
}

}  // namespace Kestrane::sail
