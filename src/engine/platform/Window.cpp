/*
 * Opens an SDL window with an OpenGL ES 3.0 context, feeds its events to the engine and to Input,
 * and shows the finished frames at a limited rate. PumpEvents runs before the frame so that input,
 * background state and screen size are up to date when the game steps; Draw then renders, copies
 * the picture to the window and sleeps. Parts owns everything that has to live as long as the
 * window, in the order in which it must be built.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int smallestWidth = 568;
constexpr int smallestHeight = 320;
// Where the display does not pace the frames, these do.
constexpr auto shortestFrame = 4ms;
constexpr auto shortestFrameWithoutSync = 16ms;

// Holds SDL's video subsystem open. The hints are set before SDL_InitSubSystem because the choice
// of driver is made there.
class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#if defined(__linux__) && !defined(__ANDROID__)
        // Trying Wayland where there is none only prints complaints. SDL_VIDEODRIVER still overrides this.
        if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError("there is no display to open a window on");
        // With no display, SDL falls back on drivers whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            // The destructor does not run when a constructor throws, so the subsystem is closed by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplayError("there is no display to open a window on");
        }
    }
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Members are destroyed in reverse, so the context goes before the window it was made for.
struct Surface {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

// SDL reads the attributes when it creates the window and the context, so they are set before
// both. If either fails, the exception takes the text of SDL_GetError() with it, and the Surface
// frees a window that was already made.
Surface OpenSurface(const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window is only given finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Surface surface;
    surface.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (surface.window) surface.context.reset(SDL_GL_CreateContext(surface.window.get()));
    if (surface.context) return surface;
    throw std::runtime_error(std::string("the graphics driver does not offer OpenGL ES 3.0: ") + SDL_GetError());
}

void ReportSize(SDL_Window* window) {
    int points = 0, width = 0, height = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A size of zero is not passed on, so Screen keeps its last good one and the density never
    // divides by zero. A window 1280 points and 2560 pixels wide has a density of 2.
    if (points > 0 && width > 0 && height > 0) {
        Screen::SetSize(width, height, static_cast<float>(width) / static_cast<float>(points));
    }
}

// This also raises and lowers the keyboard of a phone.
void FollowTextEntry() {
    // Acts only when the wish and SDL's state differ, so text input is not started again on each
    // frame.
    if (Input::WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::WantsText()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

// Each member needs those above it: the window needs the video subsystem, while the renderer and
// the swap interval need the current context that OpenSurface leaves behind. Destruction runs the
// other way.
struct Window::Parts {
    Parts(const std::string& title, int width, int height) : surface(OpenSurface(title, width, height)) {}

    Video video;
    Surface surface;
    Renderer renderer;
    InputEvents input;
    // SDL returns 0 when it accepts the interval. Otherwise Draw falls back on the longer sleep.
    bool synced = SDL_GL_SetSwapInterval(1) == 0;
    bool inBackground = false;
    std::chrono::steady_clock::time_point lastFrame;
};

Window::Window(const std::string& title, int width, int height)
    : parts_(std::make_unique<Parts>(title, width, height)) {
    SDL_Window* window = parts_->surface.window.get();
    // A window that is asked for smaller than the limits may stay so: 400 by 300 keeps 400 by 300
    // as its minimum, while 1280 by 720 gets 568 by 320.
    SDL_SetWindowMinimumSize(window, std::min(width, smallestWidth), std::min(height, smallestHeight));
    ReportSize(window);
}

Window::~Window() = default;

void Window::PumpEvents(Engine& engine) {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            engine.RequestQuit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            parts_->inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
            engine.SetInBackground(parts_->inBackground);
        }
        // Events handled above are forwarded as well, because going to the background must also
        // cancel the fingers that are down.
        parts_->input.Forward(event);
    }
    ReportSize(parts_->surface.window.get());
}

FrameStats Window::Draw() {
    SDL_Window* window = parts_->surface.window.get();
    // While the window is hidden nothing is drawn or swapped, the stats stay at their defaults,
    // and the longer sleep keeps the loop from spinning.
    const bool seen = !parts_->inBackground && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0;
    FrameStats stats;
    if (seen) {
        stats = parts_->renderer.Draw(NewShaders::AsTimeAllows);
        const glm::ivec2 size = Screen::Size();
        // The renderer's picture stays bound for reading, and the window becomes the target of the
        // copy.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::CopyColor(size.x, size.y);
        SDL_GL_SwapWindow(window);
    }
    std::this_thread::sleep_until(parts_->lastFrame +
                                  (seen && parts_->synced ? shortestFrame : shortestFrameWithoutSync));
    // Taken after the sleep, so a late frame is not made up for. After one of 30 ms the sleep
    // returns at once, and the next wait counts from here.
    parts_->lastFrame = std::chrono::steady_clock::now();
    return stats;
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open a link: {}", SDL_GetError());
}

std::filesystem::path Window::UserDataFolder(const std::string& appName) {
    // SDL allocates the string, and SDL_free releases it after the returned path has copied it.
    // Null becomes an empty path.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, appName.c_str()), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace engine
