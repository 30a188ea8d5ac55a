// One contract for every document store: SQLite, PostgreSQL, and a real server reached over HTTP.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <latch>
#include <limits>

#include "engine/core/Files.h"
#include "harness/ServerProcess.h"
#include "server/Postgres.h"
#include "server/support/PostgresCluster.h"
#include "services/documents/HttpStore.h"
#include "services/documents/Sqlite.h"

namespace {

using namespace services;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the same tests against SQLite, PostgreSQL and a real server over HTTP, so a store passes
// only if callers cannot tell it from the others. The fixture starts the back end that the
// parameter picks and opens one store on it. Tests write and read through that store, and call
// Open() for a second connection where they need to see what was really stored or to race two
// writers. Tests about guards, quotas, rankings and look-alike keys skip HTTP, as the server sets
// those itself. Several tests also run SQL on the tables directly to set up states that the store
// would not produce.
enum class BackEnd { Sqlite, Postgres, Http };

// GoogleTest finds this by its name and argument type and uses it to show the parameter in its
// output. The array is indexed by the enumerator's number, so the names must stay in the order of
// the enum.
void PrintTo(BackEnd kind, std::ostream* out) {
    *out << std::array{"Sqlite", "Postgres", "Http"}[static_cast<int>(kind)];
}

// GoogleTest builds a new fixture for each test and each parameter, so tests share no documents.
// At most one of postgres and server is set; when neither is, the back end is SQLite.
class Documents : public testing::TestWithParam<BackEnd> {
protected:
    // The members are already built when this body runs, with both optionals empty. The back end
    // has to be up before the store is opened in the last line, because Open() looks at those
    // optionals to decide what to connect to.
    Documents() {
        if (GetParam() == BackEnd::Postgres) postgres.emplace();
        if (GetParam() == BackEnd::Http) {
            // The server gets the path of this file on its command line, so the file is written
            // first. Its adminKey must equal the key that Open() hands to HttpStore, which is what
            // gives these tests an administrator's rights.
            const auto settings = folder.Path() / "settings.json";
            engine::WriteFileDurably(settings, R"({"adminKey": "key"})");
            server.emplace(folder.Path(), std::vector<std::string>{"--settings", settings});
        }
        store = Open();
    }

    /// Another connection to the same documents, as another process would have.
    std::unique_ptr<DocumentStore> Open() {
        // Every HTTP connection uses the fixture's one identity, so a second connection counts as
        // the same user.
        if (server) return std::make_unique<HttpStore>(server->Address(), identity, "key");
        return std::make_unique<SqlStore>(postgres ? server::PostgresDatabase(postgres->Url()) : SqliteFile(File()));
    }

    // The path is the same on each call, so every SQLite connection of one test opens the same
    // file.
    std::filesystem::path File() const { return folder.Path() / "local.sqlite"; }
    Outcome Write(WriteMode mode, const Path& path, const Table& fields) {
        return store->Write({mode, path, fields}).outcome;
    }

    // Returns the ids in the order the query gave them, which the tests rely on. The expectation
    // does not end the test, so a failed query shows its reason and the caller's own comparison
    // still runs.
    std::vector<std::string> Ids(const Query& query) {
        const QueryResult result = store->Find(query);
        EXPECT_TRUE(result.Ok()) << result.reason;
        std::vector<std::string> ids;
        for (const Document& document : result.documents) ids.push_back(document.id);
        return ids;
    }

