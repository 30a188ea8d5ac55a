#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class Camera;

/// The stages of a view, in drawing order. The sky and the sea are drawn between Mask and OnWater.
enum class Pass : std::uint8_t { Opaque, Mask, OnWater, Cloth, Blended, Overlay };

/// Everything that two things must share to be drawn in one call, besides their mesh. Sorts into drawing order.
struct DrawState {
    Pass pass = Pass::Opaque;
    Shading shading = Shading::Lit;
    int order = 0;
    SpriteShape shape = SpriteShape::Square;
    bool doubleSided = false;
    bool mirrored = false;

    static DrawState Of(const Material& material);
    auto operator<=>(const DrawState&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;

    static GpuVertex Of(Vec3 position, Vec3 normal, Vec2 uv, Color color);
};

struct GpuInstance {
    std::array<Vec4, 3> rows;  ///< of the matrix from the mesh to the world
    Color color;
    /// Gloss, detail, double-sided, and a sail's flutter or a phase that keeps neighbouring flags from waving in step.
    Vec4 settings;
};

/// Triangles made afresh for one view, in world space.
struct Geometry {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Four corners, in order round the edge.
    void AddQuad(const std::array<GpuVertex, 4>& corners);
};

/// A rectangle in the world, as its centre and the ways from there to its right and top edges.
struct Panel {
    Vec3 centre, right, up;
};

/// What one camera sees, culled, sorted and merged into as few draw calls as it can be. It knows nothing of OpenGL.
class DrawList {
public:
    /// One draw call: instances of either a shared mesh or of geometry.
    struct Batch {
        DrawState state;
        const MeshPtr* mesh = nullptr;
        const Geometry* geometry = nullptr;
        int firstInstance = 0;
        int instanceCount = 1;

        int TriangleCount() const;
    };

    /// Empties the list and collects every drawable that the camera sees. The result is good until the scene changes.
    void Gather(const Camera& camera);
    /// Sorts and merges what has been added.
    std::span<const Batch> Batches();
    std::span<const GpuInstance> Instances() const { return instances_; }

    // For the drawables.

    /// Whether a box in the view is large enough to cover a pixel.
    bool Sees(Vec3 centre, Vec3 halfSize) const;
    bool Sees(const Mesh& mesh, const Mat4& toWorld, float margin) const;
    /// A rectangle of that size at the origin of `toWorld`.
    Panel Place(const Mat4& toWorld, Vec2 size, SpriteFacing facing) const;

    void AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& toWorld);
    void AddSprite(SpriteShape shape, SpriteFacing facing, const Panel& panel, Color color);
    /// Where to add triangles of that material. Its colour is not applied: it belongs in the vertices.
    Geometry& GeometryFor(const Material& material) { return GeometryFor(DrawState::Of(material), material); }

private:
    struct Item {
        Batch batch;
        float distance;
        GpuInstance instance;
        float reflectionRank = 0.0f;  ///< 0 for what the sea does not mirror
    };

    void LookThrough(const Camera& camera);
    template <class Kind>
    void CollectAll();
    void AddReflections();
    Geometry& GeometryFor(const DrawState& state, const Material& material);

    Vec3 eye_{0.0f};
    Vec3 right_ = axisRight;
    Vec3 up_ = axisUp;
    Mat4 viewProjection_{1.0f};
    std::array<Vec4, 6> planes_{};
    float pixelsPerUnit_ = 1.0f;  ///< where the clip space's w is 1
    std::uint32_t cullingMask_ = 0;

    std::vector<Item> items_;
    std::map<std::tuple<DrawState, float, float>, Geometry> geometries_;  ///< by state, gloss and detail
    std::vector<Batch> batches_;
    std::vector<GpuInstance> instances_;
};

}  // namespace engine
