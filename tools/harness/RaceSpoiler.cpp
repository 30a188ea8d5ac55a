#include "harness/RaceSpoiler.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "services/Names.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/RemoteLink.h"

namespace harness {

using namespace services;

namespace {

/// The scene's own view, which carries the race calls.
constexpr ViewId scripts{0, 1};
/// A boat's streams go by their order in its template; this one carries its place, ten times a second.
constexpr std::uint8_t frequentStream = 2;
constexpr double streamPeriod = 0.1;
constexpr double raceAfterRacePeriod = 1;
constexpr double refusedRacePeriod = 1.0 / 3;
/// Besides the rack that follows each race of its own, half way between them.
constexpr double rackPeriod = 1;
constexpr double rackDelay = 0.5;
constexpr float gunAfterPublish = 30;
constexpr float unsailableTide = 1e6F;
/// Before the gun of a race that the master client set up.
constexpr double earlyReportDelay = 5;
constexpr float earlyReportClock = 0.5F;
constexpr std::pair<float, const char*> afterTheGun[] = {
    {0.5F, "Start"}, {0.5F, "Mark1"}, {1.25F, "Mark2"}, {1.25F, "Mark3"}, {1.25F, "Fin"}};

}  // namespace

RaceSpoiler::RaceSpoiler(Settings settings) : settings_(std::move(settings)), client_(SteadySeconds) {
    const Identity install{Identity::RandomSecret(), Identity::RandomSecret()};
    HttpStore documents(settings_.server, install);
    const Status named = documents.Write(
        {WriteMode::Create, {"UserNames", UpperCaseName(settings_.name)}, {{"usr_Display", settings_.name}}});
    if (!named.Ok()) throw std::runtime_error("the spoiler could not take its name: " + named.reason);
    client_.ProveAs(install);
    client_.Connect(ConnectToServer(settings_.server), {settings_.appId, settings_.appVersion, "us"});
    Await([this] { return client_.IsConnected(); }, "connect");
    client_.Join({protocol::JoinMode::Random, "", {}, settings_.name});
    Await([this] { return client_.InRoom(); }, "join a public room");
    Heard(client_.CurrentRoom().properties);
}

void RaceSpoiler::Run(double seconds, unsigned attacks) {
    const double end = client_.Time() + seconds;
    double nextRace = client_.Time(), nextRefused = nextRace, nextStream = nextRace, nextRack = nextRace + rackDelay;
    const bool ownsARace = (attacks & raceAfterRace) != 0;
    if ((attacks & rackOffCourse) != 0 && !ownsARace) {
        StreamBoat();
        PublishRace("race");
        Rack();
    }
    for (double now = client_.Time(); now < end && !thrownOut; now = client_.Time()) {
        if (ownsARace && now >= nextRace) {
            PublishRace("race");
            // As the race's creator, before anybody else publishes, and after the set-up that puts boats at the start.
            if ((attacks & rackOffCourse) != 0) Rack();
            nextRace += raceAfterRacePeriod;
        }
        if ((attacks & refusedRaces) != 0 && now >= nextRefused) {
            PublishRace("refusedRace", {{"tide", unsailableTide}});
            nextRefused += refusedRacePeriod;
        }
        if ((attacks & rackOffCourse) != 0) {
            if (now >= nextStream) {
                StreamBoat();
                nextStream += streamPeriod;
            }
            if (now >= nextRack) {
                Rack();
                nextRack += rackPeriod;
            }
        }
        while (!dueReports_.empty() && dueReports_.front().first <= now) {
            Report(dueReports_.front().second.first, dueReports_.front().second.second);
            dueReports_.erase(dueReports_.begin());
        }
        Hear(attacks);
        client_.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void RaceSpoiler::Hear(unsigned attacks) {
    client_.Service();
    while (const auto event = client_.Next()) {
        if (const auto* no = std::get_if<protocol::Refused>(&*event)) ++refused[no->reason];
        if (std::holds_alternative<protocol::Disconnected>(*event)) thrownOut = true;
        if (const auto* call = std::get_if<protocol::Call>(&*event)) Heard(*call, attacks);
        if (const auto* changes = std::get_if<protocol::SetProperties>(&*event)) Heard(changes->properties);
    }
}

void RaceSpoiler::Heard(const protocol::Call& call, unsigned attacks) {
    if (call.sender == client_.LocalNumber()) return;
    if (call.name == "DropMarkRPC" && !call.arguments.empty()) {
        Table mark;
        call.arguments.front().Read(mark);
        const Player* dropper = client_.CurrentRoom().FindPlayer(call.sender);
        drops.push_back(
            {mark.Text("markName"), dropper ? dropper->nickName : "", mark.Int("raceBaseNumber"), SteadySeconds()});
        if ((attacks & popMarks) != 0) Call("pop", "DestroyDropMarkRPC", {drops.back().mark});
    }
    if ((attacks & forgedReports) != 0 && call.name == "NewJoinedRaceSetup" &&
        call.sender == client_.CurrentRoom().masterNumber) {
        Report("Fin", earlyReportClock);
        const double early = client_.Time() + earlyReportDelay;
        if (early < honestGun_) {
            dueReports_.push_back({early, {"Start", earlyReportClock}});
            dueReports_.push_back({early, {"Fin", earlyReportClock}});
        }
        for (const auto& [clock, stage] : afterTheGun) dueReports_.push_back({honestGun_ + clock, {stage, clock}});
        std::ranges::sort(dueReports_, {}, &decltype(dueReports_)::value_type::first);
    }
}

void RaceSpoiler::Heard(const Table& properties) {
    latestRace_ = std::max(latestRace_, properties.Int("raceBaseNumber"));
    if (!properties.Has("raceStartTime")) return;
    const auto gun = properties.Get<float>("raceStartTime");
    if (ownGuns_.contains(gun)) return;
    honestGun_ = gun;
    honestRace_.Merge(properties);
}

void RaceSpoiler::PublishRace(const char* kind, const Table& changes) {
    Table race = honestRace_;
    const int number = ++latestRace_;
    race["raceBaseNumber"] = race["myEnviroNumber"] = number;
    race["myEnviroStr"] = std::to_string(number);
    const float gun = static_cast<float>(client_.Time()) + gunAfterPublish;
    race["raceStartTime"] = gun;
    ownGuns_.insert(gun);
    race.Merge(changes);
    client_.Send(protocol::SetProperties{race});
    ++sent[kind];
    Call("setUp", "NewJoinedRaceSetup", {});
}

void RaceSpoiler::Report(const char* stage, float raceClock) {
    Call("report", std::string("ReportRaceProgress") + stage + "RPC", {settings_.name, raceClock});
}

void RaceSpoiler::Call(const char* kind, std::string name, std::vector<Value> arguments, Target target) {
    client_.Send(protocol::Call{.view = scripts, .name = std::move(name), .target = target, .arguments = arguments});
    ++sent[kind];
}

void RaceSpoiler::Rack() {
    const Table rack{{"locCX", settings_.rack.x},
                     {"locCZ", settings_.rack.y},
                     {"rotCY", 90.0F},
                     {"toWind", 0},
                     {"toWindAngle", 0.0F}};
    Call("rack", "RPCRelocateOthers", {rack}, Target::Others);
}

void RaceSpoiler::StreamBoat() {
    const ViewId boat{client_.LocalNumber(), 1};
    const engine::Vec3 place{settings_.rack.x, 0, settings_.rack.y};
    if (!boatOut_) {
        client_.Send(protocol::Spawn{boat, settings_.boatTemplate, place});
        boatOut_ = true;
    }
    const std::vector<Value> items{place, engine::Vec3{0, 0, 0}, 0.0F, engine::Quat{1, 0, 0, 0},
                                   engine::Quat{1, 0, 0, 0}};
    protocol::Streams streams;
    streams.updates.push_back({boat, frequentStream, client_.TimeMillis(), items});
    client_.Send(streams);
    ++sent["stream"];
}

template <class Holds>
void RaceSpoiler::Await(Holds holds, const char* what) {
    for (const double end = SteadySeconds() + 10; !holds(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        if (SteadySeconds() > end || thrownOut) throw std::runtime_error(std::string("the spoiler could not ") + what);
        Hear(0);
    }
}

}  // namespace harness
