/*
 * Computes coverage, one byte of opacity per pixel, for strokes, texts, halos and panels, and
 * paints it in colour into bitmaps. `RasterizePicture` moves each shape's points to pixels, has
 * `RasterizeShape` make its coverage and lays that with `Blend` over what is there, so the order
 * of shapes counts. A coverage carries its own left and bottom, and `ForEachOverlap` crops it to
 * the area it lands on, which lets shapes and glyphs hang over the edges.
 */
#include "engine/ui/Raster.h"

#include <algorithm>

#include "engine/ui/Geometry.h"
#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(fraction) * 255));
}

/// Calls `visit(x, y, value)` for each pixel of `source` that lies in the area, in the area's own coordinates.
template <class Visit>
void ForEachOverlap(const Coverage& source, glm::ivec2 areaOrigin, glm::ivec2 areaSize, Visit visit) {
    // A source 3 pixels left of the area has a shift of -3, so its column 3 is the first visited
    // and lands on 0. Without overlap the loops do not run.
    const glm::ivec2 shift = glm::ivec2(source.left, source.bottom) - areaOrigin;
    const glm::ivec2 first = glm::max(-shift, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(source.width, source.height), areaSize - shift);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (const std::uint8_t value = source.At(x, y)) visit(x + shift.x, y + shift.y, value);
        }
    }
}

void Blend(Bitmap& bitmap, const Coverage& coverage, Color color) {
    const Vec4 paint = Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1) * 255.0f;
    const float opacity = Clamp01(color.a) / 255;
    ForEachOverlap(coverage, {0, 0}, {bitmap.width, bitmap.height}, [&](int x, int y, std::uint8_t value) {
        glm::u8vec4& pixel = bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x];
        const float alpha = opacity * static_cast<float>(value);
        for (int channel = 0; channel < 4; ++channel) {
            // Colour and alpha blend by one formula, as the pixels are premultiplied. The weights
            // add up to 1, so the sum stays below 256 and fits a byte.
            pixel[channel] = static_cast<std::uint8_t>(paint[channel] * alpha + pixel[channel] * (1 - alpha) + 0.499f);
        }
    });
}

/// Blank pixels under the points and `reach` around them, within `limit`.
Coverage AreaAround(std::span<const Vec2> points, float reach, const Box& limit) {
    Box bounds{limit.max, limit.min};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point - reach), glm::max(bounds.max, point + reach)};
    bounds = bounds.Intersection(limit);
    const glm::ivec2 first(glm::floor(bounds.min));
    const glm::ivec2 size = glm::ivec2(glm::ceil(bounds.max)) - first;
    return Coverage::Blank(first.x, first.y, size.x, size.y);
}

/// Adds a round-ended segment. Taking the greater coverage keeps the joints of a translucent stroke even.
void StrokeSegment(Coverage& target, Vec2 from, Vec2 to, float width) {
    const Vec2 origin(target.left, target.bottom);
    from -= origin;
    to -= origin;
    // The soft edge is one pixel wide: at width 4, a pixel centre 1.5 away is full, 2 away half
    // and 2.5 away blank. A stroke thinner than a pixel is drawn one pixel wide and faded by its
    // width instead.
    const float reach = std::max(width, 1.0f) / 2 + 0.5f;
    const Vec2 size(target.width, target.height);
    const glm::ivec2 first(glm::clamp(glm::min(from, to) - reach, Vec2(0), size));
    const glm::ivec2 end(glm::clamp(glm::max(from, to) + reach + 1.0f, Vec2(0), size));
    const Vec2 along = to - from;
    // Keeps a segment of no length from dividing by zero; it comes out as a round dot.
    const float lengthSquared = std::max(glm::dot(along, along), 1e-6f);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 pixel = Vec2(x, y) + 0.5f - from;
            const float inside = reach - glm::length(pixel - along * Clamp01(glm::dot(pixel, along) / lengthSquared));
            if (inside > 0) target.At(x, y) = std::max(target.At(x, y), ToByte(Clamp01(inside) * Clamp01(width)));
        }
    }
}

Coverage RasterizeShape(const Picture::Shape& shape, std::span<const Vec2> points, float scale, const Box& limit) {
    const float size = shape.size * scale;
    switch (shape.kind) {
        case Picture::Shape::Kind::Fill: return font::FillPolygon(points, AreaAround(points, 0, limit));
        case Picture::Shape::Kind::Stroke: {
            Coverage stroke = AreaAround(points, size / 2 + 1, limit);
            for (std::size_t i = 1; i < points.size(); ++i) StrokeSegment(stroke, points[i - 1], points[i], size);
            return stroke;
        }
        case Picture::Shape::Kind::Text: break;
    }
    // Text is centred by its own pixel size and not held to `limit`; `Blend` crops it.
    Coverage text = RasterizeText(shape.text, size, shape.weight);
    text.left = RoundToInt(points[0].x - static_cast<float>(text.width) / 2);
    text.bottom = RoundToInt(points[0].y - static_cast<float>(text.height) / 2);
    return text;
}

}  // namespace

