/*
 * Draws the world with several samples a pixel and resolves it into a plain picture. BeginWorld
 * sizes and binds the buffers, and EndWorld relies on that size and binding, so each frame calls
 * them in that order.
 */
#include "engine/render/FrameTarget.h"

#include <stdexcept>

namespace engine {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr GLsizei samplesPerPixel = 4;

void Attach(const gl::Framebuffer& target, GLenum point, const gl::Renderbuffer& store, GLenum format, GLsizei samples,
            glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glBindRenderbuffer(GL_RENDERBUFFER, store.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, store.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of that size");
    }
}

}  // namespace

void FrameTarget::BeginWorld(glm::ivec2 size) {
    if (size != size_) {
        Attach(world_, GL_COLOR_ATTACHMENT0, worldColor_, GL_RGBA8, samplesPerPixel, size);
        Attach(world_, GL_DEPTH_ATTACHMENT, worldDepth_, GL_DEPTH_COMPONENT24, samplesPerPixel, size);
        Attach(picture_, GL_COLOR_ATTACHMENT0, pictureColor_, GL_RGBA8, 0, size);
        // Set last, so that after a throw above the next call tries again.
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, world_.Id());
}

void FrameTarget::EndWorld() const {
    // BeginWorld bound the world for reading as well as drawing. Moving only the drawing side
    // makes the copy run from the samples to the picture; another read binding in between would
    // break this.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.Id());
    gl::CopyColor(size_.x, size_.y);
    // A tiled graphics chip then has no need to write the samples out to memory.
    constexpr GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(spent), spent);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.Id());
}

}  // namespace engine
