/*
 * Measures the box around all vertex positions once, at construction; a mesh without vertices
 * keeps both corners at the origin.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace engine {

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
    if (data_.vertices.empty()) return;
    min_ = max_ = data_.vertices.front().position;
    for (const Vertex& vertex : data_.vertices) {
        min_ = glm::min(min_, vertex.position);
        max_ = glm::max(max_, vertex.position);
    }
}

}  // namespace engine
