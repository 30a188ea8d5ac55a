#pragma once

#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/Tree.h"

namespace engine::ui {

/// Turns the widgets into one list of textured triangles. It knows no graphics interface.
class Painter {
public:
    struct Vertex {
        Vec2 position;  ///< screen pixels
        Vec2 texel;     ///< atlas pixels
        glm::u8vec4 color;
    };

    /// Paints every canvas as it was last laid out.
    void PaintScreen();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    Atlas& GetAtlas() { return atlas_; }

    // For graphics, in the coordinates of their own rectangle.

    void Panel(const Box& box, float radius, Color color, PanelShape::Kind kind = PanelShape::Kind::Fill,
               float extent = 0);
    void Drawing(const Box& box, const PictureRef& picture, Color color);
    void Glyph(Vec2 pen, char32_t code, FontWeight weight, float size, Color color, bool halo = false);
    bool IsVisible(const Box& box) const;

    bool OnLightBackdrop() const { return brush_.lightBackdrop; }
    /// Tells the children what they are drawn on. A faint colour leaves the backdrop as it was.
    void SetBackdrop(Color color);

private:
    /// What a widget hands down to its children.
    struct Brush {
        Placement placement;
        float brightness = 1;
        bool lightBackdrop = false;
    };

    void PaintCanvases();
    void PaintTree(Rect& rect, const Brush& brush);
    /// Screen pixels per unit of the current rectangle.
    float PixelScale() const;
    /// Maps a pixel-sized image onto the box, on whole pixels where it can.
    Affine PixelFrame(const Box& box, glm::ivec2 pixels) const;
    void AddQuad(const Affine& frame, const Box& area, const Box& texels, Color color);

    Atlas atlas_;
    Brush brush_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui
