/*
 * Fills a SQLite store in a temporary folder with three name entries, each written under an
 * author, and checks through a table of cases that a name is given only to the install that
 * entered it.
 */
#include <gtest/gtest.h>

#include "server/Registry.h"
#include "services/documents/Sqlite.h"
#include "support/basics/TempFolder.h"

namespace {

using namespace services;

TEST(Registry, GivesANameOnlyToTheInstallThatEnteredIt) {
    const support::TempFolder folder;
    SqlStore store(SqliteFile(folder.Path() / "documents.sqlite"));
    const auto enter = [&](std::string_view id, const std::string& author) {
        ASSERT_TRUE(
            store.Write({WriteMode::Create, {"UserNames", id}, {{"usr_Display", "x"}}, {.author = author}}).Ok());
    };
    enter("ANN", "annsInstall");
    enter("A/B ÆØÅ ΣΩ ЖЯ", "annsInstall");
    enter("SEEDED", "");

    struct Case {
        const char* name;
        const char* install;
        bool given;
    };
    // Letter case does not matter, beyond ASCII too, but a trailing space does. An entry without
    // an author goes to nobody, not even to an install with an empty id.
    const Case cases[] = {
        {"Ann", "annsInstall", true},  {"aNN", "annsInstall", true},   {"a/b æøå σω жя", "annsInstall", true},
        {"Ann", "bobsInstall", false}, {"Bob", "annsInstall", false},  {"Seeded", "", false},
        {"", "annsInstall", false},    {"Ann ", "annsInstall", false},
    };
    for (const Case& c : cases) EXPECT_EQ(server::GivesNameTo(store, c.name, c.install), c.given) << c.name;
}

}  // namespace
