/*
 * Places the object's picture by its world matrix and adds it to the draw list as one sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::Collect(DrawList& list) const {
    list.AddSprite(shape, facing, list.Place(Object().WorldMatrix(), size, facing), color);
}

}  // namespace engine
