#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

struct TextStyle {
    float size = 14;
    FontWeight weight = FontWeight::Regular;
    /// When false the text breaks only at line breaks, and what does not fit ends in an ellipsis.
    bool wraps = true;
    /// When false, tags show as typed.
    bool rich = true;
    /// All digits are equally wide, so that a running clock stands still.
    bool evenDigits = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text, measured and broken into lines. Distances run right and DOWN from its top left corner.
class TextLayout {
public:
    struct Glyph {
        StyledChar character;
        FontWeight weight;
        float advance;
    };

    struct Line {
        /// The glyphs [begin, end), without the line break or the space at which the line wrapped.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float top = 0;
        float height = 0;

        float Baseline() const { return top + height * (0.5f + font::capitalMiddle / font::lineHeight); }
    };

    TextLayout(std::string_view text, const TextStyle& style);

    /// Breaks at spaces, and inside a word only when it is wider than a line.
    void Break(float width);

    const TextStyle& Style() const { return style_; }
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    /// Never empty after `Break`.
    const std::vector<Line>& Lines() const { return lines_; }
    float Height() const { return lines_.back().top + lines_.back().height; }
    /// The width with no wrapping.
    float NaturalWidth() const { return naturalWidth_; }
    float WidestWord() const { return widestWord_; }

    /// The line that holds the caret position before glyph `index`.
    const Line& LineOf(std::size_t index) const;
    /// That position's distance from the start of its line.
    float OffsetOf(std::size_t index) const;
    const Line& LineAt(float y) const;
    /// The caret position nearest to a distance from the start of the line.
    std::size_t IndexAt(const Line& line, float x) const;

private:
    void AddLine(std::size_t begin, std::size_t end);

    TextStyle style_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float naturalWidth_ = 0;
    float widestWord_ = 0;
    float brokenAt_ = -1;
};

}  // namespace engine::ui
