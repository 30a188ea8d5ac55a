#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

/// Makes text that a player typed inert: inside rich text it shows as typed and never acts as a tag. The result is
/// ordinary UTF-8 that can be stored and sent to peers, and escaping it again changes nothing.
std::string EscapeRichText(std::string_view typed);

/// The text as it shows: without tags or escapes, `<br>` as a line break.
std::string PlainText(std::string_view richText);

/// One character with the style that the tags around it give.
struct StyledChar {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    /// Unset where no tag gives a colour.
    std::optional<Color> color;
};

/// Longer texts show only their start.
constexpr std::size_t maxShownCharacters = 20000;

/// Knows `<#RRGGBB>`, `<color=...>`, `<size=...>`, `<b>` and `<br>` in any letter case; anything else is text.
/// With `tags` false nothing is a tag. Invalid UTF-8 shows as replacement characters.
std::vector<StyledChar> ParseRichText(std::string_view text, float baseSize, bool tags = true);

/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::ui
