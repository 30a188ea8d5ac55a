/*
 * Turns UTF-8 text with inline tags into a flat list of characters, each carrying its own size,
 * weight and colour. `Parser` eats the text from the front: a recognised tag changes the style
 * state, and ordinary characters come through `TakeCharacter` and are recorded with the style then
 * in force. Escaping and parsing share one convention, the joiner after `<`, so a change to either
 * needs the other. `DecodeUtf8` uses the same character reader but knows no tags and no length
 * limit.
 */
#include "engine/ui/RichText.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Text.h"
#include "engine/math/Math.h"

namespace engine::ui {
namespace {

/// "<" followed by the invisible word joiner, with which no tag starts.
constexpr std::string_view escapedBracket = "<\u2060";
// In bytes, counting both brackets. A `<` with no `>` that near is plain text, which also bounds
// the search for each stray bracket.
constexpr std::size_t longestTag = 24;
constexpr char32_t replacementCharacter = 0xFFFD;

// Tags keep text readable and within reach of its panel.
constexpr float leastTaggedSize = 11;
constexpr float greatestSizeFactor = 2;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr NamedColor namedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"grey", 0x808080},
};

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. Only four bytes are examined, so the cost does not grow with the
    // text; a sequence cut off by that window does not matter, as only an error at the very front
    // counts.
    constexpr std::size_t longestSequence = 4;
    const std::string_view front = text.substr(0, longestSequence);
    if (utf8::find_invalid(front.begin(), front.end()) == front.begin()) {
        // Only one byte goes, so a sequence that lacks its tail gives one replacement character
        // for each byte left.
        text.remove_prefix(1);
        return replacementCharacter;
    }
    auto next = front.begin();
    const char32_t code = utf8::unchecked::next(next);
    text.remove_prefix(static_cast<std::size_t>(next - front.begin()));
    return code;
}

/// "#rrggbb", "#rrggbbaa" or a name, perhaps in quotes.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const NamedColor& named : namedColors) {
        if (named.name == text) return Color::Hex(named.rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end: `#12345g` stops at the `g` and is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // With eight digits the last two are alpha: `#ff800080` gives 0xff8000 at 128/255.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

/// "20", "+4", "-2" or "120%"; the last three count from the label's own size.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    const auto number = ParseFloat(percent ? text.substr(0, text.size() - 1) : text);
    if (!number) return {};
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // With a base of 20, `-2` gives 18 and `120%` gives 24.
    const float size = percent ? baseSize * *number / 100 : *number + (relative ? baseSize : 0);
    // A base of 14 allows 11 to 28. The lower bound gives way to a smaller base, so a label of 8
    // may keep its 8 and the bounds cannot cross.
    return Clamp(size, std::min(baseSize, leastTaggedSize), baseSize * greatestSizeFactor);
}

class Parser {
public:
    explicit Parser(float baseSize) : baseSize_(baseSize) {}

    std::vector<StyledChar> Parse(std::string_view text, bool tags) && {
        while (!text.empty() && shown_.size() < maxShownCharacters) {
            // A refused tag leaves `text` untouched, so its `<` is shown as a character and
            // parsing goes on right after it.
            if (tags && text.front() == '<' && TakeTag(text)) continue;
            Show(TakeCharacter(text));
        }
        return std::move(shown_);
    }

private:
    void Show(char32_t code) {
        shown_.push_back({code, sizes_.empty() ? baseSize_ : sizes_.back(), boldDepth_ > 0,
                          colors_.empty() ? std::nullopt : std::optional(colors_.back())});
    }

    bool TakeTag(std::string_view& text) {
        // Tested before the search for `>`, so that the joiner is swallowed together with the
        // escape.
        if (text.starts_with(escapedBracket)) {
            Show(U'<');
            text.remove_prefix(escapedBracket.size());
            return true;
        }
        const std::size_t end = text.substr(0, longestTag).find('>');
        if (end == std::string_view::npos || !Apply(ToLower(text.substr(1, end - 1)))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        constexpr std::string_view sizeTag = "size=";
        if (tag.starts_with('#')) return Push(colors_, ParseColor(tag));
        if (tag.starts_with(colorTag)) return Push(colors_, ParseColor(tag.substr(colorTag.size())));
        if (tag.starts_with(sizeTag)) return Push(sizes_, ParseSize(tag.substr(sizeTag.size()), baseSize_));
        if (tag == "/color") {
            // A closing tag with nothing to close is still swallowed, not shown.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (tag == "b") {
            // Counted, so that in `<b><b>x</b>y</b>` the `y` is still bold.
            ++boldDepth_;
        } else if (tag == "/b") {
            boldDepth_ = std::max(boldDepth_ - 1, 0);
        } else if (tag == "br") {
            Show(U'\n');
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    float baseSize_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<StyledChar> shown_;
};

}  // namespace

std::string EscapeRichText(std::string_view typed) {
    // The inner call undoes existing escapes first; without it a second pass would add a second
    // joiner after each bracket.
    return ReplaceAll(ReplaceAll(typed, escapedBracket, "<"), "<", escapedBracket);
}

std::string PlainText(std::string_view richText) {
    std::u32string plain;
    // The sizes are thrown away, so a base of 1 will do.
    for (const StyledChar& character : ParseRichText(richText, 1)) plain += character.code;
    return EncodeUtf8(plain);
}

std::vector<StyledChar> ParseRichText(std::string_view text, float baseSize, bool tags) {
    return Parser(baseSize).Parse(text, tags);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    // Nothing is checked here: the code points must be valid, as those from `DecodeUtf8` are.
    for (const char32_t code : text) utf8::unchecked::append(code, std::back_inserter(encoded));
    return encoded;
}

}  // namespace engine::ui
