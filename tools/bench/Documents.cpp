#include <fmt/format.h>

#include <atomic>
#include <deque>
#include <future>

#include "bench/Cases.h"
#include "engine/core/TempFolder.h"
#include "harness/ServerProcess.h"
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

const Path results{"TTResultsFl", "AllResultsFl", "BENCH"};

HttpStore NewPlayer(const ServerAddress& server) {
    return {server, {Identity::RandomSecret(), Identity::RandomSecret()}};
}

void Require(const Status& status) {
    if (!status.Ok()) throw std::runtime_error("a request failed: " + status.reason);
}

/// A result with the recorded path of a minute's run.
Table ResultFields() {
    Table fields{
        {"Date_now", Timestamp{1'800'000'000'000}}, {"TTID", "BENCH"}, {"Room_name", "pub"}, {"Room_region", "us"}};
    const auto samples = [](std::string_view sample) {
        return fmt::format("{}", fmt::join(std::vector(60, sample), ","));
    };
    for (const char* key : {"PPosX", "PPosY", "PPosZ"}) fields[key] = samples("-12.34");
    for (const char* key : {"PRotY", "HrX", "HrZ", "MsA", "ApA"}) fields[key] = samples("123");
    return fields;
}

void WriteResults(const ServerAddress& server, std::atomic<int>& next) {
    std::deque<HttpStore> players;
    for (int i = 0; i < playersPerThread; ++i) players.push_back(NewPlayer(server));
    Table fields = ResultFields();
    for (int index = next++, turn = 0; index < resultCount; index = next++, ++turn) {
        const std::string name = fmt::format("Sailor{}", index);
        fields["usr_Display"] = name;
        fields["UnixTimeSecs"] = 1'800'000'000 + index;
        // Scattered, so that the index is not simply appended to.
        fields["Secs_Fl"] = 50 + index * 7919 % 20'000 / 100.0;
        Require(players[turn % playersPerThread].Write({WriteMode::Set, results.Child("BENCH_" + name), fields}));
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
        writers.push_back(std::async(std::launch::async, WriteResults, server.Address(), std::ref(next)));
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
