#include <fmt/format.h>

#include <atomic>
#include <deque>
#include <future>

#include "bench/Cases.h"
#include "engine/core/TempFolder.h"
#include "harness/ServerProcess.h"
#include "harness/TrialRun.h"
#include "services/Names.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"

namespace bench {
namespace {

using namespace services;

constexpr int resultCount = 100'000;
constexpr int threadCount = 32;
/// Many players to a thread, since the server keeps each of them to a human's rate.
constexpr int playersPerThread = 12;
constexpr int rankingsTimed = 100;

/// A trial that the server ships with, since it takes results only of the trials that it holds.
constexpr const char* trial = "1";
const Path results{"TTResultsFl", "AllResultsFl", trial};

void Require(const Status& status) {
    if (!status.Ok()) throw std::runtime_error("a request failed: " + status.reason);
}

HttpStore NewPlayer(const ServerAddress& server) {
    return {server, {Identity::RandomSecret(), Identity::RandomSecret()}};
}

/// A player who has entered a name in the registry, under which alone the server takes their results.
struct Sailor {
    HttpStore store;
    std::string name;
};

/// From `address`, which the server counts as one machine's.
Sailor NewSailor(const ServerAddress& server, const std::string& address) {
    static std::atomic<int> sailors = 0;
    Sailor sailor{NewPlayer(server), fmt::format("Sailor{}", sailors++)};
    sailor.store.SendFrom(address);
    Require(sailor.store.Write({WriteMode::Create, NameEntry(sailor.name), {{"usr_Display", sailor.name}}}));
    return sailor;
}

/// A result with the recorded path of a minute's run, from the trial's start to its finish, which the server takes as
/// one that a boat could sail in any of the times written.
Table ResultFields() {
    Table fields = harness::TrialOnePath(48);
    fields.Merge(
        {{"Date_now", Timestamp{1'800'000'000'000}}, {"TTID", trial}, {"Room_name", "pub"}, {"Room_region", "us"}});
    const auto samples = [](std::string_view sample) {
        return fmt::format("{}", fmt::join(std::vector(60, sample), ","));
    };
    fields["PPosY"] = samples("-12.34");
    for (const char* key : {"PRotY", "HrX", "HrZ", "MsA", "ApA"}) fields[key] = samples("123");
    return fields;
}

/// The players of each thread share an address of loopback's, as those of a club share their router's.
void WriteResults(const ServerAddress& server, int thread, std::atomic<int>& next) {
    std::deque<Sailor> players;
    for (int i = 0; i < playersPerThread; ++i) players.push_back(NewSailor(server, fmt::format("127.0.1.{}", thread)));
    Table fields = ResultFields();
    for (int index = next++, turn = 0; index < resultCount; index = next++, ++turn) {
        Sailor& sailor = players[turn % playersPerThread];
        const int unixSeconds = 1'800'000'000 + index;
        fields["usr_Display"] = sailor.name;
        fields["UnixTimeSecs"] = unixSeconds;
        // Scattered, so that the index is not simply appended to.
        fields["Secs_Fl"] = 50 + index * 7919 % 20'000 / 100.0;
        const std::string id = fmt::format("{}_{}_{}", trial, sailor.name, unixSeconds);
        Require(sailor.store.Write({WriteMode::Set, results.Child(id), fields}));
    }
}

}  // namespace

Table Documents() {
    const engine::TempFolder folder;
    const harness::ServerProcess server(folder.Path());

    const double start = SteadySeconds();
    std::atomic<int> next = 0;
    std::vector<std::future<void>> writers;
    writers.reserve(threadCount);
    for (int i = 0; i < threadCount; ++i) {
        writers.push_back(std::async(std::launch::async, WriteResults, server.Address(), i, std::ref(next)));
    }
    for (auto& writer : writers) writer.get();
    const double writesPerSec = resultCount / (SteadySeconds() - start);

    HttpStore reader = NewPlayer(server.Address());
    Require(reader.CheckReady());
    std::vector<double> timesMs;
    for (int i = 0; i < rankingsTimed; ++i) {
        const double askedAt = SteadySeconds();
        const QueryResult ranking = reader.Find({.collection = results, .orderBy = "Secs_Fl", .limit = 10});
        timesMs.push_back((SteadySeconds() - askedAt) * 1000);
        Require(ranking);
        if (ranking.documents.size() != 10) throw std::runtime_error("the ranking is incomplete");
    }
    return {{"writesPerSec", writesPerSec},
            {"rankingMs", Percentile(timesMs, 0.5)},
            {"slowestRankingMs", Percentile(timesMs, 1)}};
}

}  // namespace bench
