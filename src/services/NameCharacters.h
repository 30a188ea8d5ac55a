#pragma once

namespace services {

/// What a character of a typed name is to the reader.
enum class CharacterKind {
    Shown,
    /// Shown as a blank, or as a break of the line.
    Blank,
    /// Shown as nothing, or changing how the characters around it are shown.
    Hidden,
    /// Drawn on the letter before it.
    Mark,
};

CharacterKind KindOf(char32_t c);

}  // namespace services
