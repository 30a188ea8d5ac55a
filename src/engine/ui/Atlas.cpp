/*
 * Packs glyphs, panels and pictures into one square image, in rows called shelves. A request is
 * first looked up by key; on a miss it is drawn, given a place and queued in uploads_. When no
 * place is left, the result is an empty region and overflowed_ is set. Grow and Clear forget all
 * entries, so regions handed out before must be requested again.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr int largestSize = 4096;
/// Clear pixels around each entry, so that filtering never picks up a neighbour.
constexpr int gutter = 1;

// A glyph's halo reaches this share of its size, within these pixels.
constexpr float haloShare = 0.17f;
constexpr float leastHalo = 2;
constexpr float greatestHalo = 6;

// Calls make only on a miss. Whatever it returns is remembered, so an empty region from a full
// atlas stays until Clear.
template <class Map, class Make>
Atlas::Region Remembered(Map& known, const typename Map::key_type& key, Make make) {
    const auto found = known.find(key);
    return found != known.end() ? found->second : known.emplace(key, make()).first->second;
}

Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2 * gutter, bitmap.height + 2 * gutter};
    padded.pixels.resize(static_cast<std::size_t>(padded.width) * padded.height, glm::u8vec4(0));
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        // A 3 by 2 bitmap becomes 5 by 4, and its first pixel lands at index 1 * 5 + 1 = 6.
        std::copy_n(bitmap.pixels.begin() + y * bitmap.width, bitmap.width,
                    padded.pixels.begin() + (y + gutter) * padded.width + gutter);
    }
    return padded;
}

}  // namespace

Atlas::Region Atlas::Glyph(char32_t code, FontWeight weight, float pixelSize, int quarterShift, bool halo) {
    // Sizes are rounded to quarter pixels, so 13.3 becomes 53 quarters and is drawn at 13.25.
    // Sizes that share a key thus share one image.
    const auto quarterSize = static_cast<std::uint64_t>(RoundToInt(pixelSize * 4));
    // The code fills the low 32 bits, the shift has four bits, the weight two and the halo one. A
    // shift above 15 or a weight above 3 would spill into the next field.
    const std::uint64_t key = quarterSize << 40 | static_cast<std::uint64_t>(halo) << 38 |
                              static_cast<std::uint64_t>(weight) << 36 |
                              static_cast<std::uint64_t>(quarterShift) << 32 | code;
    return Remembered(glyphs_, key, [&] {
        const float size = static_cast<float>(quarterSize) / 4;
        const Coverage glyph = font::RenderGlyph(code, weight, size, static_cast<float>(quarterShift) / 4);
        // The halo reaches 3.4 pixels at size 20, but is held at 2 for size 10 and at 6 for size
        // 50.
        return Add(halo ? Halo(glyph, Clamp(size * haloShare, leastHalo, greatestHalo)) : glyph);
    });
}

Atlas::Region Atlas::Panel(const PanelShape& shape) {
    return Remembered(panels_, {shape.kind, shape.width, shape.height, shape.radius, shape.extent},
                      [&] { return Add(RasterizePanel(shape)); });
}

Atlas::Region Atlas::Drawing(const PictureRef& picture, glm::ivec2 size) {
    return Remembered(pictures_, {picture, size.x, size.y}, [&] {
        return Add(RasterizePicture(*picture, size.x, size.y), {0, 0});
    });
}

void Atlas::Clear() {
    const int size = size_;
    *this = {};
    size_ = size;
}

bool Atlas::Grow() {
    if (size_ >= largestSize) return false;
    size_ *= 2;
    // Clear keeps the size it finds, so the doubling has to come first.
    Clear();
    return true;
}

Atlas::Region Atlas::Add(const Coverage& coverage) {
    return Add(Bitmap::White(coverage), {coverage.left, coverage.bottom});
}

Atlas::Region Atlas::Add(const Bitmap& bitmap, glm::ivec2 offset) {
    // An image without pixels takes no room and does not count as an overflow.
    if (bitmap.pixels.empty()) return {};
    const glm::ivec2 size(bitmap.width, bitmap.height);
    Shelf* shelf = ShelfFor(size + 2 * gutter);
    if (!shelf) {
        overflowed_ = true;
        return {};
    }
    const glm::ivec2 corner(shelf->used, shelf->bottom);
    shelf->used += size.x + 2 * gutter;
    uploads_.push_back({corner, WithGutter(bitmap)});
    // The region excludes the gutter: it starts one pixel inside the reserved corner and has the
    // bitmap's own size.
    return {corner + gutter, size, offset};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
    constexpr int heightStep = 8;
    // Rounds up to a multiple of 8, so that entries of similar height share shelves: 17 becomes
    // 24.
    const int height = (size.y + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves_) {
        // Height 24 accepts shelves from 24 to 32. A much taller shelf is passed over, as the
        // space above the entry would be lost.
        const bool snug = shelf.height >= height && shelf.height <= height + height / 3;
        if (snug && shelf.used + size.x <= size_) return &shelf;
    }
    const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
    // The new shelf would lie on top of the last one; null means that the entry is too wide or the
    // height is used up.
    if (size.x > size_ || bottom + height > size_) return nullptr;
    return &shelves_.emplace_back(Shelf{bottom, height, 0});
}

}  // namespace engine::ui
