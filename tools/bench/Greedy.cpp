#include <atomic>
#include <filesystem>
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

namespace bench {
namespace {

using namespace services;

constexpr int greedyInstalls = 30;
constexpr double secondsTimed = 20;
/// Between one field and the next, as a game counts a player's minutes.
constexpr auto honestPause = std::chrono::milliseconds(50);
/// The largest that a document may be, less room for its field's name.
constexpr std::size_t greedyBytes = maxDocumentBytes - 64;

Identity NewInstall() {
    return {Identity::RandomSecret(), Identity::RandomSecret()};
}

/// What the greedy installs were told, by reason.
struct Tally {
    std::mutex mutex;
    std::map<std::string, int> refusals;
    std::int64_t bytesWritten = 0;
    int writes = 0;

    void Count(const Status& status) {
        const std::scoped_lock lock(mutex);
        if (status.Ok()) {
            ++writes;
            bytesWritten += static_cast<std::int64_t>(greedyBytes);
        } else {
            ++refusals[status.reason];
        }
    }
};

/// New documents of the largest size, one after another; once it may make no more, it replaces its own. Names are the
/// documents that ask least of what they hold.
void WriteGreedily(const ServerAddress& server, const std::atomic<bool>& stop, Tally& tally) {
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
        tally.Count(status);
    }
}

}  // namespace

Table Greedy() {
    const engine::TempFolder folder;
    const harness::ServerProcess server(folder.Path());

    std::atomic<bool> stop = false;
    Tally tally;
    std::vector<std::future<void>> greedy;
    greedy.reserve(greedyInstalls);
    for (int i = 0; i < greedyInstalls; ++i) {
        greedy.push_back(
            std::async(std::launch::async, WriteGreedily, server.Address(), std::cref(stop), std::ref(tally)));
    }

    std::vector<double> timesMs;
    int failed = 0;
    double start = 0;
    try {
        const Identity player = NewInstall();
        HttpStore honest(server.Address(), player);
        const Path record{"UsersFl", "1_" + player.installId};
        if (!honest.Write({WriteMode::Create, {"UserNames", "HONEST"}, {{"usr_Display", "Honest"}}}).Ok() ||
            !honest.Write({WriteMode::Set, record, {{"usr_Display", "Honest"}}}).Ok()) {
            throw std::runtime_error("the honest player could not start");
        }
        start = SteadySeconds();
        for (int i = 0; SteadySeconds() - start < secondsTimed; ++i) {
            const double askedAt = SteadySeconds();
            const Status status = honest.Write({WriteMode::Update, record, {{"mins_playedFl", static_cast<float>(i)}}});
            timesMs.push_back((SteadySeconds() - askedAt) * 1000);
            failed += status.Ok() ? 0 : 1;
            std::this_thread::sleep_for(honestPause);
        }
    } catch (...) {
        stop = true;
        throw;
    }
    stop = true;
    for (auto& writer : greedy) writer.get();

    std::uintmax_t databaseBytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) databaseBytes += file.file_size();
    Table refusals;
    for (const auto& [reason, count] : tally.refusals) refusals[reason] = count;
    return {{"p99Ms", Percentile(timesMs, 0.99)},
            {"slowestMs", Percentile(timesMs, 1)},
            {"honestWrites", static_cast<std::int64_t>(timesMs.size())},
            {"honestFailed", failed},
            {"greedyWrites", tally.writes},
            {"greedyMbPerSec", static_cast<double>(tally.bytesWritten) / (1 << 20) / (SteadySeconds() - start)},
            {"greedyRefused", refusals},
            {"databaseMb", static_cast<double>(databaseBytes) / (1 << 20)}};
}

}  // namespace bench
