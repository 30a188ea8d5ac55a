/*
 * Turns what one camera can see into a sorted run of instanced draw calls. Gather empties the last
 * view's items, takes the eye, frustum and layers from the camera, and calls Collect on drawables
 * in range; these call back into AddMesh, AddSprite or GeometryFor, which append items. Batches
 * then sorts the items and merges neighbours that share state and shape, so it must follow Gather.
 * Items point at meshes and at entries of `geometries_` without owning them, so these must stay in
 * place until drawing is done.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ClothRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float smallestRadiusInPixels = 1.2f;

// The sea mirrors the largest sails and glossy hulls and buoys in the picture, as far as these allow.
constexpr int reflectedTriangles = 2500;
constexpr float smallestReflectionInPixels = 14.0f;
constexpr float smallestReflectedRadius = 1.0f;

// Material::Sail sets `translucent`, yet a sail is Blended only when its colour's alpha is below
// 1, because its own case is taken instead of the default.
Pass PassOf(const Material& material) {
    switch (material.shading) {
        case Shading::HullMask: return Pass::Mask;
        case Shading::Shallows:
        case Shading::Gust:
        case Shading::Reflection:
        case Shading::Shadow:
        case Shading::Wake:
        case Shading::Decal: return Pass::OnWater;
        case Shading::Sprite:
        case Shading::Text: return Pass::Overlay;
        // So little shows through a sail that sails need no sorting.
        case Shading::Sail: return material.color.a < 1.0f ? Pass::Blended : Pass::Cloth;
        default: return material.translucent || material.color.a < 1.0f ? Pass::Blended : Pass::Opaque;
    }
}

Vec3 CentreOf(const Mesh& mesh, const Mat4& toWorld) {
    return toWorld * Vec4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1.0f);
}

GpuInstance InstanceOf(const Mat4& toWorld, const Material& material) {
    const Mat4 rows = glm::transpose(toWorld);
    const float phase = 0.7f * toWorld[3].y + 0.11f * (toWorld[3].x + toWorld[3].z);
    const float motion = material.shading == Shading::Sail ? material.flutter : phase;
    return {.rows = {rows[0], rows[1], rows[2]},
            .color = material.color,
            .settings = {material.gloss, material.detail, material.doubleSided ? 1.0f : 0.0f, motion}};
}

}  // namespace

DrawState DrawState::Of(const Material& material) {
    const Pass pass = PassOf(material);
    return {.pass = pass,
            .shading = material.shading,
            .order = material.order,
            .doubleSided = material.doubleSided || pass == Pass::OnWater || pass == Pass::Overlay};
}

GpuVertex GpuVertex::Of(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every vertex
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f); };
    return {position, normal, uv, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
}

void Geometry::AddQuad(const std::array<GpuVertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Both triangles share the diagonal from the first corner to the third. After 8 earlier
    // vertices the indices are 8, 9, 10 and 8, 10, 11.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

int DrawList::Batch::TriangleCount() const {
    return instanceCount * (mesh ? (*mesh)->TriangleCount() : static_cast<int>(geometry->indices.size() / 3));
}

void DrawList::LookThrough(const Camera& camera) {
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    const Mat4 axes = glm::transpose(view);
    eye_ = camera.Eye();
    right_ = axes[0];
    up_ = axes[1];
    viewProjection_ = projection * view;
    const Mat4 rows = glm::transpose(viewProjection_);
    // A point is inside where its dot product with each plane is at least 0, which restates -w <=
    // x, y, z <= w. The planes are not normalised, so the result gives a side, not a distance.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    pixelsPerUnit_ = 0.5f * projection[1][1] * Screen::Size().y * camera.viewport.height;
    cullingMask_ = camera.cullingMask;
}

template <class Kind>
void DrawList::CollectAll() {
    ForEachComponent<Kind>([this](Kind& drawable) {
        if (!drawable.IsActiveAndEnabled() || (drawable.layers & cullingMask_) == 0) return;
        const float distance = glm::distance(eye_, drawable.Object().Position());
        // The near end is included and the far end is not, so of two drawables that meet at 200,
        // just one is drawn at exactly 200.
        if (distance >= drawable.nearDistance && distance < drawable.drawDistance) drawable.Collect(*this);
    });
}

void DrawList::Gather(const Camera& camera) {
    items_.clear();
    // The entries stay in the map, so their buffers keep their capacity for the next view. Empty
    // indices also tell GeometryFor that a geometry may not be listed yet.
    for (auto& [key, geometry] : geometries_) {
        geometry.vertices.clear();
        geometry.indices.clear();
    }
    LookThrough(camera);
    CollectAll<MeshRenderer>();
    CollectAll<ClothRenderer>();
    CollectAll<SpriteRenderer>();
    CollectAll<ParticleEmitter>();
    CollectAll<TrailRenderer>();
    CollectAll<WorldLabel>();
    if (!camera.orthographic && (cullingMask_ & layer::detail) != 0) AddReflections();
}

void DrawList::AddReflections() {
    std::vector<Item> candidates;
    // These are copies because the loop below appends to `items_`, which may move its elements.
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(candidates),
                 [](const Item& item) { return item.reflectionRank > 0.0f; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Item& a, const Item& b) { return a.reflectionRank > b.reflectionRank; });
    int budget = reflectedTriangles;
    for (Item& item : candidates) {
        // A shape too big for what is left is passed over, and smaller ones after it may still
        // fit. Of 1500, 1200 and 800 triangles, the first leaves 1000, the second is skipped and
        // the third leaves 200.
        if (item.batch.TriangleCount() > budget) continue;
        budget -= item.batch.TriangleCount();
        DrawState& state = item.batch.state;
        state = {.pass = Pass::OnWater,
                 .shading = Shading::Reflection,
                 .doubleSided = state.doubleSided,
                 .mirrored = !state.mirrored};
        items_.push_back(item);
    }
}

bool DrawList::Sees(Vec3 centre, Vec3 halfSize) const {
    for (const Vec4& plane : planes_) {
        const Vec3 normal = plane;
        // The last dot product is how far the box reaches along the normal, so a box is dropped
        // only when even its innermost corner lies outside one plane.
        if (glm::dot(normal, centre) + plane.w + glm::dot(glm::abs(normal), halfSize) < 0.0f) return false;
    }
    // Multiplying by w instead of dividing lets a box pass when its centre is behind the eye,
    // where w is negative. With 1000 pixels per unit and w = 500, the half diagonal must be at
    // least 0.6.
    return glm::length(halfSize) * pixelsPerUnit_ >= smallestRadiusInPixels * (viewProjection_ * Vec4(centre, 1.0f)).w;
}

bool DrawList::Sees(const Mesh& mesh, const Mat4& toWorld, float margin) const {
    const Vec3 half = (mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f + margin;
    // Adding the absolute columns gives the upright box that encloses the turned one: half sizes
    // (2, 1, 0) turned a quarter about y become (0, 1, 2).
    return Sees(CentreOf(mesh, toWorld), glm::abs(Vec3(toWorld[0])) * half.x + glm::abs(Vec3(toWorld[1])) * half.y +
                                             glm::abs(Vec3(toWorld[2])) * half.z);
}

Panel DrawList::Place(const Mat4& toWorld, Vec2 size, SpriteFacing facing) const {
    const Vec2 half = size * 0.5f;
    const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2], centre = toWorld[3];
    constexpr Vec3 level{1.0f, 0.0f, 1.0f};
    switch (facing) {
        case SpriteFacing::Flat: return {centre, x * half.x, z * half.y};
        case SpriteFacing::OnWater: return {centre * level, x * level * half.x, z * level * half.y};
        case SpriteFacing::Upright: return {centre, x * half.x, y * half.y};
        case SpriteFacing::Camera: break;
    }
    return {centre, right_ * (glm::length(x) * half.x), up_ * (glm::length(y) * half.y)};
}

void DrawList::AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& toWorld) {
    DrawState state = DrawState::Of(material);
    Mat4 placed = toWorld;
    if (state.pass == Pass::OnWater) {
        for (int column = 0; column < 4; ++column) placed[column].y = 0.0f;
    }
    if (!Sees(*mesh, placed, material.shading == Shading::Flag ? material.detail : 0.0f)) return;
    // A negative determinant means that the matrix reverses the winding of triangles. Flattened
    // meshes have a determinant of 0, which tells nothing, and DrawState::Of makes them
    // double-sided instead.
    state.mirrored = state.pass != Pass::OnWater && glm::determinant(glm::mat3(placed)) < 0.0f;
    const Vec3 centre = CentreOf(*mesh, placed);
    Item item{.batch = {.state = state, .mesh = &mesh},
              .distance = glm::distance(eye_, centre),
              .instance = InstanceOf(placed, material)};
    const float radius = glm::distance(centre, Vec3(placed * Vec4(mesh->BoundsMax(), 1.0f)));
    const float pixels = radius * pixelsPerUnit_ / item.distance;
    const bool shows = state.pass == Pass::Cloth || (state.pass == Pass::Opaque && material.gloss >= 0.4f);
    if (shows && pixels > smallestReflectionInPixels && radius > smallestReflectedRadius) {
        item.reflectionRank = pixels;
    }
    items_.push_back(item);
}

void DrawList::AddSprite(SpriteShape shape, SpriteFacing facing, const Panel& panel, Color color) {
    if (color.a <= 0.0f || !Sees(panel.centre, glm::abs(panel.right) + glm::abs(panel.up))) return;
    const DrawState state{.pass = facing == SpriteFacing::OnWater ? Pass::OnWater : Pass::Overlay,
                          .shading = Shading::Sprite,
                          .shape = shape,
                          .doubleSided = true};
    const auto corner = [&](float x, float y) {
        return GpuVertex::Of(panel.centre + panel.right * x + panel.up * y, axisUp, {x, y}, color);
    };
    // The default material gives sprites of one state the same key whatever their colour, which
    // the vertices carry, so they share one draw call.
    GeometryFor(state, {}).AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

Geometry& DrawList::GeometryFor(const DrawState& state, const Material& material) {
    Geometry& geometry = geometries_[{state, material.gloss, material.detail}];
    // A geometry is listed once per view. Indices prove that it is listed; without them the items
    // are searched, since a caller may have asked for it and added nothing yet.
    const bool listed = !geometry.indices.empty() || std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
        return item.batch.geometry == &geometry;
    });
    if (!listed) {
        // Triangles in one geometry have no common distance. With 0, a blended geometry is drawn
        // after the blended meshes, which lie farther off.
        Item item{.batch = {.state = state, .geometry = &geometry},
                  .distance = 0.0f,
                  .instance = InstanceOf(Mat4(1.0f), material)};
        item.instance.color = colors::white;
        if (state.pass == Pass::Cloth) item.reflectionRank = std::numeric_limits<float>::max();
        items_.push_back(item);
    }
    return geometry;
}

std::span<const DrawList::Batch> DrawList::Batches() {
    // Meshes are ranked by first appearance, not by address, so that overlaps come out the same on every run.
    std::map<const void*, int> ranks;
    const auto shapeOf = [](const Batch& batch) {
        return batch.mesh ? static_cast<const void*>(batch.mesh->get()) : batch.geometry;
    };
    std::vector<std::tuple<Pass, float, DrawState, int, std::size_t>> sorted;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const Item& item = items_[index];
        const DrawState& state = item.batch.state;
        const int rank = ranks.emplace(shapeOf(item.batch), static_cast<int>(ranks.size())).first->second;
        // Blended items sort by negated distance, farthest first: 30 and 10 become -30 and -10.
        // Elsewhere the distance is ignored so that equal states and shapes end up side by side.
        // The index breaks ties in the order of adding.
        sorted.emplace_back(state.pass, state.pass == Pass::Blended ? -item.distance : 0.0f, state, rank, index);
    }
    std::sort(sorted.begin(), sorted.end());

    batches_.clear();
    instances_.clear();
    for (const auto& entry : sorted) {
        const Item& item = items_[std::get<std::size_t>(entry)];
        // Only neighbours merge, which keeps the blended order intact. Shapes A, A, B, A in one
        // state give three batches that start at instances 0, 2 and 3.
        if (batches_.empty() || batches_.back().state != item.batch.state ||
            shapeOf(batches_.back()) != shapeOf(item.batch)) {
            batches_.push_back(item.batch);
            batches_.back().firstInstance = static_cast<int>(instances_.size());
        } else {
            ++batches_.back().instanceCount;
        }
        instances_.push_back(item.instance);
    }
    // This waits until the end because geometry may be handed out and never filled. The instances
    // of dropped batches stay, so `firstInstance` of the others still holds.
    std::erase_if(batches_, [](const Batch& batch) { return batch.TriangleCount() == 0; });
    return batches_;
}

}  // namespace engine
