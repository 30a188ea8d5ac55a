#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

/// Cuts a hole in a surface around another object.
class CutMeshGenerate : public Component {
public:
    float minDistance = 0;  ///< Triangles with a corner nearer than this to the tracked object are cut.
    ObjectHandle trackedObject;
    Handle<engine::MeshRenderer> filter;  ///< Holds the surface.

    void Start() override;

    /// Moves the hole to where the tracked object is now.
    void Remesh();
    engine::MeshPtr GenerateMeshWithHoles() const;
    /// The surface with its present triangles, and the normals near the tracked object reversed.
    engine::MeshPtr GenerateMeshWithFakeHoles() const;

private:
    bool IsNearTracked(const engine::Vertex& vertex) const;

    engine::MeshData uncut_;
    /// For each vertex, the places in the index array that use it.
    std::vector<std::vector<std::size_t>> trisWithVertex;
};

}  // namespace Kestrane::sail
