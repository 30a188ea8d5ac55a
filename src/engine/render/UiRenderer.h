#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/Painter.h"

namespace engine {

/// Draws the widgets, all in one draw call. It needs a current context from its construction to its destruction.
class UiRenderer {
public:
    UiRenderer();

    /// Lays the widgets out. Call it before the cameras draw, since an inset camera follows its frame.
    void Prepare();
    /// Draws over the bound framebuffer, and returns the number of draw calls.
    int Draw(int pixelWidth, int pixelHeight);
    /// Of the last `Draw`.
    int Triangles() const { return static_cast<int>(painter_.Indices().size() / 3); }

private:
    void UploadAtlas();

    ui::Painter painter_;
    gl::Program program_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    gl::Texture atlas_;
    int atlasSize_ = 0;
};

}  // namespace engine
