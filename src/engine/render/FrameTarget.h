#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace engine {

/// The buffers that a frame is drawn into. The world gets several samples a pixel, to smooth its edges. Widgets bring
/// their own smooth edges, so they go on top once the samples are resolved, at half the cost.
class FrameTarget {
public:
    /// Throws std::runtime_error when the graphics driver cannot draw a picture of that size.
    void BeginWorld(glm::ivec2 size);
    /// Resolves the world into the picture, and leaves that bound for drawing and for reading.
    void EndWorld() const;

private:
    glm::ivec2 size_{0};
    gl::Framebuffer world_, picture_;
    gl::Renderbuffer worldColor_, worldDepth_, pictureColor_;
};

}  // namespace engine
