/*
 * Sorts characters into kinds and finds their marks by binary search, which is right only while
 * the tables are in order and their ranges do not overlap.
 */
#include "services/NameCharacters.h"

#include <algorithm>

#include "services/NameCharacterTables.h"

namespace services {
namespace {

bool In(std::span<const tables::CodeRange> ranges, char32_t c) {
    // Finds the first range that starts after `c`, so only the one before it can hold `c`. With
    // ranges 10 to 20 and 30 to 40, 25 is checked against 20 and is outside.
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t code, const tables::CodeRange& range) { return code < range.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}

}  // namespace

CharacterKind KindOf(char32_t c) {
    if (c == U' ') return CharacterKind::Shown;
    if (In(tables::blanks, c)) return CharacterKind::Blank;
    if (In(tables::hidden, c)) return CharacterKind::Hidden;
    if (c > 0x10FFFF || In(tables::undefined, c)) return CharacterKind::Undefined;
    return In(tables::marks, c) ? CharacterKind::Mark : CharacterKind::Shown;
}

std::u32string_view MarksWithin(char32_t c) {
    const auto found =
        std::lower_bound(tables::decompositions.begin(), tables::decompositions.end(), c,
                         [](const tables::Decomposition& entry, char32_t code) { return entry.code < code; });
    if (found == tables::decompositions.end() || found->code != c) return {};
    // Views all the slots, then cuts at the first zero; with every slot in use there is none, and
    // all are kept.
    const std::u32string_view marks(found->marks, std::size(found->marks));
    return marks.substr(0, marks.find(U'\0'));
}

bool FontDraws(char32_t c) {
    return In(tables::drawn, c);
}

}  // namespace services
