#include "engine/render/WorldLabel.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void WorldLabel::Collect(DrawList& list) const {
    const Panel letter = list.Place(Object().WorldMatrix(), Vec2(size), facing);
    const float reach = glm::length(letter.right) * static_cast<float>(text.size());
    if (list.Sees(letter.centre, Vec3(reach))) list.AddLabel(*this);
}

}  // namespace engine
