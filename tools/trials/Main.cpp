// Records the trials' reference paths by sailing them in the real game.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/TrialPilot.h"
#include "game/hub/GameManager.h"
#include "services/documents/Documents.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/formats/Catalogue.h"
#include "timetrial/formats/TrialDocuments.h"

namespace {

using namespace Kestrane::sail;

struct Rival {
    const char* name;
    Vec3 start;  // From the player's place, in a dinghy's trial: x to starboard, z ahead.
    float lane;
};

// Boats 1 to 3: one to aim for, one for a fair sailor, and one that a beginner can beat. A replay runs a second behind
// its recording, and a rival astern is out of the picture, so all start a little ahead.
constexpr Rival rivals[] = {
    {"Skipper", {-5, 0, 7}, -0.55f},
    {"Mate", {5, 0, 10}, 0.55f},
    {"Cadet", {-9, 0, 15}, -0.1f},
};

// Each rival reefs, or throttles back, step by step until it takes this much longer than the one before.
constexpr float paceStep = 1.15f;
constexpr float powerStep = 0.05f;

// A boat that is held at the start gathers speed all the same, as it does while a player reads the instructions.
constexpr float gatherWay = 5;

services::Table Read(drive::Driver& driver, const services::Path& path) {
    const auto answer = std::make_shared<std::optional<services::Snapshot>>();
    services::Documents::Get(nullptr, path, [answer](const services::Snapshot& snapshot) { *answer = snapshot; });
    if (!driver.WaitUntil([&] { return answer->has_value(); }) || !(*answer)->exists) {
        throw drive::Failure("could not read " + path.ToText());
    }
    return (*answer)->fields;
}

void GoToWater(drive::Driver& driver) {
    for (const char* button : {"ButAccept", "ButPlay", "ButPlay"}) driver.Tap(button);
    driver.WaitUntil([] { return GameManager::Instance && GameManager::Instance->myBoatInitialised; });
}

void WritePath(const TimeTrial& trial, const Rival& rival, const std::filesystem::path& file) {
    nlohmann::json record{{"usr_Display", rival.name}, {"Secs_Fl", std::round(trial.tTClock * 100.0) / 100}};
    for (const auto& [key, list] : trial.pathStrings) {
        if (key != "PPosY") record[key] = list.ToText();
    }
    std::ofstream out(file);
    out << record.dump(2) << '\n';
    if (!out.flush()) throw drive::Failure("could not write " + file.string());
}

// Bigger boats start further apart.
float RoomFor(BoatType type) {
    return type == BoatType::SuperYacht ? 2.5f : type == BoatType::YachtTiller ? 1.5f : 1;
}

// The seconds that it takes.
float Sail(drive::Driver& driver, const std::string& trialId, const Rival& rival, float power) {
    drive::TrialPilot pilot(driver);
    pilot.lane = rival.lane;
    pilot.Open(trialId);
    pilot.SetPower(power);

    const GameManager& hub = *GameManager::Instance;
    auto& trial = hub.Partner<TimeTrial>();
    hub.myBoatInstance->Translate(rival.start * Vec3{RoomFor(hub.boatType), 1, 1});
    trial.myPath.front().position = hub.myBoatInstance->Position();
    driver.Wait(gatherWay);
    if (power <= 0 || !pilot.Sail()) {
        throw drive::Failure(fmt::format("{} cannot finish trial {} at the pace wanted", rival.name, trialId));
    }
    return trial.tTClock;
}

void Record(drive::Driver& driver, const std::string& trialId, const std::filesystem::path& folder) {
    int slot = 0;
    float power = 1;
    float leastSecs = 0;
    for (const Rival& rival : rivals) {
        float secs = 0;
        while ((secs = Sail(driver, trialId, rival, power)) < leastSecs) power -= powerStep;
        leastSecs = secs * paceStep;

        WritePath(GameManager::Instance->Partner<TimeTrial>(), rival,
                  folder / (trialdocs::PathId(trialId, ++slot) + ".json"));
        fmt::print("trial {:>2}  {:<8} {:5.1f} s at {:.0f}% power\n", trialId, rival.name, secs, power * 100);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: orvela-record-trials EMPTY_DATA_FOLDER OUTPUT_FOLDER [TRIAL_ID...]\n");
        return 2;
    }
    try {
        drive::Driver driver({.dataDir = argv[1]});
        GoToWater(driver);

        std::vector<std::string> ids(argv + 3, argv + argc);
        if (ids.empty()) {
            const services::Table catalogue = Read(driver, trialdocs::Catalogue());
            for (const CatalogueEntry& entry : TrialOrder(catalogue, ReadCategories(catalogue, true)))
                ids.push_back(entry.id);
        }
        std::filesystem::create_directories(argv[2]);
        for (const std::string& id : ids) Record(driver, id, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
