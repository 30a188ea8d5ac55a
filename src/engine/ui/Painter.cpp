/*
 * Walks the laid-out rectangles, parents before children, and turns what their graphics draw into
 * clipped, textured triangles. `PaintTree` sets `brush_` for one rectangle and calls its graphic,
 * which calls back into `Panel`, `Drawing` and `Glyph`; these read that brush, so their result
 * depends on the rectangle being painted. They ask the atlas for an image at a pixel size that
 * suits the screen, and `AddQuad` clips, colours and appends it. A region of zero width means that
 * there is nothing to draw.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

constexpr float unusableAlpha = 0.45f;
constexpr float pressedBrightness = 0.78f;
constexpr float pressedShift = 1;  // canvas units down
constexpr float largestGlyph = 400;
constexpr float largestPicture = 1536;
constexpr float largestCorner = 400;

/// A convex polygon: a quad, with room for a further corner from each edge of the clip.
struct Polygon {
    std::array<Painter::Vertex, 8> corners;
    std::size_t count = 0;

    /// The part on the side of the edge to which `sign` points.
    Polygon Cut(int axis, float edge, float sign) const {
        Polygon kept;
        // One corner can add two, itself and a crossing, so the loop goes on only while two places
        // are free.
        for (std::size_t i = 0; i < count && kept.count + 1 < corners.size(); ++i) {
            const Painter::Vertex& from = corners[i];
            const Painter::Vertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - edge) * sign;
            const float toDepth = (to.position[axis] - edge) * sign;
            if (fromDepth >= 0) kept.corners[kept.count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            // The two ends lie on different sides here, so the divisor is not zero. Depths of 3
            // and -1 cross at 3 / 4 of the way.
            const float along = fromDepth / (fromDepth - toDepth);
            kept.corners[kept.count++] = {Lerp(from.position, to.position, along), Lerp(from.texel, to.texel, along),
                                          from.color};
        }
        return kept;
    }
};

/// One axis of a panel. A long one keeps its two ends and stretches the two pixels between them.
struct Slices {
    // With length 200, edge 10 and no margin, the image is 22 pixels long. Its ends go to 0-10 and
    // 190-200, while the middle reads texel 11 throughout: the seam of the two middle pixels, so
    // that filtering takes in neither end.
    Slices(int length, int edge, int margin) {
        constexpr int shortestStretch = 48;
        const bool stretched = length > 2 * edge + shortestStretch;
        drawnLength = stretched ? 2 * edge + 2 : length;
        count = stretched ? 3 : 1;
        const int end = drawnLength + 2 * margin;
        if (stretched) {
            places = {-margin, edge, length - edge, length + margin};
            texels = {{{0, margin + edge}, {margin + edge + 1, margin + edge + 1}, {end - margin - edge, end}}};
        } else {
            places = {-margin, length + margin};
            texels = {{{0, end}}};
        }
    }

    int drawnLength;
    int count;
    std::array<int, 4> places{};
    std::array<glm::ivec2, 3> texels{};
};

Box TexelsOf(const Atlas::Region& region) {
    return {region.position, region.position + region.size};
}

}  // namespace

void Painter::PaintScreen() {
    PaintCanvases();
    if (!atlas_.Overflowed()) return;
    // First drop what earlier screens left behind; grow only when this screen alone does not fit.
    atlas_.Clear();
    // Everything is painted again, as the earlier vertices hold atlas places from before it was
    // cleared. When it can grow no more, the last pass stands, less the images that got no region.
    do {
        PaintCanvases();
    } while (atlas_.Overflowed() && atlas_.Grow());
}

void Painter::PaintCanvases() {
    vertices_.clear();
    indices_.clear();
    for (Rect* canvas : ShownCanvases()) PaintTree(*canvas, {Placement::OfCanvas(*canvas)});
}

void Painter::PaintTree(Rect& rect, const Brush& brush) {
    if (brush.placement.alpha <= 0) return;
    brush_ = brush;
    if (const Control* control = rect.computed.control) {
        if (!control->Usable()) brush_.placement.alpha *= unusableAlpha;
        if (control->LooksPressed()) {
            brush_.brightness *= pressedBrightness;
            brush_.placement.toScreen.origin.y -= pressedShift * PixelScale();
        }
    }
    // `Glyph` divides by the scale and `Drawing` takes its logarithm, so a rectangle squashed to
    // nothing must not paint.
    if (Graphic* graphic = rect.computed.graphic; graphic && graphic->IsEnabled() && PixelScale() > 0) {
        graphic->Paint(*this, OwnBox(rect), InnerBox(rect));
    }

    // Copied after `Paint`, so that children see a backdrop set there, and before the loop, in
    // which children overwrite `brush_`.
    const Brush own = brush_;
    for (Rect* child : rect.computed.children) {
        PaintTree(*child, {own.placement.OfChild(rect, *child), own.brightness, own.lightBackdrop});
    }
}

float Painter::PixelScale() const {
    const Affine& toScreen = brush_.placement.toScreen;
    // The longer axis decides, so that a widget stretched one way gets enough pixels for that way.
    return std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
}

bool Painter::IsVisible(const Box& box) const {
    return !brush_.placement.toScreen.Bounds(box).Intersection(brush_.placement.clip).Empty();
}

void Painter::SetBackdrop(Color color) {
    constexpr float leastOpacity = 0.4f;
    constexpr float leastLightLuma = 0.58f;
    if (color.a < leastOpacity) return;
    brush_.lightBackdrop = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > leastLightLuma;
}

Affine Painter::PixelFrame(const Box& box, glm::ivec2 pixels) const {
    const Vec2 unitsPerPixel = box.Size() / Vec2(pixels);
    const Affine frame = brush_.placement.toScreen * Affine{{unitsPerPixel.x, 0}, {0, unitsPerPixel.y}, box.min};
    // An upright image less than a pixel off its size is shown unscaled, centred and on whole
    // pixels. For 100 pixels over a width of 99.6 that starts at 10.3, the start becomes 10.3 -
    // 0.2 = 10.1, rounded to 10.
    const Vec2 covered = Vec2(frame.xAxis.x, frame.yAxis.y) * Vec2(pixels);
    const bool pixelForPixel = frame.Upright() && glm::all(glm::lessThan(glm::abs(covered - Vec2(pixels)), Vec2(1)));
    return pixelForPixel ? Affine{.origin = glm::round(frame.origin + (covered - Vec2(pixels)) / 2.0f)} : frame;
}

void Painter::Panel(const Box& box, float radius, Color color, PanelShape::Kind kind, float extent) {
    if (color.a <= 0 || box.Empty() || !IsVisible({box.min - extent, box.max + extent})) return;
    const float scale = PixelScale();
    const glm::ivec2 pixels(std::max(RoundToInt(box.Size().x * scale), 1),
                            std::max(RoundToInt(box.Size().y * scale), 1));
    const float halfSide = static_cast<float>(std::min(pixels.x, pixels.y)) / 2;
    // The radius may not pass half the shorter side. The extent is at least 1, which keeps a thin
    // border visible and gives a shadow a divisor above zero.
    PanelShape shape{.kind = kind,
                     .radius = Clamp(std::round(radius * scale), 0, std::min(halfSide, largestCorner)),
                     .extent = Clamp(std::round(extent * scale), 1, largestCorner)};
    const int edge = static_cast<int>(std::ceil(std::max(shape.radius, shape.extent)));
    const Slices columns(pixels.x, edge, shape.Margin());
    const Slices rows(pixels.y, edge, shape.Margin());
    // The request holds the drawn lengths, so long panels that differ only in length ask for the
    // same image.
    shape.width = columns.drawnLength;
    shape.height = rows.drawnLength;

    const Atlas::Region region = atlas_.Panel(shape);
    if (region.size.x == 0) return;
    const Affine frame = PixelFrame(box, pixels);
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            // Borders and shadows are blank in the middle cell, which exists only when both axes
            // are stretched.
            if (row == 1 && column == 1 && kind != PanelShape::Kind::Fill) continue;
            const Box area{{columns.places[column], rows.places[row]},
                           {columns.places[column + 1], rows.places[row + 1]}};
            const Box texels{region.position + glm::ivec2(columns.texels[column][0], rows.texels[row][0]),
                             region.position + glm::ivec2(columns.texels[column][1], rows.texels[row][1])};
            AddQuad(frame, area, texels, color);
        }
    }
}

void Painter::Drawing(const Box& box, const PictureRef& picture, Color color) {
    if (color.a <= 0 || box.Empty() || !IsVisible(box)) return;
    // A picture whose scale is animated is drawn from a few sizes, each half as large again as the last.
    constexpr float sizeStep = 1.5f;
    // Steps round up, so an image is shrunk rather than enlarged until the size cap applies. At
    // twice the canvas scale, log 2 / log 1.5 is about 1.71, which gives step 2 and 2.25 times the
    // canvas scale. The 0.01 keeps rounding noise at an exact step from asking for the next.
    const float steps = std::ceil(std::log(PixelScale() / Canvas::Scale()) / std::log(sizeStep) - 0.01f);
    const float scale =
        std::min(Canvas::Scale() * std::pow(sizeStep, steps), largestPicture / std::max(box.Size().x, box.Size().y));
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(box.Size() * scale)), 1);
    const Atlas::Region region = atlas_.Drawing(picture, pixels);
    if (region.size.x != 0) AddQuad(PixelFrame(box, pixels), {{0, 0}, pixels}, TexelsOf(region), color);
}

void Painter::Glyph(Vec2 pen, char32_t code, FontWeight weight, float size, Color color, bool halo) {
    if (code == U' ' || !IsVisible({pen - size, pen + 2 * size})) return;
    const Affine& toScreen = brush_.placement.toScreen;
    const float scale = std::min(PixelScale(), largestGlyph / size);
    Affine frame{toScreen.xAxis / scale, toScreen.yAxis / scale, toScreen.Apply(pen)};
    int quarterShift = 0;
    if (frame.Upright()) {
        // Upright text snaps to quarter pixels across and to whole ones up. An x of 10.6 gives 42
        // quarters: origin 10 and shift 2. The floor keeps the shift within 0 to 3 for negative
        // places too.
        const float quarters = std::round(frame.origin.x * 4);
        frame.origin = {std::floor(quarters / 4), std::round(frame.origin.y)};
        quarterShift = static_cast<int>(quarters - 4 * frame.origin.x);
    }
    const Atlas::Region region = atlas_.Glyph(code, weight, size * scale, quarterShift, halo);
    if (region.size.x != 0) AddQuad(frame, {region.offset, region.offset + region.size}, TexelsOf(region), color);
}

void Painter::AddQuad(const Affine& frame, const Box& area, const Box& texels, Color color) {
    const Box bounds = frame.Bounds(area);
    const Box& clip = brush_.placement.clip;
    if (bounds.Intersection(clip).Empty()) return;

    const float alpha = Clamp01(color.a * brush_.placement.alpha);
    const Vec3 rgb = glm::clamp(Vec3(color.r, color.g, color.b) * brush_.brightness, 0.0f, 1.0f);
    // The colour is multiplied by alpha, as in `Bitmap`; adding 0.5 makes the cut to bytes round.
    const glm::u8vec4 packed(Vec4(rgb, 1) * (alpha * 255) + 0.5f);
    Polygon polygon;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        polygon.corners[polygon.count++] = {frame.Apply(area.min + area.Size() * corner),
                                            texels.min + texels.Size() * corner, packed};
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (bounds.min[axis] < clip.min[axis]) polygon = polygon.Cut(axis, clip.min[axis], 1);
        if (bounds.max[axis] > clip.max[axis]) polygon = polygon.Cut(axis, clip.max[axis], -1);
    }

    // A turned quad can miss the clip although its bounds touch it; it then has no corners left
    // and adds nothing. Five corners make the triangles 0-1-2, 0-2-3 and 0-3-4.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    for (std::uint32_t i = 2; i < polygon.count; ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

}  // namespace engine::ui