    // The order of these members matters: they are destroyed from last to first. The store closes
    // its connection before the server or the cluster goes, and the folder that holds their files
    // goes last.
    support::TempFolder folder;
    Identity identity{Identity::RandomSecret(), Identity::RandomSecret()};
    std::optional<support::PostgresCluster> postgres;
    std::optional<harness::ServerProcess> server;
    std::unique_ptr<DocumentStore> store;
};

INSTANTIATE_TEST_SUITE_P(Everywhere, Documents, testing::Values(BackEnd::Sqlite, BackEnd::Postgres, BackEnd::Http));

// Checks the guard's kept fields with both Set and Update. A plain kept field never changes once
// stored, a Rising one takes only a higher number, and a Growing one takes only text that extends
// what is there.
TEST_P(Documents, AGuardKeepsItsFieldsAndTheStoreKnowsEachDocumentsAuthor) {
    if (GetParam() == BackEnd::Http) GTEST_SKIP() << "guards are the server's, and authors never leave it";
    const Path record{"Players", "1"};
    const WriteGuard guard{"ann", false, {{"status"}, {"marks", Keep::Rising}, {"words", Keep::Growing}}};
    const auto write = [&](WriteMode mode, const Table& fields) {
        return store->Write({mode, record, fields, guard}).outcome;
    };
    ASSERT_EQ(write(WriteMode::Create, {{"status", "barred"}, {"marks", "1"}, {"words", "darn"}}), Outcome::Ok);
    // The cases build on each other and must run in this order. Set keeps the guarded fields
    // though it was not given them. Then marks 0 is below 1 and "heck" drops "darn", so neither is
    // taken, while 2.5 and "darn heck" are. Last, text for marks and a number for words are
    // ignored, and the unguarded n goes because Set replaces.
    const struct {
        WriteMode mode;
        Table written, stored;
    } cases[] = {
        {WriteMode::Set, {{"n", 1}}, {{"status", "barred"}, {"marks", "1"}, {"words", "darn"}, {"n", 1}}},
        {WriteMode::Update,
         {{"status", "good"}, {"marks", 0}, {"words", "heck"}},
         {{"status", "barred"}, {"marks", "1"}, {"words", "darn"}, {"n", 1}}},
        {WriteMode::Update,
         {{"marks", 2.5f}, {"words", "darn heck"}},
         {{"status", "barred"}, {"marks", 2.5f}, {"words", "darn heck"}, {"n", 1}}},
        {WriteMode::Set,
         {{"marks", "x"}, {"words", 7}},
         {{"status", "barred"}, {"marks", 2.5f}, {"words", "darn heck"}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(write(test.mode, test.written), Outcome::Ok);
        EXPECT_EQ(store->Get(record).fields, test.stored);
    }
    EXPECT_EQ(store->Get(record).author, "ann");
    // Bob's guard keeps no fields, so his write goes through in full, yet it must not make him the
    // author. Reading through a new connection shows that the author is stored and not just
    // remembered by this store.
    EXPECT_EQ(store->Write({WriteMode::Set, record, {}, {"bob"}}).outcome, Outcome::Ok);
    EXPECT_EQ(Open()->Get(record).author, "ann") << "a document's author is who made it";
}

TEST_P(Documents, SetReplacesUpdateMergesAndCreateNeverOverwrites) {
    ASSERT_TRUE(store->CheckReady().Ok());
    const Path boat{"Boats", "1"};
    // An Update needs a document to merge into. Without one it reports NotFound, and the read that
    // follows makes sure that it did not create the document on the way.
    EXPECT_EQ(Write(WriteMode::Update, boat, {{"a", 1}}), Outcome::NotFound);
    EXPECT_TRUE(store->Get(boat).Missing());

    EXPECT_EQ(Write(WriteMode::Create, boat, {{"a", 1}, {"b", 2}}), Outcome::Ok);
    EXPECT_EQ(Write(WriteMode::Create, boat, {{"a", 9}}), Outcome::AlreadyExists);
    EXPECT_EQ(Write(WriteMode::Update, boat, {{"b", "two"}, {"c", 3}}), Outcome::Ok);
    EXPECT_EQ(Open()->Get(boat).fields, (Table{{"a", 1}, {"b", "two"}, {"c", 3}}));

    // This document lies beneath the boat. Replacing the boat with no fields must leave an
    // existing, empty document, which differs from a missing one, and must not touch what lies
    // under it.
    EXPECT_EQ(Write(WriteMode::Set, boat.Child("Sails").Child("1"), {{"jib", true}}), Outcome::Ok);
    EXPECT_EQ(Write(WriteMode::Set, boat, {}), Outcome::Ok);
    const Snapshot emptied = store->Get(boat);
    EXPECT_TRUE(emptied.exists);
    EXPECT_TRUE(emptied.fields.empty());
    EXPECT_TRUE(store->Get({"Boats", "1", "Sails", "1"}).exists);
}

// Each value has to come back equal to what was written, and neither ids nor field names may be
// read as SQL, as parts of a path or as parts of a URL. That is why both hold quotes, and the ids
// also "..", slashes and percent signs.
TEST_P(Documents, ValuesKeepTheirTypesAndIdsAreOnlyEverText) {
    const Table fields{{"whole", 5},
                       {"float", 5.0f},
                       {"secs", 61.2f},
                       {"tiny", 1e-30f},
                       {"long", std::numeric_limits<std::int64_t>::min()},
                       {"text", std::string("5\0'\"\\\n⛵", 9)},
                       {"flag", false},
                       {"null", Value()},
                       {"when", Timestamp{1'800'000'000'123}},
                       {"where", engine::Vec3(1, 2, 3)},
                       {"turn", engine::Quat(4, 1, 2, 3)},
                       {"table", Table{{"x'); DROP TABLE numbers; --", 1}}}};
    // Create would report AlreadyExists for "CASE" if ids were compared without regard to case, as
    // "case" is stored just before it.
    for (const char* id : {"a/b/c", "'; DROP TABLE documents; --", "..", "Bøye ?#%20", "case", "CASE"}) {
        EXPECT_EQ(Write(WriteMode::Create, {"Odd", id}, fields), Outcome::Ok) << id;
        EXPECT_EQ(store->Get({"Odd", id}).fields, fields) << id;
    }
    // All six have the same number, so the ids decide the order, and they sort by bytes: the
    // quote, the dot, capitals, then small letters. A sort by a language's rules would put "case"
    // beside "CASE". The slashes of "a/b/c" come back as %2F, which keeps an id a single part of a
    // path.
    EXPECT_THAT(Ids({{"Odd"}, "whole"}),
                ElementsAre("'; DROP TABLE documents; --", "..", "Bøye ?#%20", "CASE", "a%2Fb%2Fc", "case"));
}

// Covers the index behind Find: which documents it holds, how they are sorted and bounded, and
// that it follows later writes.
TEST_P(Documents, QueriesFilterOrderAndLimitByANumberField) {
    const Path trial{"Results", "All", "7"};
    // The numbers mix whole and fractional values and must sort together. The text "1" is no
    // number, so that document should never be found by secs, and neither should the one without
    // the field or the one in the neighbouring collection.
    for (const auto& [id, secs] :
         Table{{"a", 95.37f}, {"b", 100}, {"c", 9.5f}, {"d", 95.38f}, {"e", -1}, {"text", "1"}}) {
        Write(WriteMode::Set, trial.Child(id), {{"secs", secs}});
    }
    Write(WriteMode::Set, trial.Child("none"), {{"other", 1}});
    Write(WriteMode::Set, {"Results", "All", "8", "elsewhere"}, {{"secs", 1}});

    EXPECT_THAT(Ids({trial, "secs"}), ElementsAre("e", "c", "a", "d", "b"));
    EXPECT_THAT(Ids({trial, "secs", false, std::nullopt, 2}), ElementsAre("e", "c"));
    // The bound includes the value itself: descending from 95.37 begins with "a", which holds
    // exactly 95.37. This breaks if the stored number and the bound are rounded differently on
    // their way to the database.
    EXPECT_THAT(Ids({trial, "secs", true, 95.37f, 1}), ElementsAre("a"));
    EXPECT_THAT(Ids({trial, "secs", true, 95.3701f, 2}), ElementsAre("a", "c"));
    EXPECT_THAT(Ids({trial, "secs", true, -2.0f, 1}), IsEmpty());
    EXPECT_EQ(store->Find({trial, "secs"}).documents.at(1).fields, (Table{{"secs", 9.5f}}));

    // Three kinds of change reach the index: "b" moves from 100 to 0, "c" keeps 9.5 because an
    // Update of another field leaves secs alone, and "e" drops out because Set removed its number.
    Write(WriteMode::Update, trial.Child("b"), {{"secs", 0}});
    Write(WriteMode::Update, trial.Child("c"), {{"other", 2}});
    Write(WriteMode::Set, trial.Child("e"), {});
    EXPECT_THAT(Ids({trial, "secs"}), ElementsAre("b", "c", "a", "d")) << "the index follows every change";
}

// Follows a ranking that shows one document for each player, the one with the lowest t, through
// writes that change, remove or take over a player's best. Later it empties the ranking tables to
// check how they are filled again.
TEST_P(Documents, AQueryOfOneEachTakesEachPlayersFirstAndFollowsEveryChange) {
    if (GetParam() == BackEnd::Http) GTEST_SKIP() << "authors are the server's; its rankings are tried with its rights";
    const Path times{"Trials", "All", "1"};
    // Each author ranks under its own name, save "dan", whose players "dan 1" and "dan 2" rank apart.
    const auto playerOf = [](const std::string& author, const Path& document) {
        return author == "dan" ? "dan " + document.Id().substr(1, 1) : author;
    };
    const auto write = [&](const char* author, const char* id, const Table& fields) {
        const WriteGuard guard{.author = author, .rankedBy = "t", .rankedAs = playerOf(author, times.Child(id))};
        ASSERT_EQ(store->Write({WriteMode::Set, times.Child(id), fields, guard}).outcome, Outcome::Ok);
    };
    const auto ranking = [&](std::optional<float> atMost = std::nullopt, int limit = 10) {
        return Ids({.collection = times, .orderBy = "t", .atMost = atMost, .limit = limit, .oneEach = true});
    };
    // Ann's lowest is a2 with 3 and Cat's is c1 with 9. Bob has 4 twice, and the lower id, b1,
    // wins the tie.
    for (const auto& [author, id, t] : {std::tuple{"ann", "a1", 5},
                                        {"ann", "a2", 3},
                                        {"ann", "a3", 7},
                                        {"bob", "b1", 4},
                                        {"bob", "b2", 4},
                                        {"cat", "c1", 9}}) {
        write(author, id, {{"t", t}});
    }
    EXPECT_THAT(ranking(), ElementsAre("a2", "b1", "c1"));
    // The guard ranks by t alone, so a query of one each by another field has nothing to draw on
    // and comes back empty, not with an error.
    write("cat", "c2", {{"u", 1}});
    EXPECT_THAT(Ids({.collection = times, .orderBy = "u", .oneEach = true}), IsEmpty()) << "u ranks nothing";
    EXPECT_THAT(ranking(std::nullopt, 2), ElementsAre("a2", "b1"));
    EXPECT_THAT(ranking(3.5f), ElementsAre("a2"));
    EXPECT_THAT(Ids({times, "t"}), ElementsAre("a2", "b1", "b2", "a1", "a3", "c1")) << "other queries take them all";

    // Ann now has 5, 7 and 8, so a1 must take over from a2. The store has to look for her next
    // best here, as comparing the new number with the old best is not enough.
    write("ann", "a2", {{"t", 8}});
    EXPECT_THAT(ranking(), ElementsAre("b1", "a1", "c1")) << "a best that rises gives way to the next";
    write("ann", "a1", {{"other", 1}});
    // A number replaced by text counts as gone. Bob falls back to b2 with 4, and Ann, whose a1
    // lost its t, to a3 with 7.
    write("bob", "b1", {{"t", "4"}});
    EXPECT_THAT(ranking(), ElementsAre("b2", "a3", "c1")) << "and so does one that goes";
    // The administrator writes under their own name, and the document stays its author's.
    write("admin", "b2", {{"t", 10}});
    EXPECT_THAT(Open()->Find({.collection = times, .orderBy = "t", .oneEach = true}).documents.size(), 3U);
    EXPECT_THAT(ranking(), ElementsAre("a3", "c1", "b2"));
    // One document each is offered in rising order only; asking for the reverse is refused as
    // Invalid and not answered with a wrong order.
    EXPECT_EQ(store->Find({.collection = times, .orderBy = "t", .descending = true, .oneEach = true}).outcome,
              Outcome::Invalid);

    // One author's players rank apart, and a stored document keeps whom it ranks under.
    for (const auto& [id, t] : {std::pair{"d1a", 6}, {"d1b", 8}, {"d2a", 7}}) write("dan", id, {{"t", t}});
    EXPECT_THAT(ranking(), ElementsAre("d1a", "a3", "d2a", "c1", "b2"));
    // This guard names "admin" as the player, but d1a already ranks under "dan 1" and must stay
    // there. At 11 it is then behind d1b with 8, so it leaves the ranking. Had it moved to
    // "admin", it would show up at the end.
    const WriteGuard administrator{.author = "admin", .rankedBy = "t", .rankedAs = "admin"};
    ASSERT_TRUE(store->Write({WriteMode::Update, times.Child("d1a"), {{"t", 11}}, administrator}).Ok());
    EXPECT_THAT(ranking(), ElementsAre("a3", "d2a", "d1b", "c1", "b2"));

    // A database from before players were ranked has its rankings made when it is opened, and only once.
    const auto opener = postgres ? server::PostgresDatabase(postgres->Url()) : SqliteFile(File());
    const auto db = opener();
    // The documents and their numbers stay, and just the rankings and the record of finished
    // upgrades are emptied. The empty ranking that follows shows that such a query reads the
    // ranking tables and does not work the bests out from the documents.
    for (const char* statement : {"DELETE FROM ranked", "DELETE FROM ranked_bests", "DELETE FROM upgrades"}) {
        db->Run(statement);
    }
    EXPECT_THAT(ranking(), IsEmpty());
    SqlStore reopened(opener);
    // The store asks this for the key under which a stored document ranks. The key goes into the
    // last argument, and the returned status leaves room for a failure.
    const auto keyOf = [&](const std::string& author, const Path& document, std::string& key) {
        key = playerOf(author, document);
        return Status{};
    };
    // Collections further down are not ranked by their writes, nor by the filling.
    write("eve", "e1", {{"t", 1}});
    ASSERT_TRUE(store->Write({WriteMode::Set, times.Child("e1").Child("more").Child("m1"), {{"t", 1}}}).Ok());
    db->Run("DELETE FROM ranked");
    db->Run("DELETE FROM ranked_bests");
    ASSERT_TRUE(reopened.OpenBests("Trials/All/", "t", keyOf).Ok());
    EXPECT_THAT(ranking(), ElementsAre("e1", "a3", "d2a", "d1b", "c1", "b2"));
    // Emptying the bests without touching upgrades makes a second filling visible: if OpenBests
    // did its work again, the ranking would come back.
    db->Run("DELETE FROM ranked_bests");
    ASSERT_TRUE(reopened.OpenBests("Trials/All/", "t", keyOf).Ok());
    EXPECT_THAT(ranking(), IsEmpty()) << "a filling that is done is not done again";
}

// Lets rankings go stale behind the store's back and checks the two repairs: a query corrects the
// bests it meets that no longer hold, and MendBests brings in documents that were never ranked.
TEST_P(Documents, RankingsMendWhatAServerOfThePreviousVersionWrote) {
    if (server) GTEST_SKIP() << "it takes the database itself";
    const Path times{"Times"};
    const auto write = [&](DocumentStore& to, WriteMode mode, const char* id, const Table& fields, WriteGuard guard) {
        ASSERT_EQ(to.Write({mode, times.Child(id), fields, std::move(guard)}).outcome, Outcome::Ok) << id;
    };
    const auto ranking = [&] { return Ids({.collection = times, .orderBy = "t", .oneEach = true}); };
    for (const auto& [author, id, t] : {std::tuple{"ann", "a1", 5},
                                        {"ann", "a2", 7},
                                        {"bob", "b1", 4},
                                        {"cat", "c1", 9},
                                        {"dan", "d1", 6},
                                        {"fay", "f1", 8}}) {
        write(*store, WriteMode::Set, id, {{"t", t}}, {.author = author, .rankedBy = "t"});
    }
    ASSERT_THAT(ranking(), ElementsAre("b1", "a1", "d1", "f1", "c1"));

    // A server of the previous version writes the documents and their numbers, and knows nothing of rankings.
    const std::unique_ptr<DocumentStore> previous = Open();
    // Each write makes the rankings wrong in its own way: an author they do not know, a better
    // result they do not know, a best that got worse, one that is no longer a number, and one that
    // got better.
    write(*previous, WriteMode::Set, "e1", {{"t", 3}}, {.author = "eve"});
    write(*previous, WriteMode::Set, "b2", {{"t", 2}}, {.author = "bob"});
    write(*previous, WriteMode::Update, "a1", {{"t", 8}}, {.author = "admin"});
    write(*previous, WriteMode::Update, "c1", {{"t", "none"}}, {.author = "admin"});
    write(*previous, WriteMode::Update, "f1", {{"t", 1}}, {.author = "admin"});
    // And a club's administrator deletes one by hand.
    const auto opener = postgres ? server::PostgresDatabase(postgres->Url()) : SqliteFile(File());
    const auto db = opener();
    // Deleting from documents and numbers leaves d1 behind in the rankings, where the next query
    // has to notice that it is gone.
    db->Run("DELETE FROM documents WHERE id = 'd1'");
    db->Run("DELETE FROM numbers WHERE id = 'd1'");

    // The query moves f1 to the front with 1, replaces a1, now 8, by a2 with 7, and drops c1 and
    // d1. It cannot know of e1 and b2, which have no entry in the rankings, so b1 still stands for
    // Bob. The repeated query must find the mended state unchanged.
    EXPECT_THAT(ranking(), ElementsAre("f1", "b1", "a2")) << "a ranking mends the bests that have gone or changed";
    EXPECT_THAT(ranking(), ElementsAre("f1", "b1", "a2"));
    SqlStore restarted(opener);
    const auto keyOf = [](const std::string& author, const Path&, std::string& key) {
        key = author;
        return Status{};
    };
    ASSERT_TRUE(restarted.MendBests("Times", "t", keyOf).Ok());
    EXPECT_THAT(ranking(), ElementsAre("f1", "b2", "e1", "a2")) << "a start ranks the documents written meanwhile";
    EXPECT_THAT(Ids({times, "t"}), ElementsAre("f1", "b2", "e1", "b1", "a2", "a1"));
    const auto count = [&](const char* table) { return db->Run(table).size(); };
    // Six documents still have a number t, and they belong to four authors. Higher counts would
    // mean that entries for c1 or d1 were left behind.
    EXPECT_EQ(count("SELECT * FROM ranked"), 6U) << "one for each number";
    EXPECT_EQ(count("SELECT * FROM ranked_bests"), 4U);

    // Old rankings of other authors stay as they are when nothing has changed.
    ASSERT_TRUE(restarted.MendBests("Times", "t", keyOf).Ok());
    EXPECT_THAT(ranking(), ElementsAre("f1", "b2", "e1", "a2"));
}

// Two stores write to different documents of one author at the same moment. Each write may have to
// choose her best anew, and if it does so from a state without the other's write, the ranking ends
// up on the wrong document.
TEST_P(Documents, AnAdministratorsReplacementOnOneServerAndThePlayersOwnWriteOnAnotherLeaveThePlayersBest) {
    if (server) GTEST_SKIP() << "the two stores stand for two servers on one database";
    const std::unique_ptr<DocumentStore> other = Open();
    const WriteGuard player{.author = "ann", .ownOnly = true, .rankedBy = "t"};
    const WriteGuard administrator{.author = "admin", .rankedBy = "t"};
    struct Race {
        std::vector<std::pair<const char*, int>> stored;
        const char* replaced;
        int replacedBy;
        const char* own;
        int ownTime;
    };
    // Ann's results, the one the administrator replaces, and the one she writes meanwhile.
    const Race races[] = {
        {{{"r", 10}, {"s", 15}}, "r", 50, "s", 60},
        {{{"r", 10}, {"s", 15}}, "r", 50, "n", 30},
        {{{"r", 10}, {"s", 15}}, "r", 50, "n", 12},
        {{{"r", 10}, {"s", 15}}, "s", 5, "r", 60},
        {{{"r", 10}}, "r", 50, "n", 30},
        {{{"r", 10}, {"s", 15}}, "s", 60, "r", 70},
    };
    constexpr int rounds = 40;
    // For each race, the rounds in which a write failed, and those that left Ann ranked by another than her fastest.
    std::array<int, std::size(races)> failed{};
    // Misses are counted over all rounds instead of ending the test at the first, so a failure
    // shows which races go wrong and how often.
    std::array<int, std::size(races)> wrong{};
    std::string reason;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t index = 0; index < std::size(races); ++index) {
            const Race& race = races[index];
            // Each race gets a collection of its own, such as "Times3.1", so no ranking is left
            // over from an earlier round.
            const Path times{fmt::format("Times{}.{}", round, index)};
            for (const auto& [id, t] : race.stored) {
                ASSERT_TRUE(store->Write({WriteMode::Set, times.Child(id), {{"t", t}}, player}).Ok());
            }
            // Each thread waits here until the other has arrived, so that the two writes start as
            // close together as possible. Without it the first might be done before the second
            // begins.
            std::latch start(2);
            auto replacement = std::async(std::launch::async, [&] {
                start.arrive_and_wait();
                return store->Write(
                    {WriteMode::Update, times.Child(race.replaced), {{"t", race.replacedBy}}, administrator});
            });
            start.arrive_and_wait();
            const Status own = other->Write({WriteMode::Set, times.Child(race.own), {{"t", race.ownTime}}, player});
            // Waiting for the other thread comes before the queries below, as they use the same
            // store as its write and need both results in place.
            const Status replaced = replacement.get();
            for (const Status& status : {own, replaced}) {
                if (!status.Ok()) reason = status.reason;
            }
            failed[index] += own.Ok() && replaced.Ok() ? 0 : 1;
            const std::vector<std::string> all = Ids({times, "t"});
            // The plain query gives Ann's fastest document, and the ranking must hold just that
            // one. A second entry, for instance one under the administrator's name, counts as
            // wrong too.
            wrong[index] +=
                Ids({.collection = times, .orderBy = "t", .oneEach = true}) == std::vector{all.front()} ? 0 : 1;
        }
    }
    EXPECT_THAT(failed, Each(0)) << reason;
    EXPECT_THAT(wrong, Each(0)) << "of " << rounds << " rounds each";
}

// Every refusal has to be Invalid with a reason, on each back end alike, and must come before
// anything is stored.
TEST_P(Documents, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
    const Path boat{"Boats", "1"};
    const Table stored{{"log", std::string(maxDocumentBytes / 2, 'x')}};
    Write(WriteMode::Set, boat, stored);
    Table deep;
    // Wrapping an empty table maxTableDepth times gives maxTableDepth + 1 tables, counting the
    // outermost, which is just over the limit.
    for (int i = 0; i < maxTableDepth; ++i) deep = Table{{"in", deep}};

    // The last case is valid taken alone, since its text is half the limit. Only merged with the
    // stored half does the document grow too large, so an Update must check the merged size and
    // not just what it was sent.
    const WriteRequest cases[] = {
        {WriteMode::Set, {"Boats", ""}, {}},
        {WriteMode::Set, {"Boats"}, {}},
        {WriteMode::Set, {"Boats", std::string("1\0x", 3)}, {}},
        {WriteMode::Set, {"Boats", std::string(2000, 'x')}, {}},
        {WriteMode::Set, boat, {{"n", std::numeric_limits<float>::infinity()}}},
        {WriteMode::Set, boat, {{"t", "\xC3"}}},
        {WriteMode::Set, boat, {{"t", Table{{"$time", 1}}}}},
        {WriteMode::Set, boat, deep},
        {WriteMode::Set, boat, {{"t", std::string(2 * maxDocumentBytes, 'x')}}},
        {WriteMode::Update, boat, {{"more", stored.At("log")}}},
    };
    for (const WriteRequest& request : cases) {
        const Status status = store->Write(request);
        EXPECT_EQ(status.outcome, Outcome::Invalid) << "case " << &request - cases;
        EXPECT_FALSE(status.reason.empty());
    }
    // Reads check their paths as well: an empty id is Invalid, not Missing, and a query needs a
    // collection where this one names a document.
    EXPECT_EQ(store->Get({"Boats", ""}).outcome, Outcome::Invalid);
    EXPECT_EQ(store->Find({boat, "n"}).outcome, Outcome::Invalid);
    EXPECT_EQ(store->Get(boat).fields, stored);
}

// Two limits are tried on each author: 1,048,576 bytes in all, and 13 new documents an hour. The
// sizes are chosen to land just inside or outside them.
TEST_P(Documents, AQuotaBoundsAnAuthorsNewDocumentsAnHourAndBytesInAll) {
    if (server) GTEST_SKIP() << "the server sets the quotas, and its administrator has none";
    StorageQuota quota{.mostBytes = 1 << 20, .newPerHour = 13, .now = 1'000'000};
    // The quota is captured by reference, so moving its clock further down affects later writes.
    // With counted false the write carries no quota.
    const auto write = [&](const std::string& author, const std::string& id, std::size_t bytes, bool counted = true) {
        const WriteGuard guard{.author = author, .quota = counted ? std::optional(quota) : std::nullopt};
        return store->Write({WriteMode::Set, {"Logs", id}, {{"t", std::string(bytes, 'x')}}, guard});
    };
    // What an author stored before accounts were kept counts as well.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(write("cy", "cy" + std::to_string(i), 104'000, false).Ok());
    ASSERT_TRUE(dynamic_cast<SqlStore&>(*store).OpenAccounts().Ok());

    for (int i = 0; i < 10; ++i) ASSERT_TRUE(write("ann", "ann" + std::to_string(i), 104'000).Ok()) << i;
    // Ann's ten documents hold 1,040,000 bytes of text, which leaves at most 8,576. So 100,000
    // more are denied, and so is growing ann9 by 9,000. A refused write must not use up one of her
    // new documents, or the counts further down would not come out.
    Status refused = write("ann", "ann10", 100'000);
    EXPECT_EQ(refused.outcome, Outcome::Denied);
    EXPECT_THAT(refused.reason, testing::HasSubstr("at most 1 MB"));
    EXPECT_EQ(write("ann", "ann9", 113'000).outcome, Outcome::Denied) << "growing an old one counts too";
    EXPECT_TRUE(write("ann", "ann0", 10).Ok());
    EXPECT_TRUE(write("ann", "ann10", 90'000).Ok()) << "what was freed can be used again";
    EXPECT_TRUE(write("bob", "bob", 100'000).Ok());

    // Two new documents are left of this hour.
    EXPECT_TRUE(write("ann", "ann11", 10).Ok());
    EXPECT_TRUE(write("ann", "ann12", 10).Ok());
    refused = write("ann", "ann13", 10);
    EXPECT_EQ(refused.outcome, Outcome::Denied);
    EXPECT_THAT(refused.reason, testing::HasSubstr("at most 13 new documents an hour"));
    EXPECT_TRUE(write("ann", "ann12", 20).Ok()) << "a replacement is no new document";
    // Thirteen an hour is one in about 277 seconds, so 300 seconds give back one new document and
    // not two. The allowance returns bit by bit, not all at once when an hour is over.
    quota.now += 300;
    EXPECT_TRUE(write("ann", "ann13", 10).Ok());
    EXPECT_EQ(write("ann", "ann14", 10).outcome, Outcome::Denied);
    EXPECT_TRUE(store->Get({"Logs", "ann14"}).Missing());
    EXPECT_EQ(store->Get({"Logs", "ann9"}).fields.Text("t").size(), 104'000U);

    EXPECT_EQ(write("cy", "cy10", 100'000).outcome, Outcome::Denied);
    EXPECT_TRUE(write("cy", "cy10", 1'000).Ok());
}

// The limit here is on growth shared by all writers of one group. Ten texts of 100,000 bytes from
// three authors leave at most 48,576 for the hour, so Dan is denied although he has stored nothing
// yet.
TEST_P(Documents, AGroupsDocumentsGrowByABoundedAmountAnHourWhateverItsAuthors) {
    if (server) GTEST_SKIP() << "the server sets the quotas, and its administrator has none";
    StorageQuota quota{
        .mostBytes = 1 << 20, .newPerHour = 100, .now = 1'000'000, .group = "here", .groupGrowthPerHour = 1 << 20};
    const auto write = [&](const std::string& author, const std::string& id, std::size_t bytes) {
        return store->Write(
            {WriteMode::Set, {"Logs", id}, {{"t", std::string(bytes, 'x')}}, {.author = author, .quota = quota}});
    };
    // Each author is far inside its own quota.
    const char* authors[] = {"ann", "bob", "cy"};
    for (int i = 0; i < 10; ++i) {
        // Comparing the reason with an empty text, and not just the outcome, makes a failure print
        // why the write was refused.
        ASSERT_EQ(write(authors[i % 3], fmt::format("{}", i), 100'000).reason, "") << i;
    }
    Status refused = write("dan", "dan", 100'000);
    EXPECT_EQ(refused.outcome, Outcome::Denied);
    EXPECT_THAT(refused.reason, testing::HasSubstr("one address grow by at most 1 MB an hour"));
    EXPECT_TRUE(store->Get({"Logs", "dan"}).Missing());
    EXPECT_TRUE(write("dan", "dan", 40'000).Ok()) << "what is left of the hour";
    EXPECT_TRUE(write("ann", "0", 10).Ok()) << "shrinking";
    // After Dan's 40,000 at most 8,576 are left, so growing by 10,000 is denied. If the bytes that
    // document "0" gave up had returned to the group, this would have gone through.
    EXPECT_EQ(write("bob", "1", 110'000).outcome, Outcome::Denied) << "what was freed does not come back";
    EXPECT_TRUE(write("bob", "1", 100'000).Ok()) << "a replacement of the same size adds nothing";

    quota.group = "there";
    EXPECT_TRUE(write("eve", "eve", 100'000).Ok()) << "another address";
    quota.group = "here";
    // Half an hour returns 524,288 bytes. With the little that was left, that is room for five
    // documents of 100,000 but not for a sixth.
    quota.now += 1800;
    int made = 0;
    while (made < 10 && write("dan", fmt::format("dan{}", made), 100'000).Ok()) ++made;
    EXPECT_EQ(made, 5) << "half an hour gives back half of it";
    EXPECT_EQ(store->Get({"Logs", "0"}).fields.Text("t").size(), 10U);
}

TEST_P(Documents, ADocumentHoldsABoundedCountOfNumbersWhateverItsWriter) {
    Table most{{"name", "many"}, {"nested", Table{{"n", 1}}}};
    // Whole and fractional numbers take turns because both count toward the limit. The text and
    // the number inside the nested table do not, so this document is exactly full.
    for (int i = 0; i < maxDocumentNumbers; ++i) most[fmt::format("n{}", i)] = i % 2 == 0 ? Value(i) : Value(i * 0.5F);
    const Path record{"Records", "1"};
    ASSERT_EQ(Write(WriteMode::Set, record, most), Outcome::Ok);

    Table tooMany = most;
    tooMany["one more"] = 1;
    // The limit has to hold on both ways in: a Set that brings too many numbers at once, and an
    // Update whose single number is too many only after merging with what is stored.
    for (const WriteRequest& request : {WriteRequest{WriteMode::Set, {"Records", "2"}, tooMany},
                                        WriteRequest{WriteMode::Update, record, {{"one more", 1.5F}}}}) {
        const Status refused = store->Write(request);
        EXPECT_EQ(refused.outcome, Outcome::Invalid) << request.document.Id();
        EXPECT_THAT(refused.reason, testing::HasSubstr(fmt::format("at most {} numbers", maxDocumentNumbers)));
    }
    EXPECT_TRUE(store->Get({"Records", "2"}).Missing());
    EXPECT_EQ(Write(WriteMode::Update, record, {{"n0", 7}, {"text", "more"}, {"table", Table{{"n", 2}}}}), Outcome::Ok)
        << "changing the numbers that it holds, or adding other fields";
    EXPECT_EQ(store->Get(record).fields.At("n0"), Value(7));
    EXPECT_THAT(Ids({{"Records"}, "n0"}), ElementsAre("1"));
}

// Each name is stored with a key that is equal for names that look alike. A new document whose key
// belongs to another is denied, while documents already stored can always be written again.
TEST_P(Documents, ANewDocumentThatLooksLikeAnotherIsRefusedAndStoredOnesStay) {
    if (server) GTEST_SKIP() << "the server sets the look-alike keys";
    auto& sql = dynamic_cast<SqlStore&>(*store);
    const Path names{"Names"};
    const auto write = [&](const std::string& id, const std::string& look, const std::string& author = "ann") {
        return store->Write({WriteMode::Set, names.Child(id), {{"by", author}}, {.author = author, .lookAlike = look}})
            .outcome;
    };
    EXPECT_EQ(write("ALICE", "alice"), Outcome::Ok);
    // The first letter is a Cyrillic one that looks like the Latin A. The ids differ in their
    // bytes, so only the shared key can reveal the likeness.
    EXPECT_EQ(write("\u0410LICE", "alice", "eve"), Outcome::Denied);
    EXPECT_EQ(
        store->Write({WriteMode::Create, names.Child("alice"), {}, {.author = "eve", .lookAlike = "alice"}}).outcome,
        Outcome::Denied);
    EXPECT_EQ(write("ALICE", "alice"), Outcome::Ok) << "the name's own document";
    EXPECT_TRUE(store->Get(names.Child("\u0410LICE")).Missing());
    EXPECT_EQ(sql.GetLookAlike(names, "alice").fields.Text("by"), "ann");
    EXPECT_TRUE(sql.GetLookAlike(names, "bob").Missing());

    // Documents from before the keys were kept, two of which look alike.
    for (const char* id : {"BOB", "B0B", "CY"}) store->Write({WriteMode::Set, names.Child(id), {{"by", id}}});
    // This function would give ALICE the key "bob". Indexing with it must not take away the key
    // "alice" under which Ann's document is already known, as is checked below.
    const auto lookOf = [](std::string_view id) { return id == "CY" ? std::string("cy") : std::string("bob"); };
    ASSERT_TRUE(sql.IndexLookAlikes(names, lookOf).Ok());
    ASSERT_TRUE(sql.IndexLookAlikes(names, lookOf).Ok()) << "once is enough, and twice does no harm";
    EXPECT_EQ(write("BOB", "bob", "BOB"), Outcome::Ok);
    EXPECT_EQ(write("B0B", "bob", "B0B"), Outcome::Ok);
    EXPECT_EQ(write("B\u041eB", "bob"), Outcome::Denied);
    EXPECT_EQ(write("C\u0423", "cy"), Outcome::Denied);
    EXPECT_EQ(sql.GetLookAlike(names, "alice").fields.Text("by"), "ann") << "an indexed key is not indexed again";

    // Keys of a new kind are given to every stored name, and those of the old kind still hold.
    ASSERT_TRUE(sql.IndexLookAlikes(names, [](std::string_view id) { return "new " + std::string(id); }).Ok());
    EXPECT_EQ(write("Al1CE", "new ALICE", "eve"), Outcome::Denied);
    EXPECT_EQ(write("AL1CE", "alice", "eve"), Outcome::Denied);
    EXPECT_EQ(sql.GetLookAlike(names, "new B0B").fields.Text("by"), "B0B");
}

// The checks for a free key and for what is left of a quota must be one step with the write. If
// they were apart, two writers could both pass the check and then both store.
TEST_P(Documents, WritersThatRaceGetOneLookAlikeAndNoMoreThanTheirAllowance) {
    if (server) GTEST_SKIP() << "the server sets the quotas and look-alike keys";
    constexpr int writerCount = 4;
    constexpr int rounds = 10;
    const StorageQuota quota{.mostBytes = 1 << 20, .newPerHour = 15, .now = 1'000'000};
    std::vector<std::future<int>> writers;
    for (int writer = 0; writer < writerCount; ++writer) {
        // Open() runs here on the main thread, once for each writer, so every thread has a
        // connection of its own and none shares the fixture's store.
        writers.push_back(std::async(std::launch::async, [&, writer, own = Open()] {
            int made = 0;
            for (int round = 0; round < rounds; ++round) {
                const WriteGuard counted{.author = "ann", .quota = quota};
                made += own->Write({WriteMode::Set, {"Logs", fmt::format("{}.{}", writer, round)}, {}, counted}).Ok();
                const WriteGuard look{.author = std::to_string(writer), .lookAlike = std::to_string(round)};
                // The result is ignored, as three of the four writers should lose each round. The
                // loop at the end counts how many names were really stored.
                own->Write({WriteMode::Set, {"Names", fmt::format("{}.{}", writer, round)}, {}, look});
            }
            return made;
        }));
    }
    int made = 0;
    for (auto& writer : writers) made += writer.get();
    // Forty writes are tried for one author with room for 15. The clock stands still, so nothing
    // is given back and the sum must be exactly 15: more means a lost count, fewer a write refused
    // or failed without need.
    EXPECT_EQ(made, 15);
    for (int round = 0; round < rounds; ++round) {
        int names = 0;
        for (int writer = 0; writer < writerCount; ++writer) {
            names += store->Get({"Names", fmt::format("{}.{}", writer, round)}).exists ? 1 : 0;
        }
        EXPECT_EQ(names, 1) << round;
    }
}

// Every Update adds a field of its own to one document, so all 40 must be there at the end. A
// store that read, merged and wrote back without holding off the others would lose some. Create
// must likewise let one of four writers win each name.
TEST_P(Documents, WritersThatRaceLoseNoFieldAndOnlyOneCreates) {
    const Path shared{"Boats", "shared"};
    Write(WriteMode::Set, shared, {});
    constexpr int writerCount = 4;
    constexpr int rounds = 10;
    std::vector<std::future<int>> writers;
    for (int writer = 0; writer < writerCount; ++writer) {
        writers.push_back(std::async(std::launch::async, [&, writer, own = Open()] {
            int created = 0;
            for (int round = 0; round < rounds; ++round) {
                EXPECT_TRUE(own->Write({WriteMode::Update, shared, {{fmt::format("{}.{}", writer, round), 1}}}).Ok());
                created += own->Write({WriteMode::Create, {"Names", std::to_string(round)}, {}}).Ok() ? 1 : 0;
            }
            return created;
        }));
    }
    int created = 0;
    for (auto& writer : writers) created += writer.get();
    EXPECT_EQ(created, rounds);
    EXPECT_EQ(store->Get(shared).fields.size(), std::size_t{writerCount * rounds});
}

// A caller who took an outage for a missing document might create it anew over the real one. So
// every read and write has to report Unavailable while the back end is broken.
TEST_P(Documents, AFailedReadIsNeverAMissingDocument) {
    const Path boat{"Boats", "1"};
    Write(WriteMode::Set, boat, {{"n", 1}});
    if (postgres) {
        postgres->Stop();
    } else if (server) {
        // This signal cannot be caught, so the server gets no chance to finish anything. Waiting
        // makes sure that it is gone before the first request is sent.
        server->Signal(SIGKILL);
        server->Wait();
    } else {
        // The connection is closed before the file is overwritten with bytes that are no SQLite
        // database. Opening the store on them must still succeed, with the trouble showing up in
        // the requests that follow.
        store.reset();
        engine::WriteFileDurably(File(), std::string(4096, 'x'));
        store = Open();
    }
    EXPECT_EQ(store->CheckReady().outcome, Outcome::Unavailable);
    EXPECT_EQ(store->Get(boat).outcome, Outcome::Unavailable);
    EXPECT_FALSE(store->Get(boat).Missing());
    EXPECT_EQ(store->Find({{"Boats"}, "n"}).outcome, Outcome::Unavailable);
    // Not NotFound, although an Update gives that for a document that does not exist: the store
    // cannot tell whether this one does.
    EXPECT_EQ(Write(WriteMode::Update, boat, {}), Outcome::Unavailable);

    if (!postgres) return;
    // The same store object is used again without a new Open(), so it has to connect anew by
    // itself once the database is back.
    postgres->Start();
    EXPECT_TRUE(store->Get(boat).exists);
    // Here no request is made while the database is down, so the store still holds a connection
    // that has since died. The next read must notice this and succeed at the first try.
    postgres->Stop();
    postgres->Start();
    EXPECT_TRUE(store->Get(boat).exists) << "a restart between two requests costs neither";
}

}  // namespace
