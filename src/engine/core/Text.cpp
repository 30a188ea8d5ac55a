/*
 * Converts between numbers and text and does small string work without depending on the locale.
 * Functions that return views point into the caller's text, which must outlive them. ToUpper and
 * ToLower work on ASCII bytes, while UpperCaseName decodes UTF-8 one character at a time and maps
 * it through a fixed table.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

/// Every `stride`th character from `first` to `last` is the lower case of the one `distance` before it.
struct LowerCaseRun {
    char32_t first, last, stride, distance;
};

// Accented Latin is split to leave out the division sign between ö and ø, and Greek to leave out
// the final sigma, which has no capital 32 before it.
constexpr LowerCaseRun lowerCaseRuns[] = {
    {U'a', U'z', 1, 32}, {U'à', U'ö', 1, 32}, {U'ø', U'þ', 1, 32}, {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},  {U'ŋ', U'ŷ', 2, 1},  {U'ź', U'ž', 2, 1},  {U'α', U'ρ', 1, 32},
    {U'σ', U'ω', 1, 32}, {U'а', U'я', 1, 32}, {U'ѐ', U'џ', 1, 80},
};

char32_t UpperCase(char32_t c) {
    for (const LowerCaseRun& run : lowerCaseRuns) {
        // With stride 2, capitals and small letters alternate: ā at U+0101 becomes U+0100, while
        // the capital at U+0102 is one off the stride and stays.
        if (c >= run.first && c <= run.last && (c - run.first) % run.stride == 0) return c - run.distance;
    }
    return c;
}

/// Takes one character off the front; a byte that begins none is U+FFFD.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty, since at least one byte is taken.
    constexpr std::size_t longestSequence = 4;
    const std::string_view front = text.substr(0, longestSequence);
    // Only a fault at the very front counts. The four-byte window may cut a later character in
    // half, which does not matter here.
    if (utf8::find_invalid(front.begin(), front.end()) == front.begin()) {
        text.remove_prefix(1);
        return 0xFFFD;
    }
    auto next = front.begin();
    const char32_t code = utf8::unchecked::next(next);
    text.remove_prefix(static_cast<std::size_t>(next - front.begin()));
    return code;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts no leading plus. The plus of "+-5" is kept, so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses empty and out-of-range input, trailing text as in "12px", and the "inf" and "nan"
    // that from_chars accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

// Adding zero turns "-0" into "0".
std::string NumberText(float value) {
    return fmt::format("{}", value + 0.0f);
}

std::string NumberText(double value) {
    return fmt::format("{}", value + 0.0);
}

std::string NumberText(int value) {
    return std::to_string(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // For " ab " first is 1 and the last is 2, giving length 2. Once a first is found, a last
    // exists too.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

// An invalid byte becomes U+FFFD, so the result is valid UTF-8 whatever comes in.
std::string UpperCaseName(std::string_view name) {
    std::string upper;
    while (!name.empty()) utf8::unchecked::append(UpperCase(TakeCharacter(name)), std::back_inserter(upper));
    return upper;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: replacing "a" by "aa" in "aaa" gives six letters.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a,,b," gives "a", "", "b" and
    // "".
    pieces.push_back(text);
    return pieces;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    constexpr std::size_t longestCharacter = 4;
    // UTF-8 continuation bytes have the form 10xxxxxx.
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        // Limits a character to four bytes, so that a stray run of continuation bytes is not taken
        // as one. In "né!", a count of 2 ends after byte 1 and then byte 3.
        const std::size_t limit = std::min(text.size(), end + longestCharacter);
        ++end;
        while (end < limit && continues(text[end])) ++end;
    }
    return text.substr(0, end);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || Contains("0123456789-_.~", {&c, 1})) {
            escaped += c;
        } else {
            // Without the cast, a byte above 127 could format as a negative number. The two bytes
            // of é give %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace engine
