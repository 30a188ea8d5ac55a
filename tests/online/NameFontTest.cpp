#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "services/NameCharacters.h"

namespace {

using engine::ui::FontWeight;

// The name checks and the look-alike key know which characters the game's font draws from a table written beside
// them; a new font shows here what to write again.
TEST(NameFont, TheNameTablesKnowWhatTheGamesFontDraws) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (services::KindOf(c) == services::CharacterKind::Undefined) continue;  // private use draws the icons
        bool drawn = true;
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold})
            drawn = drawn && engine::ui::font::HasGlyph(c, weight);
        ASSERT_EQ(services::FontDraws(c), drawn) << std::hex << static_cast<unsigned>(c);
        // What the font draws as nothing is a blank, or hidden, to the name checks.
        if (drawn && c != U' ' && engine::ui::font::DrawsNothing(c, FontWeight::Regular)) {
            const services::CharacterKind kind = services::KindOf(c);
            EXPECT_TRUE(kind == services::CharacterKind::Blank || kind == services::CharacterKind::Hidden)
                << std::hex << static_cast<unsigned>(c);
        }
    }
}

}  // namespace
