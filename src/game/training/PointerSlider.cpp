#include "game/training/PointerSlider.h"

namespace Kestrane::sail {
namespace {

/// Where the drag is, -1 to 1, after so many of its four moves: out, back, to the other side, home.
float DragPosition(float moves) {
    if (moves < 1) return moves;
    return moves < 3 ? 2 - moves : moves - 4;
}

}  // namespace

void PointerSlider::Update() {
    const Progress progress = Advance(4);
    if (!dragSideways) return;
    const float side = SideOffset(DragPosition(progress.side));
    Place({side, BackOffset(-progress.approach), 0}, {side, 0, 0});
}

}  // namespace Kestrane::sail
