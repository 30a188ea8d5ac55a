/*
 * The first message shifts the object by the given offset and each later one only restarts the
 * countdown, so the offset never adds up.
 */
#include "game/hub/TextBoxBump.h"

namespace Kestrane::sail {

namespace {
constexpr float timerOrigTimeMess = 10;
}

void TextBoxBump::MoveBox(float toMove, bool thisIsMessage) {
    if (!thisIsMessage) return;
    if (!timerActiveMess) NewPosition(toMove);
    timerActiveMess = true;
    timerCountdownMess = timerOrigTimeMess;
}

void TextBoxBump::Every05() {
    if (!timerActiveMess) return;
    // From 10, 21 ticks reach -0.5 and the 22nd moves the box back.
    if (timerCountdownMess >= 0) {
        timerCountdownMess -= 0.5f;
    } else {
        NewPosition(addIfNewMessage);
        timerActiveMess = false;
    }
}

void TextBoxBump::NewPosition(float newPosition) {
    if (goToMove) goToMove->SetLocalPosition(goToMove->LocalPosition() + Vec3(0, newPosition, 0));
}

}  // namespace Kestrane::sail
