#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Cases.h"
#include "engine/core/TempFolder.h"
#include "harness/ServerProcess.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "services/Names.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/RemoteLink.h"
#include "services/rooms/RoomClient.h"

namespace bench {
namespace {

using namespace services;
using nlohmann::json;

/// The racer and the stranger meet under it, and nobody else does.
constexpr const char* appId = "orvela-bench-marks";
constexpr double quietSeconds = 20;
constexpr double floodSeconds = 60;
/// Just under what the host lets one client send before it ends the connection.
constexpr double floodRate = 190;
/// A race number that no room reaches, so that a mark which believes it never goes.
constexpr std::int64_t neverOver = 9'999'999;

double Now() {
    return SteadySeconds();
}

/// A real game, racing in a public room on the server, driven through its script in its own process.
class Racer {
public:
    Racer(const ServerAddress& server, const std::filesystem::path& folder) : process_(Command(server, folder)) {
        for (const char* line : {"tap ButAccept", "tap ButPlay", "tap ButPlay"}) Do(line);
        AwaitState([](const json& state) { return state.contains("boat"); }, "reach the water");
        for (const char* line : {"tap ButGoMenu", "tap ButGoRacing"}) Do(line);
        AwaitState([](const json& state) { return state["mode"] == 1 && state["raceClock"] > -100; }, "race");
    }

    /// Runs the line, and then reads the game's state.
    json Do(const std::string& line) {
        process_.WriteLine(line);
        process_.WriteLine("state");
        const std::string answer = process_.ReadLine();
        if (answer.empty()) throw std::runtime_error("the racer's game ended at \"" + line + "\"");
        return json::parse(answer);
    }

    template <class Holds>
    json AwaitState(Holds holds, const char* what) {
        for (const double end = Now() + 60; Now() < end;) {
            json state = Do("wait 0.5");
            if (holds(state)) return state;
        }
        throw std::runtime_error(std::string("the racer's game did not ") + what);
    }

    const harness::Process& Process() const { return process_; }

private:
    static std::vector<std::string> Command(const ServerAddress& server, const std::filesystem::path& folder) {
        const std::filesystem::path settings = folder / "settings.json";
        std::ofstream(settings) << json{{"appId", appId}}.dump();
        std::filesystem::create_directory(folder / "racer");
        return {harness::ProgramPath("orvela-drive"),
                "--server",
                server.Url(),
                "--settings",
                settings,
                "--data-dir",
                folder / "racer",
                "--size",
                "844x390"};
    }

    harness::Process process_;
};

/// A client of the bare protocol under a name of its own install, in the racer's room.
class Stranger {
public:
    explicit Stranger(const ServerAddress& server) {
        const Identity install{Identity::RandomSecret(), Identity::RandomSecret()};
        HttpStore documents(server, install);
        const Status named =
            documents.Write({WriteMode::Create, {"UserNames", UpperCaseName("Mallory")}, {{"usr_Display", "Mallory"}}});
        if (!named.Ok()) throw std::runtime_error("the stranger could not take its name: " + named.reason);
        client_.ProveAs(install);
        client_.Connect(ConnectToServer(server),
                        {appId, Kestrane::sail::LauncherT::RoomVersion(Kestrane::sail::NewsScene::flMyVersion), "us"});
        Await([this] { return client_.IsConnected(); }, "connect");
        client_.Join({protocol::JoinMode::Random, "", {}, "Mallory"});
        Await([this] { return client_.InRoom(); }, "join the racer's room");
    }

    void Leave() {
        client_.Leave();
        Await([this] { return !client_.InRoom(); }, "leave");
    }

    /// With `marksPerSecond` 0 it only listens. Otherwise it drops marks that never go, all over the water beside the
    /// course.
    void Run(double seconds, double marksPerSecond) {
        const double start = Now();
        const int before = sent;
        for (double now = start; now - start < seconds; now = Now()) {
            for (const auto due = before + static_cast<int>((now - start) * marksPerSecond); sent < due; ++sent) {
                const Table mark{{"tLoc", engine::Vec3(-300 + 4 * (sent % 50), 0, -300 - 4 * (sent / 50 % 50))},
                                 {"tRot", engine::Vec3(0)},
                                 {"raceBaseNumber", neverOver},
                                 {"markName", "Mark" + std::to_string(sent)},
                                 {"popable", true}};
                client_.Send(protocol::Call{{0, 1}, "DropMarkRPC", Target::All, {mark}});
            }
            Hear();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    int sent = 0;

private:
    void Hear() {
        client_.Service();
        while (const auto event = client_.Next()) {
            if (const auto* refused = std::get_if<protocol::Refused>(&*event)) {
                throw std::runtime_error("the stranger was refused: " + refused->reason);
            }
            if (std::holds_alternative<protocol::Disconnected>(*event)) {
                throw std::runtime_error("the stranger was disconnected");
            }
            if (const auto* failed = std::get_if<protocol::JoinFailed>(&*event)) {
                throw std::runtime_error("the stranger could not join: " + failed->reason);
            }
        }
    }

    template <class Holds>
    void Await(Holds holds, const char* what) {
        for (const double end = Now() + 10; !holds(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (Now() > end) throw std::runtime_error(std::string("the stranger could not ") + what);
            Hear();
        }
    }

    RoomClient client_{Now};
};

}  // namespace

Table Marks() {
    const engine::TempFolder folder;
    const harness::ServerProcess server(folder.Path());
    Racer racer(server.Address(), folder.Path());
    Stranger stranger(server.Address());
    const harness::Process& game = racer.Process();

    // The stranger keeps quiet at first, and then floods, on a thread of its own; the game keeps sailing, a second at a
    // time, while it is measured.
    enum Phase : std::uint8_t { Quiet, Flood, Done };
    std::atomic<Phase> phase = Quiet;
    std::exception_ptr failure;
    std::jthread strangersThread([&] {
        try {
            stranger.Run(quietSeconds, 0);
            phase = Flood;
            stranger.Run(floodSeconds, floodRate);
        } catch (...) {
            failure = std::current_exception();
        }
        phase = Done;
    });
    const auto sailWhile = [&](Phase during) {
        const double cpuBefore = game.CpuSeconds(), start = Now();
        while (phase == during) racer.Do("wait 1");
        return (game.CpuSeconds() - cpuBefore) / (Now() - start);
    };
    const double quietCores = sailWhile(Quiet);
    const double quietMb = game.ResidentMb();
    const double floodCores = sailWhile(Flood);
    strangersThread.join();
    if (failure) std::rethrow_exception(failure);
    const double floodMb = game.ResidentMb();
    const int marksKept = racer.Do("wait 1")["marks"];

    // A racer alone creates the next race at will.
    stranger.Leave();
    racer.Do("wait 1");
    racer.Do("press ButCreateNewRace");
    const int marksAfterNewRace = racer.Do("wait 3")["marks"];
    return {{"quietCores", quietCores},
            {"floodCores", floodCores},
            {"quietMb", quietMb},
            {"floodMb", floodMb},
            {"marksSent", stranger.sent},
            {"marksKept", marksKept},
            {"marksAfterNewRace", marksAfterNewRace}};
}

}  // namespace bench
