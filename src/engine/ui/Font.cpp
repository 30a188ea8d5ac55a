/*
 * Opens font faces on first use and turns characters and polygons into coverage bitmaps through
 * FreeType. One library object holds a face per file; measuring caches its results per face, while
 * rendering loads an outline into the face's single glyph slot, moves it so that the bitmap's
 * corner is its origin, and rasterises it there. Each load overwrites that slot and a size once
 * set stays with the face, so these calls share mutable state.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Files.h"

namespace engine::ui {

Coverage Coverage::Blank(int left, int bottom, int width, int height) {
    // A negative size would wrap to a huge number in the cast below; it becomes an empty bitmap
    // instead.
    width = std::max(width, 0);
    height = std::max(height, 0);
    return {width, height, left, bottom, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

namespace font {
namespace {

/// By `FontWeight`, then the icons.
constexpr std::array faceFiles{"fonts/Inter-Regular.otf", "fonts/Inter-SemiBold.otf", "fonts/Inter-Bold.otf",
                               "fonts/MaterialIcons-Regular.ttf"};
constexpr std::size_t iconFace = 3;

/// Icons stand on the baseline and are one text size high; this centres them on the capitals.
constexpr float iconDrop = 0.5f - capitalMiddle;

bool IsIcon(char32_t code) {
    return code >= 0xE000 && code <= 0xF8FF;
}

// Control characters, zero-width marks and variation selectors: they get no advance and no pixels,
// whatever the font holds for them.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) || code == 0x2060 ||
           (code >= 0xFE00 && code <= 0xFE0F);
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

class Library {
public:
    struct Face {
        FT_Face handle = nullptr;
        std::unordered_map<char32_t, float> advances;
    };

    static Library& Get() {
        static Library library;
        return library;
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // This also closes the faces that were opened through the library, so `Face` frees nothing
    // itself.
    ~Library() { FT_Done_FreeType(handle_); }

    FT_Library Handle() const { return handle_; }

    Face& FaceOf(char32_t code, FontWeight weight) {
        // Icons ignore the weight; the other indices rely on the enum and `faceFiles` having the
        // same order.
        const std::size_t index = IsIcon(code) ? iconFace : static_cast<std::size_t>(weight);
        Face& face = faces_[index];
        if (!face.handle) {
            const auto path = AssetPath(faceFiles[index]);
            if (FT_New_Face(handle_, path.c_str(), 0, &face.handle) != 0) {
                throw std::runtime_error("Cannot read the font " + path.string());
            }
        }
        return face;
    }

private:
    Library() {
        if (FT_Init_FreeType(&handle_) != 0) throw std::runtime_error("Cannot start FreeType");
    }

    FT_Library handle_ = nullptr;
    std::array<Face, faceFiles.size()> faces_;
};

/// Renders an outline whose origin is the bottom left corner of `target`.
void Render(FT_Outline& outline, Coverage& target) {
    if (target.pixels.empty()) return;
    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(target.width);
    bitmap.rows = static_cast<unsigned>(target.height);
    bitmap.pitch = -target.width;  // bottom row first
    bitmap.buffer = target.pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(Library::Get().Handle(), &outline, &bitmap);
}

}  // namespace

bool HasGlyph(char32_t code, FontWeight weight) {
    FT_Face face = Library::Get().FaceOf(code, weight).handle;
    return FT_Get_Char_Index(face, code) != 0;
}

bool DrawsNothing(char32_t code, FontWeight weight) {
    FT_Face face = Library::Get().FaceOf(code, weight).handle;
    // Unscaled loading needs no size set beforehand. A character that fails to load counts as
    // drawing something.
    return FT_Load_Char(face, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0 && face->glyph->outline.n_points == 0;
}

float Advance(char32_t code, FontWeight weight) {
    if (IsInvisible(code)) return 0;
    Library::Face& face = Library::Get().FaceOf(code, weight);
    const auto [entry, added] = face.advances.try_emplace(code, 0.0f);
    if (added) {
        // Font units divided by the em give a number free of any text size: 1024 units in an em of
        // 2048 are 0.5. Each character is measured once per face.
        FT_Fixed units = 0;
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, code), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face.handle->units_per_EM);
    }
    return entry->second;
}

Coverage RenderGlyph(char32_t code, FontWeight weight, float pixelSize, float shiftX) {
    if (IsInvisible(code)) return {};
    FT_Face face = Library::Get().FaceOf(code, weight).handle;
    // Light hinting sharpens a letter's horizontal strokes and leaves its width alone.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (IsIcon(code) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) != 0 || FT_Load_Char(face, code, flags) != 0) return {};

    FT_Outline& outline = face->glyph->outline;
    // An icon goes down by 0.5 - 0.364 = 0.136 of its size, which is 2.72 pixels at size 20.
    FT_Outline_Translate(&outline, ToFixed(shiftX), IsIcon(code) ? ToFixed(-iconDrop * pixelSize) : 0);
    FT_BBox bounds;
    FT_Outline_Get_CBox(&outline, &bounds);
    // The shift rounds down, also below zero, and adding 63 first rounds up. An outline from -10
    // to 70 in 64ths starts at pixel -1 and ends at 2, so it is 3 wide.
    const auto floorPixel = [](FT_Pos position) { return static_cast<int>(position >> 6); };
    const int left = floorPixel(bounds.xMin);
    const int bottom = floorPixel(bounds.yMin);
    Coverage glyph =
        Coverage::Blank(left, bottom, floorPixel(bounds.xMax + 63) - left, floorPixel(bounds.yMax + 63) - bottom);
    FT_Outline_Translate(&outline, -64L * left, -64L * bottom);
    Render(outline, glyph);
    return glyph;
}

Coverage FillPolygon(std::span<const Vec2> corners, Coverage blank) {
    FT_Library library = Library::Get().Handle();
    FT_Outline outline;
    // A polygon needs three corners; with fewer, or when FreeType cannot make the outline, the
    // area comes back as it was given.
    if (corners.size() < 3 || FT_Outline_New(library, static_cast<FT_UInt>(corners.size()), 1, &outline) != 0) {
        return blank;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i] - Vec2(blank.left, blank.bottom);
        outline.points[i] = {ToFixed(corner.x), ToFixed(corner.y)};
        outline.tags[i] = FT_CURVE_TAG_ON;
    }
    // A contour is given by the index of its last point, so four corners store 3.
    outline.contours[0] = static_cast<short>(corners.size() - 1);
    Render(outline, blank);
    FT_Outline_Done(library, &outline);
    return blank;
}

}  // namespace font
}  // namespace engine::ui
