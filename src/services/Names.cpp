#include "services/Names.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Text.h"
#include "services/NameCharacters.h"

namespace services {
namespace {

/// Every `stride`th character from `first` to `last` is the lower case of the one `distance` before it.
struct LowerCaseRun {
    char32_t first, last, stride, distance;
};

constexpr LowerCaseRun lowerCaseRuns[] = {
    {U'a', U'z', 1, 32}, {U'à', U'ö', 1, 32}, {U'ø', U'þ', 1, 32}, {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},  {U'ŋ', U'ŷ', 2, 1},  {U'ź', U'ž', 2, 1},  {U'α', U'ρ', 1, 32},
    {U'σ', U'ω', 1, 32}, {U'а', U'я', 1, 32}, {U'ѐ', U'џ', 1, 80},
};

char32_t UpperCase(char32_t c) {
    for (const LowerCaseRun& run : lowerCaseRuns) {
        if (c >= run.first && c <= run.last && (c - run.first) % run.stride == 0) return c - run.distance;
    }
    return c;
}

}  // namespace

std::string TidyName(std::string_view typed, int maxLength) {
    std::string valid;
    utf8::replace_invalid(typed.begin(), typed.end(), std::back_inserter(valid));
    std::string line;
    std::u32string marksOnLetter;
    for (auto at = valid.begin(); at != valid.end();) {
        char32_t c = utf8::next(at, valid.end());
        switch (KindOf(c)) {
            case CharacterKind::Hidden: continue;
            case CharacterKind::Mark:
                if (std::ssize(marksOnLetter) >= mostMarksPerLetter || marksOnLetter.find(c) != std::u32string::npos)
                    continue;
                marksOnLetter += c;
                break;
            case CharacterKind::Blank: c = U' '; [[fallthrough]];
            case CharacterKind::Shown: marksOnLetter.clear(); break;
        }
        utf8::append(c, std::back_inserter(line));
    }
    const auto count = static_cast<std::size_t>(std::max(maxLength, 0));
    return std::string(engine::Trimmed(engine::FirstCharacters(engine::Trimmed(line), count)));
}

std::string UpperCaseName(std::string_view name) {
    std::string valid;
    utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(valid));
    std::string upper;
    for (auto at = valid.begin(); at != valid.end();) {
        utf8::append(UpperCase(utf8::next(at, valid.end())), std::back_inserter(upper));
    }
    return upper;
}

Path NameEntry(std::string_view name) {
    return {"UserNames", UpperCaseName(name)};
}

}  // namespace services
