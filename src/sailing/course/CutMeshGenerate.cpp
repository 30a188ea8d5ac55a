/*
 * Cuts triangles out of a surface around a tracked object by filtering its index array; the
 * vertices stay as they are. Start keeps the uncut mesh and a table from each vertex to its places
 * in that array. Every Remesh works from this kept copy, so an old hole closes when the object has
 * moved on. Start must therefore run before Remesh.
 */
#include "sailing/course/CutMeshGenerate.h"

#include "sailing/course/CutMeshExtensions.h"

namespace Kestrane::sail {

void CutMeshGenerate::Start() {
    uncut_ = filter->mesh->Data();
    trisWithVertex.resize(uncut_.vertices.size());
    for (std::size_t place = 0; place < uncut_.indices.size(); ++place) {
        trisWithVertex[uncut_.indices[place]].push_back(place);
    }
    Remesh();
}

void CutMeshGenerate::Remesh() {
    filter->mesh = GenerateMeshWithHoles();
}

bool CutMeshGenerate::IsNearTracked(const engine::Vertex& vertex) const {
    const Vec3 place = filter->Object().TransformPoint(vertex.position);
    return trackedObject && glm::distance(place, trackedObject->Position()) < minDistance;
}

engine::MeshPtr CutMeshGenerate::GenerateMeshWithHoles() const {
    std::vector<bool> trianglesDisabled(uncut_.indices.size());
    for (std::size_t vertex = 0; vertex < uncut_.vertices.size(); ++vertex) {
        if (!IsNearTracked(uncut_.vertices[vertex])) continue;
        for (const std::size_t place : trisWithVertex[vertex]) {
            // Three indices in a row make a triangle: place 7 gives 7 - 1 = 6, so entries 6, 7 and
            // 8 go together.
            const std::size_t first = place - place % 3;
            trianglesDisabled[first] = trianglesDisabled[first + 1] = trianglesDisabled[first + 2] = true;
        }
    }
    return std::make_shared<engine::Mesh>(engine::MeshData{
        uncut_.vertices, CutMeshExtensions::RemoveAllSpecifiedIndicesFromArray(uncut_.indices, trianglesDisabled)});
}

engine::MeshPtr CutMeshGenerate::GenerateMeshWithFakeHoles() const {
    // The normals come from the uncut mesh, so a second call does not flip them back.
    engine::MeshData data{uncut_.vertices, filter->mesh->Data().indices};
    for (engine::Vertex& vertex : data.vertices) {
        if (IsNearTracked(vertex)) vertex.normal = -vertex.normal;
    }
    return std::make_shared<engine::Mesh>(std::move(data));
}

}  // namespace Kestrane::sail
