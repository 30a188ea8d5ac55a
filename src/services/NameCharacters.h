#pragma once

#include <string_view>

namespace services {

/// What a character of a typed name is to the reader.
enum class CharacterKind {
    Shown,
    /// Shown as a blank, or as a break of the line.
    Blank,
    /// Shown as nothing, or changing how the characters around it are shown.
    Hidden,
    /// Without a meaning that every device shares: private use (which draws the game's own icons), unassigned, or
    /// half of a surrogate pair.
    Undefined,
    /// Drawn on the letter before it.
    Mark,
};

CharacterKind KindOf(char32_t c);

/// The marks that a character holds when written out in letters and marks: "É" holds an acute accent, "Ệ" a dot
/// below and a circumflex, and a mark that is two ("\u0344") holds both. Empty for most.
std::u32string_view MarksWithin(char32_t c);

/// Whether the game's text font has a glyph for it. It draws any other character as one and the same box.
bool FontDraws(char32_t c);

}  // namespace services
