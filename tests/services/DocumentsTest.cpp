/*
 * Checks how documents and usage events are delivered, stored and seeded. Where a test is about
 * what reaches the disk, the engine runs in an inner scope or a child process, and the file is
 * read after that has ended. The seeding tests need no engine and work directly on a SqlStore in
 * memory.
 */
#include "services/documents/Documents.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "services/Analytics.h"
#include "services/Install.h"
#include "services/UsageLog.h"
#include "services/documents/DocumentJson.h"
#include "services/documents/Seed.h"
#include "services/documents/Sqlite.h"
#include "support/basics/EngineTest.h"
#include "support/basics/TempFolder.h"

namespace {

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;

const Path boat{"Boats", "1"};

struct Asker : engine::Component {};

using GameDocuments = support::EngineTest;

TEST_F(GameDocuments, CompletionsComeInOrderAfterAPhysicsStepAndOnlyToLivingOwners) {
    auto& asker = engine::GameObject::Create("asker").AddComponent<Asker>();
    auto& doomed = engine::GameObject::Create("doomed").AddComponent<Asker>();
    std::vector<std::string> heard;
    // Nothing has been stored yet, so this update fails, and its reason is the first entry
    // expected below.
    Documents::Update(&asker, boat, {}, [&](const Status& status) { heard.push_back(status.reason); });
    // The write itself must still happen although its owner is destroyed: the Get behind it
    // expects to read "Tern", while "dropped" must not be heard.
    Documents::Set(&doomed, boat, {{"name", "Tern"}}, [&](const Status&) { heard.emplace_back("dropped"); });
    Documents::Get(&asker, boat, [&](const Snapshot& snapshot) { heard.push_back(snapshot.fields.Text("name")); });
    doomed.Object().Destroy();

    while (engine::Time::StepCount() == 0) Frame(4ms);
    // The loop ends with the frame that takes the first physics step. Even then nothing has been
    // delivered; the next frame brings both answers, in the order they were asked for.
    EXPECT_THAT(heard, testing::IsEmpty());
    Frame(4ms);
    EXPECT_THAT(heard, ElementsAre("no such document", "Tern"));
}

TEST(LocalDocuments, WritesInFlightAtQuitAreFinished) {
    const support::TempFolder folder;
    {
        engine::Engine engine;
        Install(engine, {.dataDir = folder.Path()});
        Documents::Set(nullptr, boat, {});
        // No frame runs after these writes, so it is left to the engine's destructor, at the end
        // of the scope, to see them through. The last one leaves n at 20.
        for (int i = 1; i <= 20; ++i) Documents::Update(nullptr, boat, {{"n", i}});
    }
    EXPECT_EQ(SqlStore(SqliteFile(folder.Path() / "documents.sqlite")).Get(boat).fields.Int("n"), 20);
}

TEST(LocalDocuments, AnAcknowledgedWriteSurvivesAKill) {
    const support::TempFolder folder;
    const auto writeAndDie = [&] {
        engine::Engine engine;
        Install(engine, {.dataDir = folder.Path()});
        // The process dies inside the acknowledgement, so whatever the file holds afterwards was
        // written before the callback ran.
        Documents::Set(nullptr, boat, {{"n", 1}}, [](const Status&) { kill(getpid(), SIGKILL); });
        // Has no end of its own: the kill in the callback is what stops the child.
        for (;; std::this_thread::sleep_for(1ms)) engine.Frame();
    };
    // The death test runs this in a child process, so the kill spares the test program, which then
    // opens the file the child left.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(SqlStore(SqliteFile(folder.Path() / "documents.sqlite")).Get(boat).exists);
}

TEST(StartingDocuments, AreAddedWhenMissingAndABadOneIsNamed) {
    const support::TempFolder folder;
    const auto put = [&](const char* name, const char* text) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        engine::WriteFileDurably(folder.Path() / name, text);
    };
    put("Boats/1.json", R"({"name": "Seeded"})");
    // Folders and files alternate as collection and document, and just the final ".json" is cut
    // off, so the id keeps its dot: "v1.5".
    put("Boats/1/Sails/v1.5.json", R"({"made": {"$time": 5}})");
    put("Boats/2.json", "{");
    SqlStore store(SqliteFile(":memory:"));
    // Stored ahead of the seeding, to show that a document already present wins over the file
    // Boats/1.json.
    store.Write({WriteMode::Set, boat, {{"name", "Edited"}}});

    EXPECT_THAT(Seed(store, folder.Path()).reason, testing::HasSubstr("2.json"));
    EXPECT_EQ(store.Get(boat).fields.Text("name"), "Edited");
    EXPECT_EQ(store.Get({"Boats", "1", "Sails", "v1.5"}).fields, (Table{{"made", Timestamp{5}}}));
}

TEST(StartingDocuments, ThoseThatShipAreAllWellFormed) {
    SqlStore store(SqliteFile(":memory:"));
    EXPECT_EQ(Seed(store, engine::AssetPath("data")).reason, "");
    EXPECT_TRUE(store.Get({"NewsVer", "NewsVerCurr"}).exists);
}

TEST(UsageLog, KeepsTheNewestWholeLinesWithinItsSize) {
    const support::TempFolder folder;
    const auto file = folder.Path() / "usage.jsonl";
    constexpr std::size_t maxBytes = 2000;
    {
        engine::Engine engine;
        engine.Install<UsageLog>(file, maxBytes);
        // The line break inside the note must be escaped in the file, or the split into lines
        // below would cut an event in two.
        for (int i = 0; i < 50; ++i) Analytics::Event("playerProgress", {{"note", "two\nlines"}, {"n", i}});
        Analytics::HostedLogin();
    }
    const std::string text = engine::ReadFile(file).value();
    EXPECT_LE(text.size(), maxBytes);
    std::vector<Table> events;
    for (const std::string_view line : engine::Split(engine::Trimmed(text), '\n')) {
        ASSERT_TRUE(json::Decode(line, events.emplace_back()).Ok()) << line;
    }
    // Guards against a log that keeps to its size by throwing nearly everything away.
    ASSERT_GT(events.size(), 5U);
    EXPECT_EQ(events.back().Text("event"), "login");
    // The event before the login is the last of the fifty, numbered from 0, so the newest ones
    // were kept.
    EXPECT_EQ(events[events.size() - 2].Get<Table>("values").Int("n"), 49);
}

}  // namespace
