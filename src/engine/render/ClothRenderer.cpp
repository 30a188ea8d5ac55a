/*
 * Deforms a cloth mesh on the processor with bones that follow their objects smoothly, and adds
 * the result to the geometry of its material. Bind records the rest poses and has to run while the
 * bones are in them. After that, Collect culls the cloth and calls Deformed, which eases the
 * bones, moves the vertices and rebuilds the normals.
 */
#include "engine/render/ClothRenderer.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Goes through the local poses wherever it can: a furled sail may be scaled to nothing, and then has no inverse.
Mat4 RelativeTo(const GameObject& base, const GameObject& object) {
    Mat4 relative(1.0f);
    for (const GameObject* link = &object; link; link = link->Parent()) {
        if (link == &base) return relative;
        relative = ComposeMatrix(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * relative;
    }
    // Reached when base is not among the ancestors; relative is then the object's whole world
    // matrix.
    return glm::inverse(base.WorldMatrix()) * relative;
}

}  // namespace

void ClothRenderer::Bind(const std::vector<ObjectHandle>& bones) {
    assert(bones.size() <= maxBones);
    bones_.clear();
    for (const ObjectHandle& bone : bones) {
        // With the rest pose inverted, a bone that has not moved gives the identity. The order of
        // the list must match the bone indices in the vertices.
        bones_.push_back({.object = bone, .fromRest = glm::inverse(RelativeTo(Object(), *bone))});
    }
    easedAt_ = -1.0;
}

void ClothRenderer::EaseBones() {
    const auto elapsed = static_cast<float>(Time::Now() - easedAt_);
    // The exponential makes easing independent of the frame rate: with easeSeconds at 0.2, one
    // step of 0.1 s covers 39% of the way, and so do two of 0.05 s.
    const float share = easeSeconds > 0.0f ? 1.0f - std::exp(-elapsed / easeSeconds) : 1.0f;
    easedAt_ = Time::Now();
    for (Bone& bone : bones_) {
        if (!bone.object) continue;
        const Mat4 target = RelativeTo(Object(), *bone.object) * bone.fromRest;
        // A target that is not finite is skipped, because once mixed into eased it would stay
        // there for good.
        if (IsFinite(target * Vec4(1.0f))) bone.eased += (target - bone.eased) * share;
    }
}

const std::vector<Vertex>& ClothRenderer::Deformed() {
    if (!mesh) return deformed_;
    EaseBones();
    deformed_ = mesh->Data().vertices;
    for (Vertex& vertex : deformed_) {
        const Vec3 rest = vertex.position;
        for (std::size_t i = 0; i < vertex.skin.bones.size(); ++i) {
            if (vertex.skin.weights[i] == 0.0f || vertex.skin.bones[i] >= bones_.size()) continue;
            const Vec3 carried = bones_[vertex.skin.bones[i]].eased * Vec4(rest, 1.0f);
            // Each bone adds its share of the shift from rest, so weight that is missing or refers
            // to an unknown bone leaves the vertex nearer to rest. A bone that carries it 4 units
            // at weight 0.5 moves it 2.
            vertex.position += (carried - rest) * vertex.skin.weights[i];
        }
        vertex.normal = Vec3(0.0f);
    }
    const std::vector<std::uint32_t>& indices = mesh->Data().indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = deformed_[indices[i]], &b = deformed_[indices[i + 1]], &c = deformed_[indices[i + 2]];
        // The length of the cross product is twice the triangle's area, so larger triangles count
        // for more in the normal.
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += area;
    }
    for (Vertex& vertex : deformed_) {
        // A vertex without a usable triangle has a zero sum, which cannot be normalized.
        vertex.normal = vertex.normal == Vec3(0.0f) ? axisUp : glm::normalize(vertex.normal);
    }
    return deformed_;
}

void ClothRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    const Mat4& toWorld = Object().WorldMatrix();
    // Bones can carry the cloth outside its rest bounds, so culling allows a margin: 3 for a
    // diagonal of 10.
    const float bulge = 0.3f * glm::distance(mesh->BoundsMin(), mesh->BoundsMax());
    if (!list.Sees(*mesh, toWorld, bulge)) return;

    const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2];
    // These cross products turn normals correctly under uneven scale and, unlike an inverse, exist
    // even when an axis is scaled to zero.
    const glm::mat3 normalToWorld(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // A flag sways along its normals, so their length carries the scale of the object.
    const float scale = std::max({glm::length(x), glm::length(y), glm::length(z)});
    const Color tint = material.color;
    Geometry& geometry = list.GeometryFor(material);
    // The geometry may already hold other cloth of this material, so indices are shifted: after
    // 100 vertices, index 0 becomes 100.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vertex& vertex : Deformed()) {
        const Color& own = vertex.color;
        geometry.vertices.push_back(GpuVertex::Of(toWorld * Vec4(vertex.position, 1.0f),
                                                  NormalizedOrZero(normalToWorld * vertex.normal) * scale, vertex.uv,
                                                  {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a}));
    }
    for (const std::uint32_t index : mesh->Data().indices) geometry.indices.push_back(first + index);
}

}  // namespace engine
