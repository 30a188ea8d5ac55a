/*
 * Builds shader programs and wraps small OpenGL calls. A Program compiles and attaches both
 * stages, then links them, and failure at either step becomes an exception with the driver's
 * message. The free functions act on whatever is bound at the time, so callers must bind the right
 * buffer or framebuffers first.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) source += piece;

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // The program still holds the attached shader, so this only marks it to go when the program
    // does. The log has to be read before this point.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) {
        // A constructor that throws never gets its destructor run, so the program must be deleted
        // here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("a shader did not compile: ") + message.data());
    }
}

}  // namespace

Program::Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment)
    : id_(glCreateProgram()) {
    AttachStage(id_, GL_VERTEX_SHADER, vertex);
    AttachStage(id_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
        glDeleteProgram(id_);
        throw std::runtime_error(std::string("a shader did not link: ") + message.data());
    }
}

void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the buffer as a pointer
    const auto* start = reinterpret_cast<const void*>(offset);
    // Types other than float are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), start);
}

Texture MipmappedTexture(GLenum storage, GLenum channels, int width, int height, const void* texels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage), width, height, 0, channels, GL_UNSIGNED_BYTE, texels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

void CopyColor(int width, int height) {
    // OpenGL ES demands equal rectangles when the source is multisampled, as it is when this
    // resolves samples.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace engine::gl
