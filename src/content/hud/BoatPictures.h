#pragma once

#include "engine/ui/Picture.h"

/// Side views of the boats, bow to the right, for the boat panel.
namespace content::portrait {

using engine::ui::Picture;

Picture Walker();
Picture Dinghy(bool reefed);
Picture Rib();
Picture YachtWithWheel();
Picture YachtWithTiller();
Picture YachtWithForces();
Picture SuperYacht();
Picture Catamaran();
Picture Ship();
Picture SpeedMachine();
Picture PowerCruiser();
Picture Helicopter();

}  // namespace content::portrait
