#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// One line of plain ASCII text in the world, centred on its object.
class WorldLabel final : public Drawable {
public:
    std::string text;
    Color color;
    float size = 1.0f;  ///< of the type, in world units, before the object's scale
    SpriteFacing facing = SpriteFacing::Camera;

    void Collect(DrawList& list) const;
};

}  // namespace engine