Bitmap Bitmap::White(const Coverage& coverage) {
    Bitmap bitmap{coverage.width, coverage.height};
    bitmap.pixels.reserve(coverage.pixels.size());
    // One value fills all four channels, which is white multiplied by its alpha.
    for (const std::uint8_t value : coverage.pixels) bitmap.pixels.emplace_back(value);
    return bitmap;
}

Coverage RasterizeText(std::string_view text, float pixelSize, FontWeight weight) {
    constexpr std::size_t longestLine = 200;
    // A character takes at most 4 bytes, so the first 800 hold 200 whole ones, and one split by
    // that cut falls away with the second.
    const std::u32string codes = DecodeUtf8(text.substr(0, longestLine * 4)).substr(0, longestLine);
    float width = 0;
    for (const char32_t code : codes) width += font::Advance(code, weight) * pixelSize;

    // The height is twice the way from the bottom to the capitals' middle, which puts that middle
    // at half height.
    const int baseline = RoundToInt(pixelSize * (font::lineHeight / 2 - font::capitalMiddle));
    const int height = 2 * baseline + RoundToInt(2 * font::capitalMiddle * pixelSize);
    Coverage line = Coverage::Blank(0, 0, RoundToInt(width) + 2, height);
    float pen = (static_cast<float>(line.width) - width) / 2;
    for (const char32_t code : codes) {
        // The glyph is rendered with the pen's fraction and moved by its whole part: a pen at
        // 12.25 gives 0.25 and 12. The greater value wins where neighbours overlap.
        const Coverage glyph = font::RenderGlyph(code, weight, pixelSize, glm::fract(pen));
        ForEachOverlap(glyph, {-static_cast<int>(pen), -baseline}, {line.width, line.height},
                       [&](int x, int y, std::uint8_t value) { line.At(x, y) = std::max(line.At(x, y), value); });
        pen += font::Advance(code, weight) * pixelSize;
    }
    return line;
}

Coverage Halo(const Coverage& shape, float reach) {
    if (shape.pixels.empty()) return {};
    const int margin = static_cast<int>(reach);
    Coverage halo = Coverage::Blank(shape.left - margin, shape.bottom - margin, shape.width + 2 * margin,
                                    shape.height + 2 * margin);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // Each offset lays down a weakened copy of the shape, and the greatest value wins.
            // With reach 3, a copy 2 pixels away has strength 0.5 and the corner copies, 4.24
            // away, have none.
            const float strength = 1 - glm::smoothstep(0.0f, reach + 1, glm::length(Vec2(dx, dy)));
            ForEachOverlap(shape, {halo.left + dx, halo.bottom + dy}, {halo.width, halo.height},
                           [&](int x, int y, std::uint8_t value) {
                               halo.At(x, y) = std::max(halo.At(x, y), static_cast<std::uint8_t>(strength * value));
                           });
        }
    }
    return halo;
}

Bitmap RasterizePicture(const Picture& picture, int width, int height) {
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, glm::u8vec4(0))};
    const Box limit{{0, 0}, Vec2(width, height)};
    const Vec2 scale = limit.max / picture.Size();
    for (const Picture::Shape& shape : picture.Shapes()) {
        Picture::Points points = shape.points;
        // The picture's origin goes to the bitmap's centre. A 100 by 50 picture in 200 by 200
        // pixels scales by (2, 4); stroke widths and text sizes take the smaller, 2.
        for (Vec2& point : points) point = limit.Centre() + point * scale;
        Blend(bitmap, RasterizeShape(shape, points, std::min(scale.x, scale.y), limit), shape.color);
    }
    return bitmap;
}

Coverage RasterizePanel(const PanelShape& shape) {
    const int margin = shape.Margin();
    Coverage panel = Coverage::Blank(-margin, -margin, shape.width + 2 * margin, shape.height + 2 * margin);
    const Vec2 half = Vec2(shape.width, shape.height) / 2.0f;
    for (int y = 0; y < panel.height; ++y) {
        for (int x = 0; x < panel.width; ++x) {
            // Folding the four quarters into one leaves a single corner to measure. `outside` is
            // then the distance from the rounded outline, negative within it, and coverage falls
            // from 1 to 0 over the pixel around that line.
            const Vec2 corner = glm::abs(Vec2(x - margin, y - margin) + 0.5f - half) - half + shape.radius;
            const float outside =
                glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - shape.radius;
            float value = Clamp01(0.5f - outside);
            // Takes away the same shape shrunk by the border's width: at width 2, pixels 0.5 and
            // 1.5 deep stay and one 2.5 deep goes.
            if (shape.kind == PanelShape::Kind::Border) value -= Clamp01(0.5f - outside - shape.extent);
            if (shape.kind == PanelShape::Kind::Shadow) {
                // The part under the panel stays blank. With extent 10, a pixel 5 outside gets 0.5
                // to the power 2.5, about 0.18. The extent must be above 0; `Painter::Panel`
                // passes at least 1.
                value = (1 - value) * std::pow(Clamp01(1 - outside / shape.extent), 2.5f);
            }
            panel.At(x, y) = ToByte(value);
        }
    }
    return panel;
}

}  // namespace engine::ui
