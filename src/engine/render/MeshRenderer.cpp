/*
 * Hands a mesh to the draw list with its object's world matrix as it stands at that moment; a
 * renderer without a mesh adds nothing.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Collect(DrawList& list) const {
    if (mesh) list.AddMesh(mesh, material, Object().WorldMatrix());
}

MeshRenderer& AddMesh(GameObject& object, MeshPtr mesh, const Material& material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material;
    return renderer;
}

}  // namespace engine
