#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Pictures worked out per pixel, so they are sharp at any size. Those with a direction point up (+z when flat).
enum class SpriteShape : std::uint8_t {
    Square,
    Disc,
    Glow,  ///< a disc that fades from its centre
    Ring,
    Ripple,  ///< wavelet crests, bowed away from a wind that comes from ahead
    Arrow,
    Chevron,
    Star,
    Hull,  ///< a boat seen from above
    Chequer,
    Foam,
};

enum class SpriteFacing : std::uint8_t {
    Flat,     ///< in the object's x-z plane
    OnWater,  ///< flat, and pressed onto the sea
    Upright,  ///< in the object's x-y plane
    Camera,
};

/// One unlit, blended picture. Sprites and particles of one shape are drawn in one call.
class SpriteRenderer final : public Drawable {
public:
    SpriteShape shape = SpriteShape::Disc;
    SpriteFacing facing = SpriteFacing::Flat;
    Color color;
    Vec2 size{1.0f};  ///< before the object's scale

    void Collect(DrawList& list) const;
};

}  // namespace engine
