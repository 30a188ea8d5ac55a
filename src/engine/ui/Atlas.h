#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Raster.h"

namespace engine::ui {

/// The one texture that holds every glyph, picture and panel corner, so that a whole screen is one draw call.
/// It packs and remembers them; the renderer uploads what is new.
class Atlas {
public:
    struct Region {
        glm::ivec2 position{};
        /// Zero for something invisible, and when the atlas is full.
        glm::ivec2 size{};
        /// Where its bottom left pixel lies from a glyph's pen or a panel's corner.
        glm::ivec2 offset{};
    };

    struct Upload {
        glm::ivec2 position;
        Bitmap bitmap;
    };

    /// Pixels along each side.
    int Size() const { return size_; }

    /// `quarterShift` is the pen's distance past a pixel's edge, 0 to 3.
    Region Glyph(char32_t code, FontWeight weight, float pixelSize, int quarterShift, bool halo);
    Region Panel(const PanelShape& shape);
    Region Drawing(const PictureRef& picture, glm::ivec2 size);

    /// Something did not fit since the last `Clear`.
    bool Overflowed() const { return overflowed_; }
    void Clear();
    /// Doubles the sides and clears. False at the largest size.
    bool Grow();
    std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Region Add(const Coverage& coverage);
    Region Add(const Bitmap& bitmap, glm::ivec2 offset);
    Shelf* ShelfFor(glm::ivec2 size);

    int size_ = 1024;
    bool overflowed_ = false;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::map<std::tuple<PanelShape::Kind, int, int, float, float>, Region> panels_;
    /// Holding a picture keeps another from taking its address.
    std::map<std::tuple<PictureRef, int, int>, Region> pictures_;
};

}  // namespace engine::ui
