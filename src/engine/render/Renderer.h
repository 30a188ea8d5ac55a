#pragma once

#include <memory>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    bool complete = true;  ///< false when something was left out to wait for its shader
};

/// What a frame does about shaders that it is the first to need. A cold driver takes tens of milliseconds over each.
enum class NewShaders {
    All,
    AsTimeAllows,  ///< at least one; what needs the others appears in the next frames, and the game does not stall
};

/// Draws the game with the current OpenGL ES 3 context, which must outlive it.
class Renderer {
public:
    /// Throws std::runtime_error when the graphics driver refuses a shader.
    Renderer();
    ~Renderer();

    /// Draws every active camera and then the widgets, at Screen::Size(). The picture is left bound for reading.
    FrameStats Draw(NewShaders newShaders);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
