/*
 * Brings typed names to one form, checks names against that form, and makes the upper-case key of
 * the registry. `TidyName` walks the code points once, remembering the marks on the current
 * letter. `CheckName` accepts only what `TidyName` leaves unchanged, so a change to the tidying
 * also changes which names pass.
 */
#include "services/Names.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/Text.h"
#include "services/NameCharacters.h"

namespace services {
namespace {

/// Every `stride`th character from `first` to `last` is the lower case of the one `distance` before it.
struct LowerCaseRun {
    char32_t first, last, stride, distance;
};

// The breaks between runs matter: "÷" lies between "ö" and "ø", and a run across it would turn it
// into "×".
constexpr LowerCaseRun lowerCaseRuns[] = {
    {U'a', U'z', 1, 32}, {U'à', U'ö', 1, 32}, {U'ø', U'þ', 1, 32}, {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},  {U'ŋ', U'ŷ', 2, 1},  {U'ź', U'ž', 2, 1},  {U'α', U'ρ', 1, 32},
    {U'σ', U'ω', 1, 32}, {U'а', U'я', 1, 32}, {U'ѐ', U'џ', 1, 80},
};

char32_t UpperCase(char32_t c) {
    for (const LowerCaseRun& run : lowerCaseRuns) {
        // With a stride of 2, small and capital letters alternate: "ā" is at offset 0 and becomes
        // "Ā", while "Ă" at offset 1 is a capital already and stays.
        if (c >= run.first && c <= run.last && (c - run.first) % run.stride == 0) return c - run.distance;
    }
    return c;
}

}  // namespace

std::string TidyName(std::string_view typed, int maxLength) {
    std::string valid;
    utf8::replace_invalid(typed.begin(), typed.end(), std::back_inserter(valid));
    std::string line;
    // The marks on the letter before, also those that it holds itself; none after a blank, where a mark has no letter.
    std::optional<std::u32string> marksOnLetter;
    for (auto at = valid.begin(); at != valid.end();) {
        char32_t c = utf8::next(at, valid.end());
        switch (KindOf(c)) {
            // Skips the append but keeps the letter's marks, so a hidden character between two
            // equal accents does not let the second through.
            case CharacterKind::Hidden: continue;
            case CharacterKind::Mark: {
                std::u32string_view marks = MarksWithin(c);
                if (marks.empty()) marks = {&c, 1};
                // A mark is dropped whole if any part of it is one too many or a repeat, also
                // within itself. "É" starts with one mark: another acute is dropped, a dot below
                // and a circumflex make three, and any further mark is dropped.
                if (!marksOnLetter || std::ssize(*marksOnLetter) + std::ssize(marks) > mostMarksPerLetter ||
                    std::any_of(marks.begin(), marks.end(), [&](char32_t mark) {
                        return marksOnLetter->find(mark) != std::u32string::npos ||
                               marks.find(mark) != marks.rfind(mark);
                    })) {
                    continue;
                }
                *marksOnLetter += marks;
                break;
            }
            case CharacterKind::Blank:
                c = U' ';
                marksOnLetter.reset();
                break;
            case CharacterKind::Shown:
            case CharacterKind::Undefined:
                // `KindOf` calls the plain space shown, so it has to end the letter here as other
                // blanks do above.
                if (c == U' ') {
                    marksOnLetter.reset();
                } else {
                    marksOnLetter = std::u32string(MarksWithin(c));
                }
                break;
        }
        utf8::append(c, std::back_inserter(line));
    }
    // A negative length counts as 0; converted as it is, it would become a huge limit.
    const auto count = static_cast<std::size_t>(std::max(maxLength, 0));
    // Trimmed first so that leading blanks do not use up the length, and again because the cut may
    // end on a blank: with a length of 3, " ab cd" becomes "ab cd", "ab " and then "ab".
    return std::string(engine::Trimmed(engine::FirstCharacters(engine::Trimmed(line), count)));
}

NameFault CheckName(std::string_view name) {
    if (name.empty()) return NameFault::Empty;
    // Also turns away broken UTF-8, which tidying would replace. The loop below relies on that, as
    // `utf8::next` throws on it.
    if (TidyName(name, maxNameLength) != name) return NameFault::Untidy;
    for (auto at = name.begin(); at != name.end();) {
        // Tidying leaves these characters in, so that they are found here and get a reason of
        // their own.
        if (KindOf(utf8::next(at, name.end())) == CharacterKind::Undefined) return NameFault::Undefined;
    }
    return NameFault::None;
}

std::string ReasonFor(NameFault fault) {
    switch (fault) {
        case NameFault::None: break;
        case NameFault::Empty: return "a name needs a letter";
        case NameFault::Untidy:
            return fmt::format(
                "a name holds at most {} characters on one line, with nothing hidden and no stacked marks",
                maxNameLength);
        case NameFault::Undefined: return "a name cannot hold icons or unassigned characters";
    }
    return {};
}

std::string UpperCaseName(std::string_view name) {
    std::string valid;
    utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(valid));
    std::string upper;
    for (auto at = valid.begin(); at != valid.end();) {
        // Each character gives exactly one, so the count stays the same; one in no run, such as
        // "ß", stays as it is.
        utf8::append(UpperCase(utf8::next(at, valid.end())), std::back_inserter(upper));
    }
    return upper;
}

Path NameEntry(std::string_view name) {
    return {"UserNames", UpperCaseName(name)};
}

}  // namespace services
