#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// What of a boat belongs in the picture. Points are in the boat's own space.
struct Subject {
    /// A camera mounted nearer than this is seen from half way back to it.
    float roomyDistance = 0;
    float stern = 0;
    float bow = 0;
    /// The masthead, or the highest point of a craft with no mast.
    Vec3 top{0};
};

/// On a boat's on-board model. The camera rig's presets are the same for boats of any size, so this fits the picture
/// to the boat without moving the mount.
class CameraFraming : public Component {
public:
    struct Shot {
        Vec3 eyeOffset{0};
        /// Degrees above the mount's aim.
        float tilt = 0;
    };

    Subject subject;

    /// For a camera on `mount` that looks at `target`, a child of the boat.
    Shot Frame(Vec3 mount, const GameObject& target) const;
    /// With no boat to show: only the horizon is kept in the picture.
    static Shot FrameHorizon(Vec3 mount, Vec3 target);
};

}  // namespace Kestrane::sail
