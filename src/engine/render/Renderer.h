#pragma once

#include <memory>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the game into the bound framebuffer of the current OpenGL ES 3 context, which must outlive it.
class Renderer {
public:
    /// Throws std::runtime_error when the graphics driver refuses a shader.
    Renderer();
    ~Renderer();

    /// Draws every active camera and then the widgets, at Screen::Size().
    FrameStats Draw();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
