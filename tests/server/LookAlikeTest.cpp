/*
 * Checks the rules for player names by calling the functions directly, with no server running.
 * LookAlikeKey turns a name into a key, and names whose keys are equal count as one name. TidyName
 * and CheckName stand for the game's side and CheckNewName for the registry's, and a sweep over
 * all code points holds the two sides to each other. The last test compares the character tables
 * behind these rules with the Unicode library, so a change to a table has to agree with both the
 * sweep and the library.
 */
#include "server/LookAlike.h"

#include <gmock/gmock.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utf8.h>

#include "server/Registry.h"
#include "services/NameCharacters.h"
#include "services/Names.h"

namespace {

// The library throws for a surrogate, which has no UTF-8 form, so callers must leave those out.
std::string Utf8(char32_t c) {
    std::string text;
    utf8::append(c, std::back_inserter(text));
    return text;
}

// Failures name the code point by number, as many of the characters tested here cannot be seen.
std::string Hex(char32_t c) {
    return fmt::format("U+{:04X}", static_cast<unsigned>(c));
}

TEST(LookAlike, NamesThatAReaderWouldTakeForEachOtherShareAKey) {
    const std::string alice = server::LookAlikeKey("ALICE");
    // Cyrillic and Greek capitals; "AIice" with a capital I, and "Allce", which "AlIce" looks like.
    for (const char* name : {"Alice", "alice", "\u0410LICE", "\u0391LICE", "AIICE", "ALLCE", "A1ICE"}) {
        EXPECT_EQ(server::LookAlikeKey(name), alice) << name;
    }
    // Keys compare the small letters too: "arnie" and "amie" differ by r and n standing together
    // where the other has m.
    EXPECT_EQ(server::LookAlikeKey("ARNIE"), server::LookAlikeKey("AMIE")) << "as small letters they look alike";
    EXPECT_EQ(server::LookAlikeKey("A%2Fb \u26F5"), server::LookAlikeKey("a%2FB \u26F5"));
    // The number of letters still counts: ALCE has one too few and ALIICE one too many.
    for (const char* name : {"ALICIA", "BOB", "ALICE2", "", "A%2FB", "ALCE", "ALIICE"})
        EXPECT_NE(server::LookAlikeKey(name), alice) << name;
}

// The game's font draws each character that it lacks as one box, so "ALICE" and any one of them show alike.
TEST(LookAlike, CharactersThatTheFontDrawsAsOneBoxAreOneCharacter) {
    const std::string boxed = server::LookAlikeKey("ALICE\u26F5");
    for (const char* name : {"ALICE\u4E2D", "ALICE\u0F66", "alice\U0001F600", "ALICE\u2603"})
        EXPECT_EQ(server::LookAlikeKey(name), boxed) << name;
    // Two characters that the font lacks show as two boxes, whichever they are.
    EXPECT_EQ(server::LookAlikeKey("\u5F20\u4F1F"), server::LookAlikeKey("\u674E\u5A1C"));
    // The number of boxes and their place remain part of the key, and letters that the font does
    // draw are not boxes.
    for (const char* name : {"ALICE", "ALICE\u00C9", "ALICE\u26F5\u26F5", "\u26F5ALICE", "ALICE\u00D8"})
        EXPECT_NE(server::LookAlikeKey(name), boxed) << name;
    EXPECT_NE(server::LookAlikeKey("ALICE\u00C9"), server::LookAlikeKey("ALICE\u00CA")) << "the font draws both";
    // Full-width capitals, which the font lacks, show as five boxes and not as "ALICE".
    const std::string fullWidth = server::LookAlikeKey("\uFF21\uFF2C\uFF29\uFF23\uFF25");
    // Turning full-width letters into plain ones would be wrong here, as the key follows what is
    // seen on the screen.
    EXPECT_NE(fullWidth, server::LookAlikeKey("ALICE"));
    EXPECT_EQ(fullWidth, server::LookAlikeKey("\u5F20\u4F1F\u674E\u5A1C\u738B"));
}

/// What a game does with a typed name before it looks it up: the entry it would ask for, or why it refuses.
struct GamesCheck {
    explicit GamesCheck(std::string_view typed)
        : tidy(services::TidyName(typed, services::maxNameLength)), fault(services::CheckName(tidy)) {}

