/*
 * Turns typed text into a one-line name, with blanks and control characters made plain spaces, the
 * ends trimmed and the length capped.
 */
#include "online/player/TypedText.h"

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"

namespace Kestrane::sail {
namespace {

/// Control characters, and the spaces that are not the plain one.
bool IsBlank(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0xA0) || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::string TidyName(std::string_view typed, int maxLength) {
    std::u32string characters = engine::ui::DecodeUtf8(typed);
    for (char32_t& c : characters) {
        if (IsBlank(c)) c = U' ';
    }
    const std::string line = engine::ui::EncodeUtf8(characters);
    // The second trim is needed because the cut can end on a space: "Al Bo" cut to 3 leaves "Al ".
    return std::string(engine::Trimmed(engine::FirstCharacters(engine::Trimmed(line), maxLength)));
}

}  // namespace Kestrane::sail
