#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "bench/Cases.h"
#include "engine/core/TempFolder.h"
#include "engine/core/Text.h"
#include "harness/ServerProcess.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"
#include "services/documents/Sqlite.h"

namespace bench {
namespace {

using namespace services;

constexpr int greedyInstalls = 30;
constexpr double secondsTimed = 15;
/// Between one request and the next, as a game counts a player's minutes.
constexpr auto honestPause = std::chrono::milliseconds(50);
/// The largest that a document may be, less room for its field's name.
constexpr std::size_t greedyBytes = maxDocumentBytes - 64;
/// As many as a document may hold.
constexpr int greedyNumbers = maxDocumentNumbers;
/// Results of a trial, each almost as large as a document may be, all of which one ranking asks for.
constexpr int greedyResults = maxQueryLimit;
constexpr std::size_t greedyResultBytes = 125 * 1024;

const Path greedyTrial{"TTResultsFl", "AllResultsFl", "GREEDY"};
const Path honestTrial{"TTResultsFl", "AllResultsFl", "HONEST"};

Identity NewInstall() {
    return {Identity::RandomSecret(), Identity::RandomSecret()};
}

/// What the greedy installs were told, by reason.
struct Tally {
    std::mutex mutex;
    std::map<std::string, int> refusals;
    std::int64_t bytes = 0;
    int done = 0;

