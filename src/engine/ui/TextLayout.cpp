/*
 * Measures styled characters once, on construction, then breaks them into lines for a given width.
 * `Break` must run before `Height` or the line and caret queries, which count on at least one
 * line. Glyph indices double as caret positions: index i lies before glyph i, and the glyph count
 * is the end of the text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    float line = 0;
    float word = 0;
    for (StyledChar character : ParseRichText(text, style.size, style.rich)) {
        if (character.code == U'\t') character.code = U' ';
        const char32_t code = character.code;
        const FontWeight weight = character.bold ? FontWeight::Bold : style.weight;
        const bool evenDigit = style.evenDigits && code >= U'0' && code <= U'9';
        // Each even digit takes the advance of `0`.
        const float advance = font::Advance(evenDigit ? U'0' : code, weight) * character.size;
        glyphs_.push_back({character, weight, advance});

        line = code == U'\n' ? 0 : line + advance;
        word = code == U'\n' || code == U' ' ? 0 : word + advance;
        naturalWidth_ = std::max(naturalWidth_, line);
        widestWord_ = std::max(widestWord_, word);
    }
}

void TextLayout::Break(float width) {
    // A rectangle made to fit the text may be a rounding error narrower than it.
    constexpr float tolerance = 0.05f;
    // Widths beyond the natural one break alike, so clamping lets them share the cached result.
    width = (style_.wraps ? Clamp(width, 0, naturalWidth_) : naturalWidth_) + tolerance;
    if (width == brokenAt_) return;
    brokenAt_ = width;
    lines_.clear();

    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const char32_t code = glyphs_[i].character.code;
        const float advance = glyphs_[i].advance;
        if (code == U'\n') {
            AddLine(begin, i);
            begin = wordBegin = i + 1;
            lineWidth = wordWidth = 0;
            continue;
        }
        // With advances of 10 and a width of 40, "ab cd" overflows at `d`: the first line is [0,
        // 2), the space at 2 is dropped, and `c` moves down with its width. Spaces never cause a
        // break themselves.
        if (code != U' ' && lineWidth + advance > width && wordBegin > begin) {
            AddLine(begin, wordBegin - 1);
            begin = wordBegin;
            lineWidth = wordWidth;
        }
        // Tested after the word has moved down, as it may still be too wide. `i > begin` puts at
        // least one glyph on each line, however narrow.
        if (code != U' ' && lineWidth + advance > width && i > begin) {
            AddLine(begin, i);
            begin = wordBegin = i;
            lineWidth = wordWidth = 0;
        }
        lineWidth += advance;
        wordWidth = code == U' ' ? 0 : wordWidth + advance;
        if (code == U' ') wordBegin = i + 1;
    }
    // Unconditional, so empty text has one line and a final line break is followed by an empty
    // one.
    AddLine(begin, glyphs_.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{.begin = begin, .end = end, .top = lines_.empty() ? 0 : Height()};
    // An empty line has no glyph to take its height from, so it uses the style's size.
    float size = begin == end ? style_.size : 0;
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs_[i].advance;
        size = std::max(size, glyphs_[i].character.size);
    }
    line.height = size * font::lineHeight;
    lines_.push_back(line);
}

const TextLayout::Line& TextLayout::LineOf(std::size_t index) const {
    // The search starts at the second line, so a line before the result always exists. A dropped
    // space's index belongs to the line it ended.
    return *std::prev(std::partition_point(lines_.begin() + 1, lines_.end(),
                                           [index](const Line& line) { return line.begin <= index; }));
}

float TextLayout::OffsetOf(std::size_t index) const {
    const Line& line = LineOf(index);
    float offset = 0;
    for (std::size_t i = line.begin; i < std::min(index, line.end); ++i) offset += glyphs_[i].advance;
    return offset;
}

const TextLayout::Line& TextLayout::LineAt(float y) const {
    return *std::prev(
        std::partition_point(lines_.begin() + 1, lines_.end(), [y](const Line& line) { return line.top <= y; }));
}

std::size_t TextLayout::IndexAt(const Line& line, float x) const {
    std::size_t index = line.begin;
    // The middle of a glyph decides: with advances of 10, 14 gives the position after the first
    // glyph and 16 the one after the second.
    for (; index < line.end && x > glyphs_[index].advance / 2; ++index) x -= glyphs_[index].advance;
    return index;
}

}  // namespace engine::ui
