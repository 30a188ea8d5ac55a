#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at its object. Anything that would cover less than a pixel or so is left out by itself.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    Material material;

    void Collect(DrawList& list) const;
};

/// Gives the object a MeshRenderer.
MeshRenderer& AddMesh(GameObject& object, MeshPtr mesh, const Material& material = {});

}  // namespace engine
