/*
 * Checks rich-text parsing, the escaping of typed text and line breaking directly, without
 * starting a game. The parser tests compare visible text or the runs with their colour, weight and
 * size. The layout tests go through two helpers: one breaks a layout and turns its glyph ranges
 * back into strings, the other measures a text unbroken. Widths are therefore given as the width
 * of some words, so the expected lines don't depend on the font's actual measurements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

// Breaks the given layout anew, so one layout can be tried at several widths. An empty line has
// begin equal to end and comes back as an empty string.
std::vector<std::string> LinesOf(TextLayout& layout, float width) {
    layout.Break(width);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string text;
        for (std::size_t i = line.begin; i < line.end; ++i) text += layout.Glyphs()[i].character.code;
        lines.push_back(EncodeUtf8(text));
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return TextLayout(text, {}).NaturalWidth();
}

TEST(RichText, KnownTagsVanishAndAllElseShows) {
    // A tag that cannot be read in full stays visible as typed. In "<<b>x" the first "<" opens
    // nothing and shows, while the second starts a real tag. The bytes FF and C3 are no valid
    // UTF-8 here, and give one replacement character apiece.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<#F80E09><SIZE=+4><B>Tip:</b></Size></COLOR> go", "Tip: go"},
        {"a<BR>b", "a\nb"},
        {"<Color=Red>x</Color><color=\"#11223344\">y", "xy"},
        {"</b></color></size>stray", "stray"},
        {"1 < 2 > 0 <i> <#12345> <#GGGGGG> <size=nan> <b", "1 < 2 > 0 <i> <#12345> <#GGGGGG> <size=nan> <b"},
        {"<<b>x", "<x"},
        {"a\xFF\xC3", "a\uFFFD\uFFFD"},
    };
    for (const auto& [rich, shown] : cases) EXPECT_EQ(PlainText(rich), shown) << rich;
}

TEST(RichText, TagsNestAndSizesAreBounded) {
    const auto text =
        ParseRichText("<#FF0000>a<#00FF00><b><size=+4>b</size></b></color>c</color>d<size=900>e<size=1>f", 14);
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    // From a base of 14, +4 gives 18 and the closing tag returns to 14. The absolute sizes are
    // held to limits: 900 becomes 28 and 1 becomes 11.
    EXPECT_THAT((std::array{text[1].size, text[2].size, text[4].size, text[5].size}), ElementsAre(18, 14, 28, 11));
}

TEST(RichText, TypedTextShowsAsTypedHoweverOftenItIsEscaped) {
    for (const std::string typed : {"<b>Ann</b>", "</color><size=99>", "<<br>>", "Zoë <3", "<"}) {
        const std::string escaped = EscapeRichText(typed);
        // Escaping twice must change nothing, or text that passes through two escaping callers
        // would gain visible marks.
        EXPECT_EQ(EscapeRichText(escaped), escaped);
        // What follows a typed "<" must not complete a tag either.
        EXPECT_EQ(PlainText("<#000000>" + escaped + "b></color>"), typed + "b>");
    }
}

TEST(TextLayout, BreaksAtSpacesAndInsideOnlyThoseWordsThatCannotFit) {
    TextLayout sentence("ease the sheet\n\nnow", {});
    EXPECT_THAT(LinesOf(sentence, sentence.NaturalWidth()), ElementsAre("ease the sheet", "", "now"));
    EXPECT_THAT(LinesOf(sentence, WidthOf("ease the")), ElementsAre("ease the", "sheet", "", "now"));

    TextLayout word("a mmmmmmm", {});
    // Seven letters at a width of three split into 3 + 3 + 1, and the word starts on a line of its
    // own after "a".
    EXPECT_THAT(LinesOf(word, WidthOf("mmm")), ElementsAre("a", "mmm", "mmm", "m"));
    // Even at width 0 a line takes one character, so breaking comes to an end: "a" and seven
    // letters make 8 lines.
    EXPECT_THAT(LinesOf(word, 0), testing::SizeIs(8));
}

TEST(TextLayout, AHugeTextIsCutShort) {
    for (const std::string piece : {"word ", "<", "<b", "\xF0", "\n"}) {
        std::string huge;
        while (huge.size() < 1'000'000) huge += piece;
        // None of these pieces vanishes as markup, not even the unfinished "<b", so the count must
        // reach the limit exactly.
        TextLayout layout(huge, {});
        layout.Break(200);
        EXPECT_EQ(layout.Glyphs().size(), maxShownCharacters) << piece;
    }
}

}  // namespace
}  // namespace engine::ui
