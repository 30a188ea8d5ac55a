/*
 * Draws the painted widgets with one indexed call, from one atlas texture. The constructor records
 * the vertex layout once; each Draw then paints, brings the atlas texture up to date and sends
 * fresh vertices and indices. UploadAtlas has to run before the uniforms are set, since it updates
 * `atlasSize_`, by which the shader divides texel coordinates.
 */
#include "engine/render/UiRenderer.h"

#include <cstddef>

#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Positions are in pixels from the bottom left: on a screen 1920 wide, x = 480 becomes 480 / 1920
// * 2 - 1 = -0.5.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform float atlasSize;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = texel / atlasSize;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(atlas, uv) * tint;
}
)";

template <class T>
void Fill(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

UiRenderer::UiRenderer() : program_({vertexShader}, {fragmentShader}) {
    using Vertex = ui::Painter::Vertex;
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    // The vertex array records this binding, so it must be made while the array is bound. The
    // GL_ARRAY_BUFFER binding is not recorded, which is why Draw makes it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void UiRenderer::Prepare() {
    ui::LayOut();
}

int UiRenderer::Draw(int pixelWidth, int pixelHeight) {
    painter_.PaintScreen();
    // With nothing painted, no GL state is touched here and the atlas's uploads are left for a
    // later call.
    if (painter_.Indices().empty()) return 0;
    UploadAtlas();

    glViewport(0, 0, pixelWidth, pixelHeight);
    for (const GLenum unwanted : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(unwanted);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: the source is added whole to what lies
    // below times 1 - alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    glUniform2f(program_.Uniform("screenSize"), static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    glUniform1f(program_.Uniform("atlasSize"), static_cast<float>(atlasSize_));
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    Fill(GL_ARRAY_BUFFER, painter_.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, painter_.Indices());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(painter_.Indices().size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return 1;
}

void UiRenderer::UploadAtlas() {
    ui::Atlas& atlas = painter_.GetAtlas();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.Id());
    // New storage has no defined contents, so it holds just the bitmaps uploaded from here on.
    if (atlasSize_ != atlas.Size()) {
        atlasSize_ = atlas.Size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize_, atlasSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter wants mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    for (const auto& [position, bitmap] : atlas.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

}  // namespace engine
