#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Slides the chat's text box down into view when a line arrives, and back ten seconds after the last one.
class TextBoxBump : public Component {
public:
    ObjectHandle goToMove;
    float addIfNewMessage = 0;     ///< How far down the box moves.
    bool timerActiveMess = false;  ///< The box is moved aside.

    void NewMessageAdded() { MoveBox(-addIfNewMessage, true); }
    void MoveBox(float toMove, bool thisIsMessage);
    /// The countdown, on the hub's slow tick.
    void Every05();

private:
    void NewPosition(float newPosition);

    float timerCountdownMess = 0;
};

}  // namespace Kestrane::sail