    // Must stay declared before fault: members are initialised in the order of declaration, and
    // CheckName reads this one.
    std::string tidy;
    services::NameFault fault;
};

// The game and the server check a name with one function. Whatever is typed, the game asks only for an entry that
// the server takes, and the server takes only entries that a game could ask for: for every code point, alone, after
// letters with and without marks, and stacked.
TEST(LookAlike, TheGameAndTheServerAgreeOnEveryCharacter) {
    int taken = 0, refused = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters and cannot be written in UTF-8. The other 1,112,064 code
        // points are each tried in seven surroundings.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string character = Utf8(c);
        // The surroundings put a mark where the rules could differ: on a letter with no mark, with
        // one built in, with one added, with two built in, four times over, and after a blank.
        for (const std::string& typed :
             {character, "A" + character + "b", "\u00C9" + character, "E\u0301" + character, "\u1EC6" + character,
              "a" + character + character + character + character, "a " + character}) {
            const GamesCheck game(typed);
            // First direction: what passes the game's check must be taken by the registry in
            // capitals, or a player would be refused a name that the game had accepted.
            if (game.fault == services::NameFault::None) {
                const std::string entry = services::UpperCaseName(game.tidy);
                const services::Status taking = server::CheckNewName(entry);
                ASSERT_TRUE(taking.Ok()) << Hex(c) << " in \"" << typed << "\": " << taking.reason;
                ++taken;
            }
            // An entry written by a client of its own making.
            for (const std::string& crafted : {typed, services::UpperCaseName(typed)}) {
                // Second direction: whatever the registry takes, even untidied, must come out
                // unchanged when a game tidies it and puts it in capitals. Otherwise an entry
                // could exist that no game can ask for.
                if (!server::CheckNewName(crafted).Ok()) {
                    ++refused;
                    continue;
                }
                const GamesCheck again(crafted);
                ASSERT_EQ(again.fault, services::NameFault::None) << Hex(c);
                ASSERT_EQ(services::UpperCaseName(again.tidy), crafted) << Hex(c);
            }
        }
    }
    // Both counts must have moved, or the sweep would also pass if every name were refused or
    // every name taken.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

TEST(LookAlike, TheRegistryTakesNamesThatShowAsWhatTheyHold) {
    for (const char* name : {"ALICE", "A/B \u26F5", "ZO\u00CB", "\u0F66\u0F92\u0FB2\u0F7C", "E\u0301\u0323", "\u00C5SE",
                             "\u1EC6", "\u5F20\u4F1F", "\u0410\u041D\u042F"}) {
        EXPECT_TRUE(server::CheckNewName(name).Ok()) << name;
    }
    struct Refusal {
        const char* name;
        const char* why;
    };
    // The second member is a part of the expected reason, which tells names of a wrong form from
    // those with private-use or unassigned characters. "B\xC3" ends in the middle of a UTF-8
    // sequence, and U+1EC6 with two more marks has four, as it holds two itself.
    const Refusal refusals[] = {
        {"ALICE\u200B", "at most 24"},
        {"\u202EECILA", "at most 24"},
        {"A\nB", "at most 24"},
        {"A\u00A0B", "at most 24"},
        {"\u3164", "at most 24"},
        {"A\uFE0F", "at most 24"},
        {"E\u0301\u0302\u0303\u0304", "at most 24"},
        {"E\u0301\u0301", "at most 24"},
        {"\u00C9\u0301", "at most 24"},
        {"\u1EC6\u0323", "at most 24"},
        {"\u1EC6\u0301\u0300", "at most 24"},
        {"\u0301", "at most 24"},
        {"\u0301\u0302\u0303", "at most 24"},
        {"ALICE \u0301", "at most 24"},
        {"\u2800", "at most 24"},
        {"ALICE\u2800", "at most 24"},
        {"A\u2800B", "at most 24"},
        {"ALICE\uE000", "icons"},
        {"\uF8FF", "icons"},
        {"ALICE\U000F0000", "icons"},
        {"ALICE\U0010FFFD", "icons"},
        {"ALICE\u0378", "unassigned"},
        {"ALICE\U00040000", "unassigned"},
        {"ALICE\uFFFF", "unassigned"},
        {"B\xC3", "at most 24"},
        {"", "at most 24"},
    };
    for (const auto& [name, why] : refusals) {
        const services::Status status = server::CheckNewName(name);
        EXPECT_EQ(status.outcome, services::Outcome::Denied) << name;
        EXPECT_THAT(status.reason, testing::HasSubstr(why)) << name;
    }
}

TEST(LookAlike, TidyingMakesAnyTypedNameOneThatTheRegistryTakes) {
    // Hidden characters vanish without a gap, while a line break becomes a blank. Marks beyond the
    // third, and those the letter already has, are dropped. With 23 letters, two blanks and an x,
    // the blanks shrink to one, the cut at 24 removes the x, and the blank left at the end goes
    // too. A private-use character stays, for the check to refuse.
    const std::pair<std::string, std::string> typedAndTidy[] = {
        {"  Alice  ", "Alice"},
        {"Al\u200Bice\u200B", "Alice"},
        {"\u202EAlice\u2069", "Alice"},
        {"Ali\nce", "Ali ce"},
        {"Sea\u00A0Breeze", "Sea Breeze"},
        {"Sea\u2800Breeze\u2800", "Sea Breeze"},
        {"Z\u0300\u0301\u0302\u0303\u0304 top", "Z\u0300\u0301\u0302 top"},
        {"Z\u0301\u0301\u0302", "Z\u0301\u0302"},
        {"\u00C9\u0301", "\u00C9"},
        {"\u1EC6\u0323\u0301", "\u1EC6\u0301"},
        {"\u1EC6\u0301\u0300", "\u1EC6\u0301"},
        {"\u0301\u0302Ann", "Ann"},
        {"Ann \u0301", "Ann"},
        {"\u26F5\uFE0F", "\u26F5"},
        {std::string(30, 'w') + "x", std::string(24, 'w')},
        {std::string(23, 'w') + "  x", std::string(23, 'w')},
        {"\u200B \u3164", ""},
        {"Ann\uE000", "Ann\uE000"},
    };
    for (const auto& [typed, tidy] : typedAndTidy) EXPECT_EQ(services::TidyName(typed, 24), tidy) << typed;
}

// The tables were written from the Unicode library, which the server links; a newer library shows what to write again.
TEST(LookAlike, TheCharacterTablesAreThoseOfTheUnicodeLibrary) {
    using services::CharacterKind;
    // Has to start as U_ZERO_ERROR, because ICU functions do nothing when handed an error that is
    // already set.
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(error);
    ASSERT_TRUE(U_SUCCESS(error));
    // Ignorable marks such as variation selectors are left out, as they belong to the hidden
    // characters. Marks that take up space of their own count as shown.
    const auto isMark = [](UChar32 c) {
        const auto type = u_charType(c);
        return (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) &&
               !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    };
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        const auto type = u_charType(c);
        const CharacterKind kind = services::KindOf(static_cast<char32_t>(c));
        // The order of these branches decides between kinds: an unassigned code point that Unicode
        // marks as ignorable is expected as Hidden, since that is asked before Undefined.
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
            (type == U_SPACE_SEPARATOR && c != U' ')) {
            ASSERT_EQ(kind, CharacterKind::Blank) << Hex(c);
        } else if (type == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
            ASSERT_EQ(kind, CharacterKind::Hidden) << Hex(c);
        } else if (type == U_UNASSIGNED || type == U_PRIVATE_USE_CHAR || type == U_SURROGATE) {
            ASSERT_EQ(kind, CharacterKind::Undefined) << Hex(c);
        } else if (c != 0x2800) {
            ASSERT_EQ(kind, isMark(c) ? CharacterKind::Mark : CharacterKind::Shown) << Hex(c);
        }
        std::u32string marks;
        icu::UnicodeString pieces;
        // Gives false for a character that does not decompose, and then no marks are expected.
        // U+1EC6 gives E, U+0323 and U+0302, so its two marks are expected in that order.
        if (nfd->getDecomposition(c, pieces)) {
            // Steps by whole code points, as a character beyond U+FFFF takes two units in an ICU
            // string.
            for (int32_t at = 0; at < pieces.length(); at = pieces.moveIndex32(at, 1)) {
                if (isMark(pieces.char32At(at))) marks += static_cast<char32_t>(pieces.char32At(at));
            }
        }
        ASSERT_TRUE(services::MarksWithin(static_cast<char32_t>(c)) == marks) << Hex(c);
    }
    // The one exception to the library, which classes this character as a symbol, so the loop
    // passes over its kind and it is checked here.
    EXPECT_EQ(services::KindOf(0x2800), CharacterKind::Blank) << "the braille blank shows as a blank";
}

}  // namespace
