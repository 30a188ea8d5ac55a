#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

/// The camera's projection with its far side at infinity, where the sea and the sky meet.
Mat4 EndlessProjection(const Camera& camera);

/// The view cut in two along the horizon, each half one polygon shaded per pixel. Neither writes depth.
class SeaAndSky {
public:
    /// The colour that the sea expects to find wherever nothing has been drawn under it.
    static constexpr Vec3 deepWater{0.03f, 0.41f, 0.58f};

    SeaAndSky();

    /// Leaves blending on.
    void Draw(const Camera& camera, FrameStats& stats);

private:
    gl::Program sky_;
    gl::Program sea_;
    gl::VertexArray layout_;
    gl::Buffer corners_;
};

}  // namespace engine
