/*
 * Writes the object's text into the geometry for text, unless it is out of view.
 */
#include "engine/render/WorldLabel.h"

#include "engine/render/LabelFont.h"
#include "engine/scene/GameObject.h"

namespace engine {

void WorldLabel::Collect(DrawList& list) const {
    const Panel square = list.Place(Object().WorldMatrix(), Vec2(size), facing);
    if (!list.Sees(square.centre, glm::abs(square.right) * labelFont::Width(text) + glm::abs(square.up))) return;

    Geometry& geometry = list.GeometryFor({.shading = Shading::Text});
    // Light lettering needs a shadow to stand out against sky and sand.
    if (color.r + color.g + color.b > 1.5f) {
        // Shifted right and down by 0.09 of the panel's axes, and written first so that the
        // lettering comes after it in the same geometry.
        const Panel shifted{square.centre + (square.right - square.up) * 0.09f, square.right, square.up};
        labelFont::Write(geometry, text, shifted, Color::Hex(0x0B2540, 0.6f * color.a));
    }
    labelFont::Write(geometry, text, square, color);
}

}  // namespace engine
