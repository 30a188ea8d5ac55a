#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>
#include <utility>

/// Owners of OpenGL objects. Each needs a current context from its construction to its destruction.
namespace engine::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { generate(1, &id_); }
    ~Object() { release(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// Each stage is the given pieces joined, after the version line and high float precision. Throws
    /// std::runtime_error with the compiler's message.
    Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint Id() const { return id_; }

private:
    GLuint id_;
};

/// Feeds a shader input from the bound array buffer. Integer types arrive scaled to 0..1 (or -1..1).
void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

/// A repeating texture of byte channels, left bound.
Texture MipmappedTexture(GLenum storage, GLenum channels, int width, int height, const void* texels);

/// From the framebuffer bound for reading to the one bound for drawing.
void CopyColor(int width, int height);

void SetEnabled(GLenum capability, bool enabled);

}  // namespace engine::gl
