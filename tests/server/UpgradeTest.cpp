// A club's server that starts on the database of an older version, also after a start that was killed half-way.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/core/Files.h"
#include "harness/PreviousVersion.h"
#include "harness/ServerProcess.h"
#include "server/Postgres.h"
#include "server/support/PostgresCluster.h"
#include "services/documents/HttpStore.h"
#include "services/documents/Sqlite.h"

namespace {

using namespace services;

// The parameter picks the database: true runs the test against a PostgreSQL of its own, false
// against the SQLite file in the data folder.
class Upgrade : public testing::TestWithParam<bool> {
protected:
    Upgrade() {
        if (GetParam()) postgres.emplace();
        // For SQLite the arguments stay empty, so both servers get no more than the data folder
        // that Opener() also looks in.
        if (postgres) arguments = {"--database", postgres->Url()};
    }

    SqlStore::Opener Opener() const {
        return postgres ? server::PostgresDatabase(postgres->Url()) : SqliteFile(folder.Path() / "documents.sqlite");
    }

    /// What the server has logged so far.
    std::string Log(const char* name) const { return engine::ReadFile(folder.Path() / name).value_or(""); }

    support::TempFolder folder;
    // As a member it outlives the server processes, which are locals of the test body, so the
    // database is still there when they stop.
    std::optional<support::PostgresCluster> postgres;
    std::vector<std::string> arguments;
};

INSTANTIATE_TEST_SUITE_P(OnBoth, Upgrade, testing::Bool(),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

TEST_P(Upgrade, ADatabaseOfThePreviousVersionStartsAfterAKillHalfWayWithEachPlayerRankedOnce) {
    // Small beside a club's, and of its shape: renamed players, and installs of two.
    const harness::PreviousVersion club{.installs = 3'000, .results = 60'000, .trials = 20, .recordNumbers = 150};
    // The first call makes the opener and the second opens the database; the handle is a temporary
    // that ends with this statement, ahead of the server's start.
    club.Fill(*Opener()());

    {
        std::vector<std::string> command{harness::ProgramPath("orvela-server"), "--data-dir", folder.Path(), "--port",
                                         "0"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        harness::Process first(command, std::nullopt, folder.Path() / "first.log");
        // Polls at short intervals so that the kill lands soon after the first sign of progress.
        // 6000 tries of 5 ms give the server at least 30 s.
        for (int triesLeft = 6000; Log("first.log").find("Ranked ") == std::string::npos; --triesLeft) {
            ASSERT_GT(triesLeft, 0) << "the filling never said how far it had come:\n" << Log("first.log");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // SIGKILL can't be caught, so the server gets no chance to finish or tidy up. Wait() then
        // makes sure that it is gone before the second one opens the same database.
        first.Signal(SIGKILL);
        first.Wait();
    }
    // The optional lets the server be built inside the try and live on after it, so a failed start
    // is reported with the server's own log.
    std::optional<harness::ServerProcess> started;
    try {
        started.emplace(folder.Path(), arguments, folder.Path() / "second.log");
    } catch (const std::runtime_error&) {
        FAIL() << Log("second.log");
    }
    const harness::ServerProcess& second = *started;
    EXPECT_THAT(Log("second.log"), testing::HasSubstr("going on from TTResultsFl/AllResultsFl/"))
        << "the kill came once the filling was done, and the test tries nothing";
    EXPECT_THAT(Log("second.log"), testing::HasSubstr("The rankings by Secs_Fl are ready"));

    HttpStore player(second.Address(), {Identity::RandomSecret(), Identity::RandomSecret()});
    for (int trial = 1; trial <= club.trials; ++trial) {
        const QueryResult ranking = player.Find(
            {.collection = {"TTResultsFl", "AllResultsFl", std::to_string(trial)}, .orderBy = "Secs_Fl", .limit = 100});
        ASSERT_TRUE(ranking.Ok()) << ranking.reason;
        std::vector<std::string> ids;
        for (const Document& result : ranking.documents) ids.push_back(result.id);
        // Compares ids and their order, so a player ranked twice by the repeated filling would
        // show up as a doubled id.
        EXPECT_EQ(ids, club.Ranking(trial, 100)) << "trial " << trial;
    }
}

}  // namespace
