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
    float startBeside;  // Boat widths to starboard of the player.
    float lane;
    float power;
};

// Boats 1 to 3: one to aim for, one for a fair sailor, and one that a beginner can beat.
constexpr Rival rivals[] = {{"Skipper", -1, -0.55f, 1}, {"Mate", 1, 0.55f, 0.68f}, {"Cadet", 2, 0.1f, 0.46f}};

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

void Record(drive::Driver& driver, const std::string& trialId, const std::filesystem::path& folder) {
    GameManager& hub = *GameManager::Instance;
    TimeTrial& trial = hub.Partner<TimeTrial>();
    int slot = 0;
    for (const Rival& rival : rivals) {
        drive::TrialPilot pilot(driver);
        pilot.lane = rival.lane;
        pilot.Open(trialId);
        pilot.SetPower(rival.power);

        const float width = hub.boatType == BoatType::SuperYacht ? 13 : 5.5f;
        hub.myBoatInstance->Translate({rival.startBeside * width, 0, 0});
        trial.myPath.front().position = hub.myBoatInstance->Position();
        driver.Wait(gatherWay);
        if (!pilot.Sail()) throw drive::Failure(fmt::format("{} did not finish trial {}", rival.name, trialId));

        WritePath(trial, rival, folder / (trialdocs::PathId(trialId, ++slot) + ".json"));
        fmt::print("trial {:>2}  {:<8} {:5.1f} s\n", trialId, rival.name, trial.tTClock);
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