    void Count(const Status& status, std::size_t bytesMoved) {
        const std::scoped_lock lock(mutex);
        if (status.Ok()) {
            ++done;
            bytes += static_cast<std::int64_t>(bytesMoved);
        } else {
            ++refusals[status.reason];
        }
    }
};

using Greed = void (*)(const ServerAddress& server, const std::atomic<bool>& stop, Tally& tally);

/// New documents of the largest size, one after another; once it may make no more, it replaces its own. Names are the
/// documents that ask least of what they hold.
void WriteLongTexts(const ServerAddress& server, const std::atomic<bool>& stop, Tally& tally) {
    HttpStore store(server, NewInstall());
    const Table fields{{"t", std::string(greedyBytes, 'g')}};
    // A name as the registry takes it: in upper case, and short enough to leave room for the number.
    const std::string prefix = engine::ToUpper(Identity::RandomSecret().substr(0, 12));
    int made = 0;
    bool mayMake = true;
    for (int turn = 0; !stop; ++turn) {
        const int id = mayMake ? made : turn % std::max(1, made);
        const Status status = store.Write({WriteMode::Set, {"UserNames", prefix + std::to_string(id)}, fields});
        if (mayMake && status.Ok()) ++made;
        // Refused for what it has stored, rather than for its rate.
        if (status.outcome == Outcome::Denied) mayMake = false;
        tally.Count(status, greedyBytes);
    }
}

/// Its own player record, as full of numbers as it may be, replaced with every one of them changed each time.
void WriteManyNumbers(const ServerAddress& server, const std::atomic<bool>& stop, Tally& tally) {
    const Identity install = NewInstall();
    HttpStore store(server, install);
    const Path record{"UsersFl", "1_" + install.installId};
    Table fields;
    for (int turn = 0; !stop; ++turn) {
        for (int i = 0; i < greedyNumbers; ++i) fields[fmt::format("n{}", i)] = turn * greedyNumbers + i;
        const Status status = store.Write({WriteMode::Set, record, fields});
        tally.Count(status, 0);
    }
}

/// The whole ranking of a trial whose results are all nearly as large as a document may be.
void AskForLargeAnswers(const ServerAddress& server, const std::atomic<bool>& stop, Tally& tally) {
    HttpStore store(server, NewInstall());
    while (!stop) {
        const QueryResult answer = store.Find({.collection = greedyTrial, .orderBy = "Secs_Fl", .limit = 100});
        tally.Count(answer, answer.documents.size() * greedyResultBytes);
    }
}

/// A result as a game writes it, with the recorded path of a minute's run.
Table HonestResult(const std::string& name, float seconds) {
    Table fields{{"usr_Display", name}, {"Secs_Fl", seconds}, {"TTID", "HONEST"}, {"Room_name", "pub"}};
    const auto samples = [](std::string_view sample) {
        return fmt::format("{}", fmt::join(std::vector(60, sample), ","));
    };
    for (const char* key : {"PPosX", "PPosY", "PPosZ"}) fields[key] = samples("-12.34");
    for (const char* key : {"PRotY", "HrX", "HrZ", "MsA", "ApA"}) fields[key] = samples("123");
    return fields;
}

/// Trials stored before the server starts: one with ten results of the honest size, and one whose hundred results are
/// each nearly as large as a document may be.
void StoreTrials(const std::filesystem::path& folder) {
    std::vector<WriteRequest> results;
    for (int i = 0; i < 10; ++i) {
        const std::string name = fmt::format("Sailor{}", i);
        results.push_back({WriteMode::Set,
                           honestTrial.Child(fmt::format("HONEST_{}_{}", name, 1'800'000'000 + i)),
                           HonestResult(name, 60.0F + static_cast<float>(i)),
                           {.author = NewInstall().installId}});
    }
    for (int i = 0; i < greedyResults; ++i) {
        const std::string name = fmt::format("Greedy{}", i);
        results.push_back({WriteMode::Set,
                           greedyTrial.Child(fmt::format("GREEDY_{}_{}", name, 1'800'000'000 + i)),
                           {{"usr_Display", name},
                            {"Secs_Fl", 10.0F + static_cast<float>(i)},
                            {"PPosX", std::string(greedyResultBytes, '1')}},
                           {.author = NewInstall().installId}});
    }
    SqlStore(SqliteFile(folder / "documents.sqlite")).WriteAll(results);
}

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) bytes += file.file_size();
    return bytes;
}

/// One player's single-field writes and rankings of ten, timed while thirty installs at one address are greedy.
Table Measure(Greed greed) {
    const engine::TempFolder folder;
    StoreTrials(folder.Path());
    const harness::ServerProcess server(folder.Path());
    const std::uintmax_t bytesBefore = FolderBytes(folder.Path());

    std::atomic<bool> stop = false;
    Tally tally;
    std::vector<std::future<void>> greedy;
    greedy.reserve(greedyInstalls);
    for (int i = 0; i < greedyInstalls; ++i) {
        greedy.push_back(std::async(std::launch::async, greed, server.Address(), std::cref(stop), std::ref(tally)));
    }

    std::vector<double> writesMs, rankingsMs;
    int failed = 0;
    double start = 0;
    try {
        const Identity player = NewInstall();
        HttpStore honest(server.Address(), player);
        // The greedy installs are at loopback's first address.
        honest.SendFrom("127.0.0.2");
        const Path record{"UsersFl", "1_" + player.installId};
        if (!honest.Write({WriteMode::Create, {"UserNames", "HONEST"}, {{"usr_Display", "Honest"}}}).Ok() ||
            !honest.Write({WriteMode::Set, record, {{"usr_Display", "Honest"}}}).Ok()) {
            throw std::runtime_error("the honest player could not start");
        }
        const auto timed = [&](std::vector<double>& timesMs, const std::function<bool()>& request) {
            const double askedAt = SteadySeconds();
            failed += request() ? 0 : 1;
            timesMs.push_back((SteadySeconds() - askedAt) * 1000);
            std::this_thread::sleep_for(honestPause);
        };
        start = SteadySeconds();
        for (int i = 0; SteadySeconds() - start < secondsTimed; ++i) {
            timed(writesMs, [&] {
                return honest.Write({WriteMode::Update, record, {{"mins_playedFl", static_cast<float>(i)}}}).Ok();
            });
            timed(rankingsMs, [&] {
                const QueryResult ranking = honest.Find({.collection = honestTrial, .orderBy = "Secs_Fl", .limit = 10});
                return ranking.Ok() && ranking.documents.size() == 10;
            });
        }
    } catch (...) {
        stop = true;
        throw;
    }
    const double seconds = SteadySeconds() - start;
    stop = true;
    for (auto& worker : greedy) worker.get();

    Table refusals;
    for (const auto& [reason, count] : tally.refusals) refusals[reason] = count;
    return {{"writeP99Ms", Percentile(writesMs, 0.99)},
            {"rankingP99Ms", Percentile(rankingsMs, 0.99)},
            {"slowestMs", std::max(Percentile(writesMs, 1), Percentile(rankingsMs, 1))},
            {"honestFailed", failed},
            {"greedyDone", tally.done},
            {"greedyMbPerSec", static_cast<double>(tally.bytes) / (1 << 20) / seconds},
            {"greedyRefused", refusals},
            {"databaseGrewMb",
             static_cast<double>(FolderBytes(folder.Path()) - std::min(bytesBefore, FolderBytes(folder.Path()))) /
                 (1 << 20)}};
}

}  // namespace

Table Greedy() {
    constexpr std::pair<const char*, Greed> shapes[] = {
        {"longTexts", WriteLongTexts},
        {"manyNumbers", WriteManyNumbers},
        {"largeAnswers", AskForLargeAnswers},
    };
    Table figures;
    float worst = 0;
    for (const auto& [name, greed] : shapes) {
        Table shape = Measure(greed);
        for (const char* key : {"writeP99Ms", "rankingP99Ms"}) worst = std::max(worst, shape.Float(key));
        figures[name] = std::move(shape);
    }
    figures["p99Ms"] = worst;
    return figures;
}

}  // namespace bench
