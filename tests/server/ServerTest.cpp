// The real orvela-server, as whoever runs it sees it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <future>
#include <latch>
#include <thread>

#include "engine/core/Files.h"
#include "harness/ServerProcess.h"
#include "harness/TrialRun.h"
#include "server/Postgres.h"
#include "server/support/PostgresCluster.h"
#include "services/Install.h"
#include "services/Names.h"
#include "services/SteadyClock.h"
#include "services/Web.h"
#include "services/documents/DocumentJson.h"
#include "services/documents/Documents.h"
#include "services/documents/HttpStore.h"
#include "services/documents/SqlStore.h"
#include "services/rooms/RemoteLink.h"
#include "services/rooms/RoomClient.h"
#include "support/basics/EngineTest.h"

namespace {

using namespace services;
using harness::ServerProcess;

// Tests read this document from servers on new folders that nobody has written to, so it has to be
// one that a server puts in place itself.
const Path news{"NewsVer", "NewsVerCurr"};

class Server : public support::EngineTest {
protected:
    support::TempFolder folder;
    // The install id comes first and its secret second. Tests keep the id and swap the secret to
    // pose as this install.
    Identity identity{Identity::RandomSecret(), Identity::RandomSecret()};
};

TEST_F(Server, AcknowledgedWritesSurviveAKillInMidFlow) {
    const auto name = [](int index) { return Path{"UserNames", std::to_string(index)}; };
    std::atomic<int> acknowledged = 0;
    {
        ServerProcess server(folder.Path());
        // Frees the waiting loop below if the writer stops before 30 writes; without it the loop
        // would spin for ever.
        std::atomic<bool> ended = false;
        // Declared after the server and the flag, so it is destroyed first: its destructor joins
        // the thread while both still exist.
        const std::jthread writer([&] {
            HttpStore store(server.Address(), identity);
            // The count doubles as the index of the next name and goes up only after an Ok. A
            // write cut off by the kill is therefore not counted, though it may have been stored,
            // and the checks below do not ask for it.
            while (acknowledged < 200 && store.Write({WriteMode::Set, name(acknowledged), {{"n", 1}}}).Ok())
                ++acknowledged;
            ended = true;
        });
        while (acknowledged < 30 && !ended) std::this_thread::yield();
        server.Signal(SIGKILL);
    }
    ASSERT_GE(acknowledged, 30);
    const ServerProcess server(folder.Path());
    HttpStore store(server.Address(), identity);
    for (int index = 0; index < acknowledged; ++index) EXPECT_TRUE(store.Get(name(index)).exists) << index;
}

TEST_F(Server, ServersOnOnePostgresShareDocumentsAndInstallsAndNeverSeedOverAnEdit) {
    const support::PostgresCluster postgres;
    const auto settings = folder.Path() / "settings.json";
    engine::WriteFileDurably(settings, R"({"adminKey": "key"})");
    const std::vector<std::string> arguments{"--database", postgres.Url(), "--settings", settings};

    const ServerProcess first(folder.Path(), arguments);
    ASSERT_TRUE(
        HttpStore(first.Address(), identity, "key").Write({WriteMode::Update, news, {{"newsAnd", "Regatta"}}}).Ok());

    // Starts only after the edit, since seeding at its start is what could overwrite the edit.
    const ServerProcess second(folder.Path(), arguments);
    EXPECT_EQ(HttpStore(second.Address(), identity).Get(news).fields.Text("newsAnd"), "Regatta");
    // The same install id with another secret, refused because the id already belongs to the first
    // secret.
    const Identity impostor{identity.installId, Identity::RandomSecret()};
    EXPECT_EQ(HttpStore(second.Address(), impostor).CheckReady().outcome, Outcome::Denied);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "documents.sqlite"));
}

/// A player of a new install, with a name of their own, who writes results of trial 1 as the game does.
struct Sailor {
    Sailor(const ServerAddress& server, std::string name)
        : name(std::move(name)), store(server, {Identity::RandomSecret(), Identity::RandomSecret()}) {}

