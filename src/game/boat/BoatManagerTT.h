#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Marks a time trial's display boat.
class BoatManagerTT : public Component {};

}  // namespace Kestrane::sail
