#pragma once

#include "engine/ui/Picture.h"
#include "game/sticks/JoystickManager.h"

// The drawings on the sticks, each 100 units across. What a stick moves is orange.

namespace content {

/// The directions in which a stick acts.
enum class StickAxes { Sideways, UpDown, Both };

ui::PictureRef StickPicture(Stick stick);
/// The rudder stick's second picture; `StickPicture` gives the tiller.
ui::PictureRef WheelPicture();
ui::PictureRef StickDisc(bool held);
ui::PictureRef StickArrows(StickAxes axes);
/// Marks a control as the player's to work.
ui::PictureRef StickRing();

}  // namespace content