    // A fatal failure here returns from this method alone, and the calling test goes on.
    void Register() {
        ASSERT_TRUE(store.Write({WriteMode::Create, {"UserNames", UpperCaseName(name)}, {{"usr_Display", name}}}).Ok());
    }
    // For Ann's 20 seconds the id is 1_Ann_20. It keeps those seconds even when a later write
    // changes the time in the fields.
    Path Result(int seconds) const { return trial.Child(fmt::format("1_{}_{}", name, seconds)); }
    Table Fields(float seconds) const {
        Table result = harness::TrialOnePath(seconds);
        result.Merge({{"usr_Display", name}, {"Secs_Fl", seconds}, {"TTID", "1"}, {"Room_name", "SECRET"}});
        return result;
    }
    /// The ids of the rows under this name in the ranking that a player reads.
    std::vector<std::string> Ranked(HttpStore& reader) const {
        // Rows past the first hundred go unseen; the test with the most sailors adds 40 with two
        // results each, 80 at most. Callers compare the whole list, so a second row under the same
        // name fails them as well as a wrong one.
        std::vector<std::string> ids;
        for (const Document& row : reader.Find({.collection = trial, .orderBy = "Secs_Fl", .limit = 100}).documents) {
            if (row.fields.Text("usr_Display") == name) ids.push_back(row.id);
        }
        return ids;
    }

    static inline const Path trial{"TTResultsFl", "AllResultsFl", "1"};
    std::string name;
    HttpStore store;
};

/// Arguments for servers that share one PostgreSQL database and an administrator's key.
std::vector<std::string> SharedDatabase(const support::PostgresCluster& postgres, const std::filesystem::path& folder) {
    const auto settings = folder / "settings.json";
    engine::WriteFileDurably(settings, R"({"adminKey": "key"})");
    return {"--database", postgres.Url(), "--settings", settings};
}

// The sailor starts with 20 and 25 seconds. Afterwards the first result holds 50 and the second
// 60, so the one with 20 in its id must rank, whichever write lands first. If each server judged
// by the other's old time, the administrator's would compare 50 with 25 and rank the wrong one.
TEST_F(Server, AResultThatTheAdministratorReplacesOnOneServerWhileItsPlayerWritesOnAnotherLeavesThePlayersBest) {
    const support::PostgresCluster postgres;
    const std::vector<std::string> arguments = SharedDatabase(postgres, folder.Path());
    const ServerProcess first(folder.Path(), arguments);
    const ServerProcess second(folder.Path(), arguments);
    HttpStore administrator(first.Address(), identity, "key");

    constexpr int rounds = 40;
    int failed = 0;
    int wrong = 0;
    std::string reason;
    for (int round = 0; round < rounds; ++round) {
        // A new sailor each round, on the second server, with two results.
        Sailor sailor(second.Address(), fmt::format("Sailor{}", round));
        sailor.Register();
        for (const int seconds : {20, 25}) {
            ASSERT_TRUE(sailor.store.Write({WriteMode::Set, sailor.Result(seconds), sailor.Fields(seconds)}).Ok());
        }
        // The administrator slows the faster while the sailor slows the other further.
        std::latch start(2);
        // The launch policy forces a thread: a deferred call would run only at get(), while this
        // thread waited on the latch for good. The latch releases both sides together, so that the
        // writes can overlap.
        auto replaced = std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return administrator.Write({WriteMode::Update, sailor.Result(20), {{"Secs_Fl", 50.0F}}});
        });
        start.arrive_and_wait();
        const Status own = sailor.store.Write({WriteMode::Set, sailor.Result(25), sailor.Fields(60)});
        // Calling get() here waits for the administrator's write, so the ranking below is read
        // after both writes are done.
        for (const Status& status : {own, replaced.get()}) {
            if (!status.Ok()) reason = status.reason;
            failed += status.Ok() ? 0 : 1;
        }
        wrong += sailor.Ranked(sailor.store) == std::vector{sailor.Result(20).Id()} ? 0 : 1;
    }
    EXPECT_EQ(failed, 0) << reason;
    EXPECT_EQ(wrong, 0) << "of " << rounds << " rounds";
}

