#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

enum class FontWeight { Regular, SemiBold, Bold };

/// How much of each pixel a shape covers, 0 to 255. Rows run from the bottom up.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Where the bottom left pixel lies; for a glyph, from the pen on the baseline.
    int left = 0;
    int bottom = 0;
    std::vector<std::uint8_t> pixels{};

    /// Clear pixels of that size.
    static Coverage Blank(int left, int bottom, int width, int height);
    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The game's typeface, with the icon font in the private-use characters. Fonts load on first use, and a missing one
/// throws std::runtime_error.
namespace font {

/// Whether the face of that weight has a glyph of its own for the character; it draws any other as one box.
bool HasGlyph(char32_t code, FontWeight weight);
/// Whether that glyph draws nothing, as a blank does.
bool DrawsNothing(char32_t code, FontWeight weight);

/// As multiples of the text size.
constexpr float lineHeight = 1.3f;
constexpr float capitalMiddle = 0.364f;

/// As a multiple of the text size. It is the same at every size, so a layout does not depend on the screen.
float Advance(char32_t code, FontWeight weight);
/// `shiftX` is the fraction of a pixel that the pen stands past a pixel's edge.
Coverage RenderGlyph(char32_t code, FontWeight weight, float pixelSize, float shiftX);
/// The polygon's pixels within the area of `blank`.
Coverage FillPolygon(std::span<const Vec2> corners, Coverage blank);

}  // namespace font
}  // namespace engine::ui
