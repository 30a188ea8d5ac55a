/*
 * Checks the word filter from both sides: spellings it must see through, and innocent texts it
 * must let pass. The two lists pull against each other, so a rule loosened for one can break the
 * other. A last test covers what Mask() puts in place of a word and how the sources limit it.
 */
#include "services/Profanity.h"

#include <gtest/gtest.h>

namespace {

using services::Profanity;

TEST(Profanity, SeesThroughCaseSpacingAndLookAlikes) {
    // Besides look-alike digits and signs, the list has letters set apart, letters repeated,
    // digits added at the end, and a symbol beyond ASCII right behind the word.
    for (const char* text :
         {"shit", "oh ShIt!", "s h i t", "s.h.1.t", "sh it", "5h1t", "$hit", "sh*t", "shiiiiit", "shit99", "a55",
          "kiss my @ss", "asssss", "'ass'", "F U C K", "xXfuckerXx", "b1tch3s", "cock", "shit⛵"}) {
        EXPECT_TRUE(Profanity::Contains(text)) << text;
    }
}

TEST(Profanity, PassesInnocentWordsNamesAndNumbers) {
    // Some hold a bad word inside a longer one, some across a gap, as "push it" does, and in some
    // plain numbers would spell one if digits were read as letters. The last entry isn't valid
    // UTF-8 and must be coped with too.
    for (const char* text : {"",
                             "Scunthorpe",
                             "cockpit",
                             "CockPit",
                             "cock pit",
                             "close the sea-cock",
                             "Hancock",
                             "cunningham",
                             "bass",
                             "assist",
                             "ass1st",
                             "assess",
                             "class",
                             "compass",
                             "pass it",
                             "push it",
                             "it's hit the mark",
                             "gusts hit",
                             "who're you",
                             "who re-rigged it",
                             "a bit choppy",
                             "as soon as",
                             "Shiite",
                             "snigger",
                             "Pakistan",
                             "swanky",
                             "coarse",
                             "petits",
                             "a 55 footer",
                             "45s to go",
                             "a 5 s penalty",
                             "AUS 455",
                             "passé",
                             "\xFF\xFE"}) {
        EXPECT_FALSE(Profanity::Contains(text)) << text;
    }
    // The names that sign-in makes up.
    for (int name = 1000; name <= 9998; ++name) ASSERT_FALSE(Profanity::Contains(std::to_string(name))) << name;
}

TEST(Profanity, MasksOnlyTheBadWordsOfTheChosenSources) {
    // Seven stars for four letters: the spaces between them are masked as well.
    EXPECT_EQ(Profanity::Mask("Bøye, s h i t, bass"), "Bøye, *******, bass");
    // The first word isn't in the chosen source and stays. The mask text is repeated to the length
    // of the second: "#!" twice for four letters.
    EXPECT_EQ(Profanity::Mask("shit porn", "#!", {"sexual"}), "shit #!#!");
}

}  // namespace
