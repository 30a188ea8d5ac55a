#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace engine {

/// A mesh bent by bones, as each vertex's `skin` says. The drawing eases towards the bones, so cloth whose bones are
/// set ten times a second still moves smoothly. Its normals are worked out again from the bent shape.
class ClothRenderer final : public MeshRenderer {
public:
    static constexpr int maxBones = 16;

    float easeSeconds = 0.07f;

    /// Takes the bones as they stand now, relative to this object, as the pose in which the mesh was built.
    void Bind(const std::vector<ObjectHandle>& bones);

    /// The mesh as it is drawn now.
    const std::vector<Vertex>& Deformed();

    void Collect(DrawList& list);

private:
    struct Bone {
        ObjectHandle object;
        Mat4 fromRest{1.0f};
        Mat4 eased{1.0f};
    };

    void EaseBones();

    std::vector<Bone> bones_;
    std::vector<Vertex> deformed_;
    double easedAt_ = -1.0;
};

}  // namespace engine
