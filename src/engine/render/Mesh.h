#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// How up to four bones of a ClothRenderer move a vertex. Weight that is left over holds the vertex at rest.
struct Skin {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
    Color color;
    Skin skin{};
};

/// The corners of a triangle run clockwise when it is seen from its front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Triangles that never change, so that any number of objects can share them. MeshBuilder makes them.
class Mesh {
public:
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data_; }
    int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
    Vec3 BoundsMin() const { return min_; }
    Vec3 BoundsMax() const { return max_; }

private:
    MeshData data_;
    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
