#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Marks a source of wake. The boat model switches its particles on and off.
class WakeGenerator : public Component {};

}  // namespace Kestrane::sail
