#include "server/LookAlike.h"

#include <gmock/gmock.h>
#include <utf8.h>

#include "services/Names.h"

namespace {

TEST(LookAlike, NamesThatAReaderWouldTakeForEachOtherShareAKey) {
    const std::string alice = server::LookAlikeKey("ALICE");
    // Cyrillic, Greek and full-width capitals; "AIice" with a capital I, and "Allce", which "AlIce" looks like.
    for (const char* name :
         {"Alice", "alice", "\u0410LICE", "\u0391LICE", "\uFF21\uFF2C\uFF29\uFF23\uFF25", "AIICE", "ALLCE", "A1ICE"}) {
        EXPECT_EQ(server::LookAlikeKey(name), alice) << name;
    }
    EXPECT_EQ(server::LookAlikeKey("ARNIE"), server::LookAlikeKey("AMIE")) << "as small letters they look alike";
    EXPECT_EQ(server::LookAlikeKey("A%2Fb \u26F5"), server::LookAlikeKey("a%2FB \u26F5"));
    for (const char* name : {"ALICIA", "BOB", "ALICE2", "", "A%2FB", "ALCE", "ALIICE"})
        EXPECT_NE(server::LookAlikeKey(name), alice) << name;
}

// What a game's name check gives is a name that a server takes, whatever was typed: each character alone, and
// repeated as a crafted text would stack it.
TEST(LookAlike, EveryNameThatAGameTidiesShowsPlainly) {
    constexpr char32_t planes[][2] = {{0, 0x2FFFF}, {0xE0000, 0xEFFFF}};
    for (const auto& [first, last] : planes) {
        for (char32_t c = first; c <= last; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            std::string character;
            utf8::append(c, std::back_inserter(character));
            for (const std::string& typed :
                 {"A" + character + "b", "a" + character + character + character + character}) {
                const std::string id = services::UpperCaseName(services::TidyName(typed, services::maxNameLength));
                ASSERT_TRUE(server::ShowsPlainly(id)) << "U+" << std::hex << static_cast<unsigned>(c);
                ASSERT_EQ(services::TidyName(id, services::maxNameLength), id) << "U+" << std::hex << unsigned(c);
            }
        }
    }
}

TEST(LookAlike, ANameShowsPlainlyWithoutHiddenCharactersOrStackedMarks) {
    for (const char* name :
         {"Alice", "A/b \u26F5", "Zo\u00EB", "\u0F66\u0F92\u0FB2\u0F7C", "e\u0301\u0323", "\u00C5se"})
        EXPECT_TRUE(server::ShowsPlainly(name)) << name;
    for (const char* name : {"Alice\u200B", "\u202Eecila", "a\nb", "a\tb", "a\u00A0b", "a\u2028b", "\u3164", "a\uFE0F",
                             "e\u0301\u0302\u0303\u0304", "e\u0301\u0301", "\u00E9\u0301", "b\xC3"}) {
        EXPECT_FALSE(server::ShowsPlainly(name)) << name;
    }
}

TEST(LookAlike, TidyingMakesAnyTypedNameOneThatShowsPlainly) {
    const std::pair<std::string, std::string> typedAndTidy[] = {
        {"  Alice  ", "Alice"},
        {"Al\u200Bice\u200B", "Alice"},
        {"\u202EAlice\u2069", "Alice"},
        {"Ali\nce", "Ali ce"},
        {"Sea\u00A0Breeze", "Sea Breeze"},
        {"Z\u0300\u0301\u0302\u0303\u0304 top", "Z\u0300\u0301\u0302 top"},
        {"Z\u0301\u0301\u0302", "Z\u0301\u0302"},
        {"\u26F5\uFE0F", "\u26F5"},
        {std::string(30, 'w') + "x", std::string(24, 'w')},
        {std::string(23, 'w') + "  x", std::string(23, 'w')},
        {"\u200B \u3164", ""},
    };
    for (const auto& [typed, tidy] : typedAndTidy) EXPECT_EQ(services::TidyName(typed, 24), tidy) << typed;
}

}  // namespace
