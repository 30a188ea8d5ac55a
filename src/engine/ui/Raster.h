#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Picture.h"

/// Turns texts, pictures and panels into pixels, once for each size at which they show.
namespace engine::ui {

/// Red, green, blue and alpha bytes, the colours multiplied by alpha. Rows run from the bottom up.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels{};

    static Bitmap White(const Coverage& coverage);
};

/// One line of plain text, a line's height high, with the capitals in the middle.
Coverage RasterizeText(std::string_view text, float pixelSize, FontWeight weight = FontWeight::SemiBold);

/// The shape spread softly by `reach` pixels.
Coverage Halo(const Coverage& shape, float reach);

Bitmap RasterizePicture(const Picture& picture, int width, int height);

struct PanelShape {
    enum class Kind { Fill, Border, Shadow };

    Kind kind = Kind::Fill;
    int width = 0;
    int height = 0;
    float radius = 0;
    /// A border's width inside the panel, or a shadow's reach outside it.
    float extent = 0;

    /// The pixels that the shape needs around the panel.
    int Margin() const { return kind == Kind::Shadow ? static_cast<int>(std::ceil(extent)) : 0; }
};
Coverage RasterizePanel(const PanelShape& shape);

}  // namespace engine::ui