TEST_F(Server, RankingsHoldWhatAServerOfThePreviousVersionWritesOnTheSharedDatabase) {
    const support::PostgresCluster postgres;
    const std::vector<std::string> arguments = SharedDatabase(postgres, folder.Path());
    // Optional so that emplace below can stop this process before it starts the next one.
    std::optional<ServerProcess> server(std::in_place, folder.Path(), arguments);
    Sailor ann(server->Address(), "Ann");
    Sailor bob(server->Address(), "Bob");
    for (Sailor* sailor : {&ann, &bob}) {
        sailor->Register();
        for (const int seconds : {20, 25}) {
            const Status written =
                sailor->store.Write({WriteMode::Set, sailor->Result(seconds), sailor->Fields(seconds)});
            ASSERT_TRUE(written.Ok()) << written.reason;
        }
    }
    ASSERT_EQ(ann.Ranked(ann.store), std::vector{ann.Result(20).Id()});

    // A server of the previous version writes documents and their numbers alone.
    services::SqlStore previous(server::PostgresDatabase(postgres.Url()));
    // Goes straight to the database, past the running server. Ann's 20 becomes 50, which leaves
    // the 25 as the best.
    ASSERT_TRUE(previous.Write({WriteMode::Update, ann.Result(20), {{"Secs_Fl", 50.0F}}, {.author = "admin"}}).Ok());
    Sailor cat(server->Address(), "Cat");
    ASSERT_TRUE(previous.Write({WriteMode::Set, cat.Result(30), cat.Fields(30), {.author = "cat"}}).Ok());
    // And the club's administrator deletes a result by hand.
    const auto db = server::PostgresDatabase(postgres.Url())();
    // The id is the one that bob.Result(20) yields. The result has rows in both tables, so both
    // go.
    db->Run("DELETE FROM documents WHERE id = '1_Bob_20'");
    db->Run("DELETE FROM numbers WHERE id = '1_Bob_20'");

    // Asked of the server that has been running all along: it has to drop both old bests without a
    // restart.
    EXPECT_EQ(ann.Ranked(ann.store), std::vector{ann.Result(25).Id()});
    EXPECT_EQ(bob.Ranked(ann.store), std::vector{bob.Result(25).Id()});
    server.emplace(folder.Path(), arguments);
    // The sailors' own stores keep the address of the process that has stopped, so these checks
    // read through a new store.
    HttpStore reader(server->Address(), identity);
    EXPECT_EQ(cat.Ranked(reader), std::vector{cat.Result(30).Id()}) << "ranked at the next start";
    EXPECT_EQ(ann.Ranked(reader), std::vector{ann.Result(25).Id()});
}

TEST_F(Server, ClientsVerifyItsCertificate) {
    const std::string certificate = folder.Path() / "cert.pem";
    const std::string key = folder.Path() / "key.pem";
    harness::Process openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=club", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    ASSERT_EQ(openssl.Wait(), 0);
    const ServerProcess server(folder.Path(), {"--cert", certificate, "--key", key});

    ServerAddress address = server.Address();
    ASSERT_TRUE(address.https);
    EXPECT_TRUE(HttpStore(address, identity, "", certificate).Get(news).exists);
    EXPECT_EQ(HttpStore(address, identity).CheckReady().outcome, Outcome::Unavailable) << "an unknown signer";
    // The same server under a name that the certificate does not list: knowing the signer is not
    // enough.
    address.host = "localhost";
    EXPECT_EQ(HttpStore(address, identity, "", certificate).CheckReady().outcome, Outcome::Unavailable)
        << "another name";
}

TEST_F(Server, RefusesAnOversizedRequestWithAReason) {
    const ServerProcess server(folder.Path());
    // Other refusals carry status 400 too, so the text about the limit tells this one apart. The
    // last check shows that the server goes on answering.
    const WebResponse response = HttpClient().Send(
        {.url = server.Address().Url() + "/v1/write", .body = std::string(4'000'000, ' '), .direct = true});
    EXPECT_EQ(response.status, 400);
    EXPECT_THAT(response.body, testing::HasSubstr("body limit"));
    EXPECT_TRUE(HttpStore(server.Address(), identity).CheckReady().Ok());
}

TEST_F(Server, DoesNotStartWithoutItsDatabaseOrCertificate) {
    // PostgreSQL's client takes a host that begins with a slash for a directory of Unix sockets,
    // and this one does not exist.
    EXPECT_THROW(ServerProcess(folder.Path(), {"--database", "postgres:///none?host=/nowhere"}), std::runtime_error);
    EXPECT_THROW(ServerProcess(folder.Path(), {"--cert", "/nowhere", "--key", "/nowhere"}), std::runtime_error);
}

