#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Engine;

/// There is no screen to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window. It keeps Screen at its own size in pixels.
///
///     while (!engine.QuitRequested()) {
///         window.PumpEvents(engine);
///         engine.Frame();
///         window.Draw();
///     }
class Window {
public:
    /// The size is in points. Throws NoDisplayError, or std::runtime_error when there is no OpenGL ES 3.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Hands touches, the mouse and the keyboard to Input, and closing and going to the background to the engine.
    void PumpEvents(Engine& engine);
    /// Draws and shows a frame, and waits until the next is due.
    FrameStats Draw();

    /// For Engine::openUrl.
    static void OpenUrl(const std::string& url);
    /// Where the system keeps this user's files for the app; made if need be. Empty when there is no such place.
    static std::filesystem::path UserDataFolder(const std::string& appName);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
