/*
 * Draws printable ASCII once onto a sheet of cells, then writes text as quads that show those
 * cells. MakeSheet and Write share the cell layout and the pen's place in a cell, so a change to
 * either constant moves both the glyphs and the quads that frame them.
 */
#include "engine/render/LabelFont.h"

namespace engine::labelFont {
namespace {

constexpr char firstCharacter = ' ';
constexpr char lastCharacter = '~';
constexpr ui::FontWeight weight = ui::FontWeight::Bold;

// In pixels of the sheet.
constexpr float textSize = 44;
constexpr int cellSize = 64;
constexpr glm::ivec2 penInCell{8, 18};
// These 96 cells hold the 95 characters from space to tilde.
constexpr glm::ivec2 cells{16, 6};

bool IsOnSheet(char character) {
    return character >= firstCharacter && character <= lastCharacter;
}

glm::ivec2 CellOf(char character) {
    // 'A' is 33 after the space, which puts it in column 1 of row 2.
    const int index = character - firstCharacter;
    return {index % cells.x, index / cells.x};
}

float Advance(char character) {
    return IsOnSheet(character) ? ui::font::Advance(static_cast<char32_t>(character), weight) : 0.0f;
}

}  // namespace

ui::Coverage MakeSheet() {
    ui::Coverage sheet = ui::Coverage::Blank(0, 0, cells.x * cellSize, cells.y * cellSize);
    for (char character = firstCharacter; character <= lastCharacter; ++character) {
        const ui::Coverage glyph = ui::font::RenderGlyph(static_cast<char32_t>(character), weight, textSize, 0.0f);
        const glm::ivec2 corner = CellOf(character) * cellSize + penInCell + glm::ivec2(glyph.left, glyph.bottom);
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) sheet.At(corner.x + x, corner.y + y) = glyph.At(x, y);
        }
    }
    return sheet;
}

float Width(std::string_view text) {
    float width = 0.0f;
    for (const char character : text) width += Advance(character);
    return width;
}

void Write(Geometry& geometry, std::string_view text, const Panel& square, Color color) {
    Vec2 pen{-0.5f * Width(text), -ui::font::capitalMiddle};
    for (const char character : text) {
        // Such characters also have no advance in Width, so the line stays centred without them.
        if (!IsOnSheet(character)) continue;
        const auto corner = [&](int x, int y) {
            // The panel's vectors span half the square, hence the factor 2: a point 0.5 text sizes
            // right of the centre lands on the edge.
            const Vec2 place = 2.0f * (pen + Vec2(glm::ivec2(x, y) * cellSize - penInCell) / textSize);
            return GpuVertex::Of(square.centre + square.right * place.x + square.up * place.y, axisUp,
                                 Vec2(CellOf(character) + glm::ivec2(x, y)) / Vec2(cells), color);
        };
        geometry.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        pen.x += Advance(character);
    }
}

}  // namespace engine::labelFont
