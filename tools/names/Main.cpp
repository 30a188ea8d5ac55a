// Writes the character tables of the name checks to standard output, from the Unicode library and the game's fonts.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "services/NameCharacterTables.h"

namespace {

/// The text faces, by weight. The icon font draws only private-use characters, which no name holds.
constexpr const char* textFaces[] = {"fonts/Inter-Regular.otf", "fonts/Inter-SemiBold.otf", "fonts/Inter-Bold.otf"};

/// Shown as a blank by most fonts, though Unicode counts it among the symbols.
constexpr char32_t brailleBlank = 0x2800;

enum class Kind { Shown, Blank, Hidden, Undefined, Mark };

Kind KindOf(UChar32 c) {
    if (c == U' ') return Kind::Shown;
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return Kind::Blank;
        default: break;
    }
    if (c == brailleBlank) return Kind::Blank;
    if (u_charType(c) == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return Kind::Hidden;
    switch (u_charType(c)) {
        case U_UNASSIGNED:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE: return Kind::Undefined;
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK: return Kind::Mark;
        default: return Kind::Shown;
    }
}

struct Range {
    UChar32 first, last;
};

/// The ranges of code points for which `in` holds.
template <class In>
std::vector<Range> RangesOf(In in) {
    std::vector<Range> ranges;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (!in(c)) continue;
        if (!ranges.empty() && ranges.back().last == c - 1) {
            ranges.back().last = c;
        } else {
            ranges.push_back({c, c});
        }
    }
    return ranges;
}

void PrintRanges(const char* comment, const char* name, const std::vector<Range>& ranges) {
    std::printf("\n/// %s\nconst CodeRange %sRanges[] = {\n", comment, name);
    for (const Range& range : ranges)
        std::printf("    {0x%X, 0x%X},\n", static_cast<unsigned>(range.first), static_cast<unsigned>(range.last));
    std::printf("};\nconst std::span<const CodeRange> %s = %sRanges;\n", name, name);
}

}  // namespace

int main() {
    std::vector<FT_Face> faces;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    for (const char* file : textFaces) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, engine::AssetPath(file).c_str(), 0, &face) != 0) {
            std::cerr << "Cannot read " << file << "\n";
            return 1;
        }
        faces.push_back(face);
    }
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(error);
    if (U_FAILURE(error)) return 1;

    std::printf(
        "// Written by tools/names from Unicode %s and the game's text fonts. Do not edit; run the tool again.\n\n"
        "#include \"services/NameCharacterTables.h\"\n\nnamespace services::tables {\n",
        U_UNICODE_VERSION);
    const auto kind = [](Kind wanted) { return [wanted](UChar32 c) { return KindOf(c) == wanted; }; };
    PrintRanges("Controls, blanks other than the plain one, and separators of lines and paragraphs.", "blanks",
                RangesOf(kind(Kind::Blank)));
    PrintRanges("Shown as nothing, or changing how the characters around are shown.", "hidden",
                RangesOf(kind(Kind::Hidden)));
    PrintRanges("Private use, unassigned, and halves of surrogate pairs.", "undefined",
                RangesOf(kind(Kind::Undefined)));
    PrintRanges("Drawn on the letter before: the non-spacing and enclosing marks.", "marks",
                RangesOf(kind(Kind::Mark)));
    PrintRanges("Drawn by every weight of the game's text font; any other character shows as its box.", "drawn",
                RangesOf([&](UChar32 c) {
                    for (FT_Face face : faces) {
                        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) return false;
                    }
                    return true;
                }));

    std::printf(
        "\n/// The marks of each character that holds marks in its canonical decomposition.\n"
        "const Decomposition decompositionList[] = {\n");
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        icu::UnicodeString pieces;
        if (!nfd->getDecomposition(c, pieces)) continue;
        std::string marks;
        int count = 0;
        for (int32_t at = 0; at < pieces.length(); at = pieces.moveIndex32(at, 1)) {
            const UChar32 piece = pieces.char32At(at);
            if (KindOf(piece) != Kind::Mark) continue;
            char hex[16];
            std::snprintf(hex, sizeof hex, count++ ? ", 0x%X" : "0x%X", static_cast<unsigned>(piece));
            marks += hex;
        }
        if (count > services::tables::mostDecomposedMarks) {
            std::cerr << "U+" << std::hex << c << " holds " << std::dec << count << " marks\n";
            return 1;
        }
        if (count > 0) std::printf("    {0x%X, {%s}},\n", static_cast<unsigned>(c), marks.c_str());
    }
    std::printf(
        "};\nconst std::span<const Decomposition> decompositions = decompositionList;\n\n"
        "}  // namespace services::tables\n");
    for (FT_Face face : faces) FT_Done_Face(face);
    FT_Done_FreeType(library);
}
