/*
 * Parses addresses as a player might type them and compares the resulting URL, where an empty one
 * stands for a refusal.
 */
#include "services/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, PlainHttpIsOnlyForLoopbackOrWhenAskedFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"localhost", "http://localhost:7460"},
        {"127.0.0.9:81", "http://127.0.0.9:81"},
        {"https://localhost:81/", "https://localhost:81"},
        {"club.example", "https://club.example:7460"},
        {"192.168.1.5", "https://192.168.1.5:7460"},
        {"127.0.0.1.example", "https://127.0.0.1.example:7460"},
        {"http://192.168.1.5:81", "http://192.168.1.5:81"},
        {"localhost@club.example", ""},
        {"localhost:80@club.example", ""},
        {"club.example:70000", ""},
        {"ftp://club.example", ""},
        {":81", ""},
    };
    for (const auto& [text, url] : cases) {
        const auto address = services::ServerAddress::Parse(text);
        EXPECT_EQ(address ? address->Url() : "", url) << text;
    }
}

}  // namespace
