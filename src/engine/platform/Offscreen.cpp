/*
 * Runs the Renderer on an EGL context that has no surface and copies the result into a Screenshot
 * in memory. Draw notes the screen size and waits for the graphics driver to finish; Read then
 * fetches that many pixels and turns the rows over. Read belongs after Draw, since it relies on
 * both the noted size and the framebuffer left bound for reading.
 */
#include "engine/platform/Offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

class Context {
public:
    Context() {
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
            throw std::runtime_error("drawing without a display needs Mesa's EGL, which could not be started");
        }
        constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // eglCreateContext makes a context for the API bound at that moment, so this has to come
        // first.
        eglBindAPI(EGL_OPENGL_ES_API);
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            throw std::runtime_error("the graphics driver does not offer OpenGL ES 3.0");
        }
    }
    // The display is left open: it is one for the process, and closing it unloads the driver.
    ~Context() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::array<std::uint8_t, 3> Screenshot::At(int x, int y) const {
    // Rows are stored from the top, so y is turned over. In a picture 4 wide and 3 high, At(1, 0)
    // is in row 2 and starts at byte 3 * (2 * 4 + 1) = 27. Keep x below width, or it lands in
    // another row.
    const std::size_t first = 3 * (static_cast<std::size_t>(height - 1 - y) * width + x);
    return {rgb.at(first), rgb.at(first + 1), rgb.at(first + 2)};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), width, height, 3, rgb.data(), 3 * width) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The order of the members matters: the context is current before the renderer is built, and
// outlives it on the way down.
struct Offscreen::Parts {
    Context context;
    Renderer renderer;
    glm::ivec2 size{0};
};

Offscreen::Offscreen() : parts_(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw(NewShaders newShaders) {
    parts_->size = Screen::Size();
    const FrameStats stats = parts_->renderer.Draw(newShaders);
    glFinish();
    return stats;
}

Screenshot Offscreen::Read() const {
    // This is the size at the last Draw, as the screen may have changed since. Before the first
    // Draw it is zero, which gives an empty picture.
    const glm::ivec2 size = parts_->size;
    std::vector<std::array<std::uint8_t, 4>> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Screenshot shot{.width = size.x, .height = size.y, .rgb = {}};
    shot.rgb.reserve(3 * pixels.size());
    // OpenGL returns the bottom row first, so the rows are copied from the last to the first, and
    // alpha is left behind.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const auto& pixel = pixels[static_cast<std::size_t>(y) * size.x + x];
            shot.rgb.insert(shot.rgb.end(), pixel.begin(), pixel.begin() + 3);
        }
    }
    return shot;
}

}  // namespace engine
