/*
 * Loads a server process with a thousand players in rooms of twenty, and measures stream delays,
 * lost calls, server CPU and client traffic. Names are enrolled in the database first, then the
 * server starts, the rooms fill, and the race runs. The players live in this process and are moved
 * along only inside RunFor, which shares them out among threads; between its calls the main thread
 * may read their figures freely.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <thread>

#include "bench/Cases.h"
#include "engine/core/TempFolder.h"
#include "engine/core/Text.h"
#include "harness/ServerProcess.h"
#include "server/Gatekeeper.h"
#include "services/Descriptors.h"
#include "services/Names.h"
#include "services/Overloaded.h"
#include "services/SteadyClock.h"
#include "services/documents/Sqlite.h"
#include "services/rooms/RemoteLink.h"
#include "services/rooms/RoomClient.h"

namespace bench {
namespace {

using namespace services;

// Has to be a multiple of the room size, here 50 rooms of 20: a room left part full would have
// players that are never ready, and Gather would give up.
constexpr int playerCount = 1000;
constexpr int roomSize = 20;
constexpr double raceSeconds = 10;
constexpr double tickSeconds = 0.1;
// At ten ticks a second this is a call every two seconds, so five from each player in a race.
constexpr int ticksPerCall = 20;
constexpr int threadCount = 4;

// The values go out as the component numbers of the stream updates, and Measure knows the frequent
// stream by its number.
enum BoatStream : std::uint8_t { Slow, Occasional, Frequent, Regular };
/// The frequent stream carries its sending time in place of the boat's speed.
constexpr std::size_t sendingTimeItem = 2;

/// Small enough to be exact as a float.
double Now() {
    // The first call sets the zero for all threads. Senders and receivers share this clock, so
    // subtracting a sending time gives a one-way delay. Between 64 and 128 seconds a float still
    // steps by less than 0.01 ms.
    static const double start = SteadySeconds();
    return SteadySeconds() - start;
}

std::string NickName(int index) {
    return "Sailor " + std::to_string(index);
}

/// All the players are of one install, which holds their names in the registry as signed-in games do.
Identity Enrol(const std::filesystem::path& dataDir) {
    Identity install{Identity::RandomSecret(), Identity::RandomSecret()};
    SqlStore store(SqliteFile(dataDir / "documents.sqlite"));
    // The first write ties the install to the hash of its secret; the names that follow give that
    // install as their author.
    std::vector<WriteRequest> writes{{WriteMode::Create,
                                      server::BindingOf(install.installId),
                                      {{std::string(server::secretHashField), Identity::HashOf(install.secret)}}}};
    for (int index = 0; index < playerCount; ++index) {
        writes.push_back({WriteMode::Create,
                          {"UserNames", services::UpperCaseName(NickName(index))},
                          {{"usr_Display", NickName(index)}},
                          {.author = install.installId}});
    }
    for (const Status& status : store.WriteAll(writes)) {
        if (!status.Ok()) throw std::runtime_error("the players cannot be enrolled: " + status.reason);
    }
    return install;
}

/// A player whose boat sends what a racing boat does, as often as that changes.
class Sailor {
public:
    // The client takes ownership of the link, so the plain pointer for counting bytes has to be
    // fetched before the move.
    Sailor(const ServerAddress& server, const Identity& install, int index) : index_(index) {
        std::unique_ptr<Link> link = ConnectToServer(server);
        link_ = link.get();
        client_.ProveAs(install);
        client_.Connect(std::move(link), {"bench", "1", "us"});
    }

    // The match is exact: the spawns of the 19 other boats, without the player's own.
    bool IsReady() const { return boatsSeen_ == roomSize - 1; }
    std::uint64_t NetworkBytes() const { return link_->NetworkBytes(); }

    /// The players' ticks are spread evenly, as those of separate devices would be.
    void StartRace(double at) {
        // 37 has no factor in common with 1000, so each player gets a slot of its own, 0.1 ms
        // wide. The first room's players start at 0, 3.7, 7.4 and so on up to 70.3 ms, rather than
        // bunched together.
        nextTick_ = at + tickSeconds * (index_ * 37 % playerCount) / playerCount;
        ticksLeft_ = static_cast<int>(std::lround(raceSeconds / tickSeconds));
    }

    // Sends at most one tick a pass, so a player that has fallen behind catches up over the
    // following passes.
    void Run() {
        if (ticksLeft_ > 0 && Now() >= nextTick_) Tick();
        client_.Service();
        while (const auto event = client_.Next()) Handle(*event);
    }

    std::vector<double> delaysMs;
    int callsSent = 0;
    int callsReceived = 0;
    bool dropped = false;

private:
    ViewId Boat() const { return {client_.LocalNumber(), 1}; }

    // Each step of entering waits for the answer to the one before: Welcome leads to Join, and
    // Joined to Spawn. Dividing the index puts players 0 to 19 in "race 0" and 980 to 999 in "race
    // 49".
    void Handle(const protocol::Message& event) {
        std::visit(Overloaded{
                       [&](const protocol::Welcome&) {
                           client_.Join({protocol::JoinMode::JoinOrCreate,
                                         "race " + std::to_string(index_ / roomSize),
                                         {.maxPlayers = roomSize},
                                         NickName(index_)});
                       },
                       [&](const protocol::Joined&) {
                           client_.Send(protocol::Spawn{Boat(), "Boat"});
                       },
                       [&](const protocol::Spawn&) { ++boatsSeen_; },
                       [&](const protocol::Call&) { ++callsReceived; },
                       [&](const protocol::Streams& streams) { Measure(streams); },
                       [&](const protocol::Disconnected&) { dropped = true; },
                       [](const auto&) {},
                   },
                   event);
    }

    // The delay includes the time a message waits for the receiver's thread to come round to it.
    void Measure(const protocol::Streams& streams) {
        for (const protocol::StreamUpdate& update : streams.updates) {
            if (update.component != Frequent) continue;
            delaysMs.push_back((Now() - update.items.at(sendingTimeItem).As<float>().value()) * 1000);
        }
    }

    void Tick() {
        // Counted from the time the tick was due, not from now, so that a late pass does not shift
        // the later ones.
        nextTick_ += tickSeconds;
        // Adding the index spreads the rarer streams and the calls of a room over different ticks.
        // On the first tick the counter is 99, so player 1 gets 100 and sends everything, while
        // player 2 gets 101 and sends only the two streams of every tick.
        const int tick = --ticksLeft_ + index_;
        const auto t = static_cast<float>(Now());
        const engine::Vec3 course(std::sin(t), 0, std::cos(t));
        const engine::Quat heading(engine::Vec3(0, t, 0));
        const engine::Quat tilt(engine::Vec3(0.02f * course.z, 0, 0.2f * course.x));

        protocol::Streams streams;
        const auto add = [&](BoatStream stream, std::vector<Value> items) {
            streams.updates.push_back({Boat(), stream, client_.TimeMillis(), std::move(items)});
        };
        // The time has to stay third, at `sendingTimeItem`, where Measure looks for it.
        add(Frequent, {course * 40.0f, course, t, heading, tilt});
        add(Regular, {t, -t, t, t});
        if (tick % 5 == 0) add(Occasional, {t, t, t, t, t, 1.0f, t, t, 1});
        if (tick % 10 == 0) add(Slow, {12.0f, 3, 5, "Race"});
        client_.Send(std::move(streams));

        if (tick % ticksPerCall != 0) return;
        client_.Send(protocol::Call{{0, 1}, "ReportRaceProgressMark1RPC", Target::All, {"Sailor 1000", t}});
        ++callsSent;
    }

    int index_;
    RoomClient client_{Now};
    const Link* link_;
    int boatsSeen_ = 0;
    int ticksLeft_ = 0;
    double nextTick_ = 0;
};

using Fleet = std::deque<Sailor>;

// Thread 0 runs players 0, 4, 8 and so on, thread 1 runs 1, 5, 9, so no player is touched by two
// threads at once. The fleet must not grow meanwhile.
void RunFor(Fleet& fleet, double seconds) {
    const double end = Now() + seconds;
    std::vector<std::jthread> threads;
    for (std::size_t first = 0; first < threadCount; ++first) {
        threads.emplace_back([&fleet, end, first] {
            while (Now() < end) {
                for (std::size_t i = first; i < fleet.size(); i += threadCount) fleet[i].Run();
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
    }
    // Destroying a jthread joins it, so the players are at rest when their flags are read below.
    threads.clear();
    if (std::any_of(fleet.begin(), fleet.end(), std::mem_fn(&Sailor::dropped))) {
        throw std::runtime_error("a player was disconnected");
    }
}

// Players already created are served after every hundred new ones, so that their connections move
// on while the rest are made. A deque leaves its elements in place as it grows at the end.
void Gather(Fleet& fleet, const ServerAddress& server, const Identity& install) {
    for (int index = 0; index < playerCount; ++index) {
        fleet.emplace_back(server, install, index);
        if (fleet.size() % 100 == 0) RunFor(fleet, 0.1);
    }
    const double deadline = Now() + 60;
    do {
        if (Now() > deadline) throw std::runtime_error("the rooms did not fill");
        RunFor(fleet, 1);
    } while (!std::all_of(fleet.begin(), fleet.end(), std::mem_fn(&Sailor::IsReady)));
}

}  // namespace

Table Rooms() {
    RaiseDescriptorLimit();
    const engine::TempFolder folder;
    const Identity install = Enrol(folder.Path());
    // They all come from loopback.
    const harness::ServerProcess server(folder.Path(), {"--connections-per-address", std::to_string(playerCount)});
    Fleet fleet;
    Gather(fleet, server.Address(), install);

    std::vector<std::uint64_t> bytesBefore;
    for (Sailor& sailor : fleet) {
        bytesBefore.push_back(sailor.NetworkBytes());
        sailor.StartRace(Now());
    }
    const double cpuBefore = server.CpuSeconds();
    RunFor(fleet, raceSeconds);
    // Average cores in use: 5 CPU seconds over a race of 10 give 0.5.
    const double serverCores = (server.CpuSeconds() - cpuBefore) / raceSeconds;
    // The traffic of the busiest player, read before the extra two seconds below so that it covers
    // the race alone.
    std::uint64_t mostBytes = 0;
    for (std::size_t i = 0; i < fleet.size(); ++i)
        mostBytes = std::max(mostBytes, fleet[i].NetworkBytes() - bytesBefore[i]);

    // Time for the last calls to arrive, even those that have to be sent again.
    RunFor(fleet, 2);
    std::vector<double> delaysMs;
    int lost = 0;
    for (const Sailor& sailor : fleet) {
        delaysMs.insert(delaysMs.end(), sailor.delaysMs.begin(), sailor.delaysMs.end());
        // A call to all is due back at its sender too, so each counts 20 times: 5 calls from 1000
        // players make 100,000 arrivals.
        lost += sailor.callsSent * roomSize - sailor.callsReceived;
    }
    // Counts the frequent stream only, as Measure does: 1000 players hear 19 others 100 times
    // each, which makes 1,900,000.
    const double streamsDue = playerCount * (roomSize - 1) * raceSeconds / tickSeconds;
    return {{"medianMs", Percentile(delaysMs, 0.5)},
            {"p99Ms", Percentile(delaysMs, 0.99)},
            {"lost", lost},
            {"streamsDelivered", static_cast<double>(delaysMs.size()) / streamsDue},
            {"serverCores", serverCores},
            {"clientKbPerSec", static_cast<double>(mostBytes) / 1000 / raceSeconds}};
}

}  // namespace bench
