#include "server/LookAlike.h"

#include <gmock/gmock.h>

namespace {

TEST(LookAlike, NamesThatAReaderWouldTakeForEachOtherShareAKey) {
    const std::string alice = server::LookAlikeKey("ALICE");
    // Cyrillic, Greek and full-width capitals.
    for (const char* name : {"Alice", "alice", "\u0410LICE", "\u0391LICE", "\uFF21\uFF2C\uFF29\uFF23\uFF25"}) {
        EXPECT_EQ(server::LookAlikeKey(name), alice) << name;
    }
    EXPECT_EQ(server::LookAlikeKey("A%2Fb \u26F5"), server::LookAlikeKey("a%2FB \u26F5"));
    for (const char* name : {"ALICIA", "BOB", "ALICE2", "", "A%2FB"})
        EXPECT_NE(server::LookAlikeKey(name), alice) << name;
}

}  // namespace
