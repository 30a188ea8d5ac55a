/*
 * Looks up the stick on the given object and binds a handler that only logs; without a stick it
 * logs that and binds nothing.
 */
#include "game/sticks/JoyScroll.h"

#include "game/sticks/SailJoystickScript.h"

namespace Kestrane::sail {

void JoyScroll::Start() {
    auto* stick = goToScroll ? goToScroll->GetComponent<SailJoystickScript>() : nullptr;
    if (!stick) return Log::Debug("joystick not found: Scroll ++++++++++++");
    stick->Bind(SailJoystickScript::areaZoneFactor,
                [](Vec2 amount) { Log::Debug("Moved by X: {} Y: {}", amount.x, amount.y); });
}

}  // namespace Kestrane::sail
