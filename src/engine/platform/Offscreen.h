#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A picture of the screen.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  ///< rows from the top down

    /// Counted from the bottom left, like all screen positions.
    std::array<std::uint8_t, 3> At(int x, int y) const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Draws the game with no display, as the window would, at whatever Screen::Size() is. One at a time.
class Offscreen {
public:
    /// Throws std::runtime_error when the system offers no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    /// Returns when the picture is complete.
    FrameStats Draw(NewShaders newShaders = NewShaders::All);
    /// The picture last drawn.
    Screenshot Read() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