TEST_F(Server, TheGameReachesItWithASecretThatOnlyItsUserCanRead) {
    const ServerProcess server(folder.Path() / "server");
    Install(engine, {.dataDir = folder.Path(), .server = fmt::format("localhost:{}", server.Address().port)});

    Snapshot read;
    Status written;
    WebResponse page;
    // The callbacks write into locals of this test, so the wait below has to let them run before
    // the checks.
    Documents::Get(nullptr, news, [&](const Snapshot& snapshot) { read = snapshot; });
    Documents::Set(nullptr, news, {}, [&](const Status& status) { written = status; });
    Web::Get(nullptr, server.Address().Url(), "application/json",
             [&](const WebResponse& response) { page = response; });
    Wait(0.1);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(written.outcome, Outcome::Denied);
    EXPECT_EQ(page.status, 400);
    EXPECT_THAT(page.body, testing::HasSubstr("POST"));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() / "install-secret").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Server, LogsNoSecretWhateverItIsSent) {
    const std::string adminKey = Identity::RandomSecret();
    const Identity forger{identity.installId, Identity::RandomSecret()};
    const Identity guesser{Identity::RandomSecret(), Identity::RandomSecret()};
    ASSERT_TRUE(
        engine::WriteFileDurably(folder.Path() / "server.json", fmt::format(R"({{"adminKey": "{}"}})", adminKey)));
    // Read only after the block below has ended the server, so that the log is complete.
    const std::filesystem::path log = folder.Path() / "server.log";
    {
        // On every address, so that it has something to say.
        const ServerProcess server(folder.Path() / "data",
                                   {"--listen", "0.0.0.0", "--settings", folder.Path() / "server.json"}, log);
        const ServerAddress address{"127.0.0.1", server.Address().port, false};

        HttpStore player(address, identity);
        ASSERT_TRUE(player.Write({WriteMode::Create, {"UserNames", "ANN"}, {{"usr_Display", "Ann"}}}).Ok());
        EXPECT_EQ(HttpStore(address, forger).Get(news).outcome, Outcome::Denied);
        // Dropping one character and adding another gives a wrong key of the right length. A log
        // that quoted it would give away nearly all of the real one.
        for (int guess = 0; guess < 10; ++guess) HttpStore(address, guesser, adminKey.substr(1) + "x").Get(news);
        EXPECT_TRUE(HttpStore(address, identity, adminKey).Get(news).exists);

        // A join proves the install, and a forged one is refused.
        for (const Identity& as : {identity, forger}) {
            RoomClient client(SteadySeconds);
            client.ProveAs(as);
            client.Connect(ConnectToServer(address), {"app", "12", "us"});
            std::optional<protocol::Message> answer;
            // Gives up after 500 rounds of 10 ms, about 5 seconds plus the work, without failing
            // by itself; the check on the room afterwards shows whether the join went through.
            // Each round drains the client's events and keeps the last.
            const auto until = [&](const auto& done) {
                for (int round = 0; round < 500 && !done(); ++round) {
                    client.Service();
                    while (auto event = client.Next()) answer = std::move(event);
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            };
            until([&] { return client.IsConnected(); });
            client.Join({.mode = protocol::JoinMode::JoinOrCreate, .name = "HARBOUR", .nickName = "Ann"});
            until([&] { return client.InRoom() || (answer && std::holds_alternative<protocol::JoinFailed>(*answer)); });
            EXPECT_EQ(client.InRoom(), as.secret == identity.secret);
        }
    }
    // An unreadable log becomes an empty text, which fails the first check instead of passing
    // every search for a secret.
    const std::string logged = engine::ReadFile(log).value_or("");
    EXPECT_THAT(logged, testing::HasSubstr("no certificate")) << "what it logs reaches the file";
    for (const std::string& secret : {identity.secret, Identity::HashOf(identity.secret), forger.secret, adminKey,
                                      adminKey.substr(1) + "x", guesser.secret}) {
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr(secret)));
    }
}

}  // namespace
