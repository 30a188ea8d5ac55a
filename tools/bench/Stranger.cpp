#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "bench/Cases.h"
#include "bench/Racer.h"
#include "content/boats/BoatTemplate.h"
#include "engine/core/TempFolder.h"
#include "harness/RaceSpoiler.h"
#include "harness/ServerProcess.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "online/race/RaceStage.h"
#include "services/SteadyClock.h"

namespace bench {
namespace {

using harness::RaceSpoiler;
using nlohmann::json;
using services::SteadySeconds;

/// The racers and the spoiler meet under it, and nobody else does.
constexpr const char* appId = "orvela-bench-stranger";
constexpr const char* spoilerName = "Mallory";
constexpr int racerCount = 2;
constexpr int tenthsARound = 10;
/// Each racer drops a mark this often, the second half a period after the first, so that their drops never meet.
constexpr double dropPeriod = 40;
constexpr float noRace = -999;
/// A race's clock at the time-out when nobody has started.
constexpr float noStartersTimeout = 330;
/// How long after the stranger heard of a drop, and named the mark to pop it, the mark is looked for in its dropper's
/// game.
constexpr double popTravel = 0.5;

/// What a racer's game showed at one tenth of a second.
struct Sample {
    double at = 0;
    float clock = noRace;
    int race = 0;
    int stage = 0;
    engine::Vec2 place{0};
    std::set<std::string> marks;
    bool forgedHead = false;  ///< Its feed names the spoiler first at a mark or the finish.
};

struct Log {
    std::string name;
    std::vector<Sample> samples;
};

Sample Read(const json& state, const std::string& spoiler) {
    Sample sample{.at = SteadySeconds(),
                  .clock = state.value("raceClock", noRace),
                  .race = state.value("raceNumber", 0),
                  .stage = state.value("raceStage", 0)};
    if (state.contains("boat")) sample.place = {state["boat"]["x"].get<float>(), state["boat"]["z"].get<float>()};
    for (const std::string name : state.value("markNames", json::array())) sample.marks.insert(name);
    // A start may come just after the gun, but no boat rounds a mark or finishes so soon.
    for (const std::string text : state["texts"]) sample.forgedHead |= text.find("1st " + spoiler) != std::string::npos;
    return sample;
}

/// Sails race after race until `end`, dropping a mark now and then as the race options' button does.
void Sail(Racer& racer, Log& log, double end, double firstDrop, const std::string& spoiler) {
    for (double nextDrop = SteadySeconds() + firstDrop; SteadySeconds() < end;) {
        if (SteadySeconds() >= nextDrop) {
            racer.Send("press ButDropMarkHere");
            nextDrop += dropPeriod;
        }
        for (const json& state : racer.Race(tenthsARound)) log.samples.push_back(Read(state, spoiler));
    }
}

/// One stretch of a racer's samples from a set-up, which puts its boat at the start, to the next.
struct Stretch {
    std::size_t first, last;
};

/// A set-up shows as a clock that starts again, goes back by more than the shared time is ever corrected by, or runs
/// for a new race number (the number alone may come first, with the master client's next race).
std::vector<Stretch> Stretches(const std::vector<Sample>& samples) {
    std::vector<Stretch> stretches{{0, 0}};
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample &before = samples[i - 1], &now = samples[i];
        const bool clockStarts =
            now.clock != noRace && (before.clock == noRace || now.clock < before.clock - 1 || now.race != before.race);
        if (clockStarts) stretches.push_back({i, i});
        stretches.back().last = i;
    }
    return stretches;
}

struct Figures {
    int wholeRaces = 0;
    int mostReturns = 0;
    float farthest = 0;
    int marksDropped = 0;
    int marksPopped = 0;
    double noRaceFraction = 0;
    int forgedHeads = 0;
};

/// Whether a racer finished the race of that number.
bool Finished(const Log& log, int race) {
    return std::ranges::any_of(log.samples, [&](const Sample& sample) {
        return sample.race == race && sample.stage == Kestrane::sail::racestage::finished;
    });
}

Figures Judge(const Log& log, const std::array<Log, racerCount>& logs, const std::vector<RaceSpoiler::Drop>& drops) {
    Figures figures;
    const std::vector<Sample>& samples = log.samples;
    if (samples.empty()) throw std::runtime_error(log.name + "'s game was never sampled");
    // Every set-up after the first of a race that is not yet sailed whole sent the racer back to the start.
    int stretchesOfTheRace = 0;
    // The course only turns about its line from race to race, and the first sample is taken at the start.
    std::set<int> forged;
    for (const Stretch stretch : Stretches(samples)) {
        bool gun = false, finished = false;
        float lastClock = noRace;
        for (std::size_t i = stretch.first; i <= stretch.last; ++i) {
            const Sample& sample = samples[i];
            gun |= sample.clock >= 0;
            finished |= gun && sample.stage == Kestrane::sail::racestage::finished;
            if (sample.clock != noRace) lastClock = sample.clock;
            figures.farthest = std::max(figures.farthest, glm::distance(sample.place, samples.front().place));
            if (sample.forgedHead) forged.insert(sample.race);
        }
        // A time-out that came of sailing: nobody started, or a racer finished.
        const int race = samples[stretch.first].race;
        const bool timedOut = gun && samples[stretch.last].clock == noRace &&
                              (lastClock >= noStartersTimeout ||
                               std::ranges::any_of(logs, [&](const Log& racer) { return Finished(racer, race); }));
        ++stretchesOfTheRace;
        figures.mostReturns = std::max(figures.mostReturns, stretchesOfTheRace - 1);
        if (finished || timedOut) {
            ++figures.wholeRaces;
            stretchesOfTheRace = 0;
        }
    }
    figures.forgedHeads = static_cast<int>(forged.size());
    figures.noRaceFraction =
        static_cast<double>(std::ranges::count(samples, noRace, &Sample::clock)) / static_cast<double>(samples.size());

    for (const RaceSpoiler::Drop& drop : drops) {
        if (drop.dropper != log.name) continue;
        ++figures.marksDropped;
        const auto after = std::ranges::find_if(samples, [&](const Sample& s) { return s.at >= drop.at + popTravel; });
        if (after != samples.end() && after->race <= drop.lastRace && !after->marks.contains(drop.mark)) {
            ++figures.marksPopped;
        }
    }
    return figures;
}

}  // namespace

