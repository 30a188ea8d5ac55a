#pragma once

#include "content/boats/rig/SailShape.h"

namespace content {

/// In the space of "ScaledMainSail", which the boat model scales to `hoistedMainsail` and lowers with the halyard.
inline constexpr SailShape mainsailShape{
    .name = "Mainsail", .luff = 1.7f, .foot = 0.9f, .roach = 0.14f, .clewRise = 0.03f, .depth = 0.14f};
inline constexpr Vec3 hoistedMainsail{2.5f, 2.7f, 2.91f};

/// Fills "ScaledMainSail" with the four animated layers and the final bones that SetMySail blends them into. At high
/// detail those bend the cloth, its telltales and its leech ribbons; at low detail the sail is simply set.
void BuildMainsail(GameObject& scaledMainSail, Color trim, Detail detail);

}  // namespace content
