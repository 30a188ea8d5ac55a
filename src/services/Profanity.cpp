#include "services/Profanity.h"

#include <utf8.h>

#include <algorithm>
#include <optional>

#include "engine/core/Text.h"

namespace services {
namespace {

struct WordList {
    std::string_view source;
    /// Bad only when they stand alone.
    std::string_view words;
    /// In no innocent word, so bad wherever they appear.
    std::string_view stems;
};

constexpr WordList wordLists[] = {
    {"swearing",
     "arse ass bastard bastards bollocks dumbass jackass piss pissed pissing shit shite shits shitting shitty twat "
     "twats "
     "wank wanker wankers wanking",
     "arsehole asshole bitch bullshit dickhead fuck shithead shithole"},
    {"sexual", "cock cocks cunt cunts porn porno pussy slut sluts tits whore whores", "blowjob cocksucker dildo"},
    {"slurs", "nigga niggas nigger niggers paki pakis tranny", "faggot wetback"},
};

/// Harmless phrases that hold one of the words, or spell one across a space.
constexpr std::string_view innocentPhrases[] = {"cock pit", "sea cock",  "stop cock", "weather cock",
                                                "cock up",  "pussy cat", "who re",    "faggoting"};

struct LookAlike {
    char32_t sign;
    std::string_view letters;
};
constexpr LookAlike lookAlikes[] = {{'0', "o"}, {'1', "il"}, {'3', "e"},    {'4', "a"}, {'5', "s"},
                                    {'7', "t"}, {'8', "b"},  {'9', "g"},    {'@', "a"}, {'$', "s"},
                                    {'!', "i"}, {'+', "t"},  {'*', "aeiou"}};

using Text = std::u32string_view;

struct Span {
    std::size_t begin;
    std::size_t end;
};

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

/// For lower-cased text. The second range holds the accented letters and the other alphabets.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x2000);
}

bool IsApostrophe(char32_t c) {
    return c == '\'' || c == U'\u2019';
}

std::string_view LettersLike(char32_t sign) {
    for (const LookAlike& alike : lookAlikes) {
        if (alike.sign == sign) return alike.letters;
    }
    return {};
}

bool Spells(char32_t c, char letter) {
    return c == static_cast<char32_t>(letter) || LettersLike(c).find(letter) != std::string_view::npos;
}

bool IsSign(char32_t c) {
    return IsDigit(c) || !LettersLike(c).empty();
}

bool IsGap(char32_t c) {
    return !IsLetter(c) && !IsDigit(c) && !IsApostrophe(c);
}

/// Digits and signs next to a word do not lengthen it ("word99!"), unless more letters lie beyond them ("ass1st").
bool StandsAlone(Text text, Span span) {
    std::size_t before = span.begin;
    while (before > 0 && (IsSign(text[before - 1]) || IsApostrophe(text[before - 1]))) --before;
    std::size_t after = span.end;
    while (after < text.size() && IsSign(text[after])) ++after;
    return (before == 0 || !IsLetter(text[before - 1])) && (after == text.size() || !IsLetter(text[after]));
}

/// Where `word` ends if it is spelt from `at`, allowing gaps between its letters and drawn-out letters.
std::optional<std::size_t> Spell(Text text, std::size_t at, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char letter = word[i];
        while (i > 0 && at < text.size() && !Spells(text[at], letter) && IsGap(text[at])) ++at;
        if (at == text.size() || !Spells(text[at], letter)) return std::nullopt;

        // A doubled letter may make another word ("Shiite"); no word has three alike.
        const std::size_t run = std::min(text.find_first_not_of(text[at], at), text.size()) - at;
        const bool lastOfItsKind = i + 1 == word.size() || word[i + 1] != letter;
        const std::size_t alreadyRead = i > 0 && text[at - 1] == text[at] ? 1 : 0;
        at += lastOfItsKind && run + alreadyRead >= 3 ? run : 1;
    }
    return at;
}

/// Sailors type times and sail numbers: "455", "45s", "a 55 footer", "a 5 s penalty".
bool IsArithmetic(Text spelling, std::string_view word) {
    const auto has = [&](auto test) { return std::any_of(spelling.begin(), spelling.end(), test); };
    if (!has(IsLetter) || (IsDigit(spelling[0]) && IsDigit(spelling[1]))) return true;
    return word.size() <= 3 && has(IsDigit) && has(IsGap);
}

bool IsInInnocentPhrase(Text text, Span span) {
    return std::any_of(std::begin(innocentPhrases), std::end(innocentPhrases), [&](std::string_view phrase) {
        const auto same = [](char32_t c, char p) { return p == ' ' ? IsGap(c) : c == static_cast<char32_t>(p); };
        const Text near = text.substr(span.end > phrase.size() ? span.end - phrase.size() : 0);
        const auto found = std::search(near.begin(), near.end(), phrase.begin(), phrase.end(), same);
        return found != near.end() && found <= text.begin() + span.begin;
    });
}

void FindWords(Text text, std::string_view list, bool alsoInsideWords, std::vector<Span>& hits) {
    for (const std::string_view word : engine::Split(list, ' ')) {
        for (std::size_t begin = 0; begin < text.size(); ++begin) {
            const std::optional<std::size_t> end = Spell(text, begin, word);
            if (!end) continue;
            const Span span{begin, *end};
            const Text spelling = text.substr(begin, *end - begin);
            // Across a gap, the end of one word and the start of the next could spell anything.
            const bool unbroken =
                std::all_of(spelling.begin(), spelling.end(), [](char32_t c) { return IsLetter(c) || IsSign(c); });
            if (!(alsoInsideWords && unbroken) && !StandsAlone(text, span)) continue;
            if (!IsArithmetic(spelling, word) && !IsInInnocentPhrase(text, span)) hits.push_back(span);
        }
    }
}

std::u32string Characters(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::vector<Span> FindBadWords(std::string_view text, const Profanity::Sources& sources) {
    const std::u32string lowered = Characters(engine::ToLower(text));
    std::vector<Span> hits;
    for (const WordList& list : wordLists) {
        if (!sources.empty() && std::find(sources.begin(), sources.end(), list.source) == sources.end()) continue;
        FindWords(lowered, list.words, false, hits);
        FindWords(lowered, list.stems, true, hits);
    }
    return hits;
}

}  // namespace

bool Profanity::Contains(std::string_view text, const Sources& sources) {
    return !FindBadWords(text, sources).empty();
}

std::string Profanity::Mask(std::string_view text, std::string_view mask, const Sources& sources) {
    std::u32string characters = Characters(text);
    const std::u32string cover = Characters(mask.empty() ? "*" : mask);
    for (const Span hit : FindBadWords(text, sources)) {
        for (std::size_t i = hit.begin; i < hit.end; ++i) characters[i] = cover[(i - hit.begin) % cover.size()];
    }
    return utf8::utf32to8(characters);
}

}  // namespace services