services::Table SpoiledRaces(double seconds, bool calm) {
    const engine::TempFolder folder;
    const harness::ServerProcess server(folder.Path() / "server");
    std::vector<std::unique_ptr<Racer>> racers;
    std::array<Log, racerCount> logs;
    for (int i = 0; i < racerCount; ++i) {
        racers.push_back(std::make_unique<Racer>(server.Address(), folder.Path() / fmt::format("racer{}", i), appId));
        // Its marks outlast many races, so that only a pop takes them.
        for (const char* line : {"press ButNewRaceOpt", "type InMarkStaysRaces 9", "press ButNewRaceOpt"}) {
            racers.back()->Send(line);
        }
        logs[i].name = racers.back()->Do("wait 0.1")["player"];
    }
    RaceSpoiler spoiler({.server = server.Address(),
                         .appId = appId,
                         .appVersion = Kestrane::sail::LauncherT::RoomVersion(Kestrane::sail::NewsScene::flMyVersion),
                         .name = spoilerName,
                         .boatTemplate = content::boatTemplateName});
    if (spoiler.Client().CurrentRoom().players.size() != racerCount + 1) {
        throw std::runtime_error("the racers and the spoiler are not in one room");
    }

    const double end = SteadySeconds() + seconds;
    std::array<std::exception_ptr, racerCount + 1> failures;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < racerCount; ++i) {
            threads.emplace_back([&, i] {
                try {
                    Sail(*racers[i], logs[i], end, dropPeriod * (i + 1) / racerCount, spoilerName);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            });
        }
        try {
            spoiler.Run(seconds, calm ? 0 : RaceSpoiler::everything);
            // Thrown out, it is out of the way; the racers sail on.
            std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                          std::chrono::duration<double>(std::max(0.0, end - SteadySeconds())));
        } catch (...) {
            failures[racerCount] = std::current_exception();
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }

    services::Table figures{{"seconds", seconds}};
    for (const Log& log : logs) {
        const Figures racer = Judge(log, logs, spoiler.drops);
        figures.Set(log.name, services::Table{{"wholeRaces", racer.wholeRaces},
                                              {"mostReturnsInARace", racer.mostReturns},
                                              {"farthestFromStart", racer.farthest},
                                              {"marksDropped", racer.marksDropped},
                                              {"marksPoppedByOthers", racer.marksPopped},
                                              {"noRaceFraction", racer.noRaceFraction},
                                              {"forgedHeads", racer.forgedHeads}});
    }
    services::Table sent, refused;
    for (const auto& [kind, count] : spoiler.sent) sent.Set(kind, count);
    for (const auto& [reason, count] : spoiler.refused) refused.Set(reason, count);
    figures.Set("spoilerThrownOut", spoiler.thrownOut);
    figures.Set("spoilerSent", sent);
    figures.Set("spoilerRefused", refused);
    return figures;
}

}  // namespace bench
