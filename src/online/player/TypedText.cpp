#include "online/player/TypedText.h"

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"

namespace Kestrane::sail {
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
    return std::string(engine::Trimmed(engine::FirstCharacters(engine::Trimmed(line), maxLength)));
}

std::string UpperCaseName(std::string_view name) {
    std::u32string characters = engine::ui::DecodeUtf8(name);
    for (char32_t& c : characters) c = UpperCase(c);
    return engine::ui::EncodeUtf8(characters);
}

}  // namespace Kestrane::sail
