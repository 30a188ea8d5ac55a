/*
 * Drives a game process by lines of script and reads back its state as lines of JSON. Answers are
 * matched to lines by their order alone, so all that a line prints has to be read before the next
 * is sent: Do reads one answer, Race one for each tenth of a second.
 */
#include "bench/Racer.h"

#include <fmt/core.h>

#include <fstream>

#include "services/SteadyClock.h"

namespace bench {
namespace {

using nlohmann::json;

// Creating the data folder also creates `folder` if it is missing, so it comes before the settings
// are written. The stream is a temporary, closed at the end of its statement, so the file is
// complete before the process starts.
std::vector<std::string> Command(const services::ServerAddress& server, const std::filesystem::path& folder,
                                 const std::string& appId) {
    std::filesystem::create_directories(folder / "data");
    const std::filesystem::path settings = folder / "settings.json";
    std::ofstream(settings) << json{{"appId", appId}}.dump();
    return {harness::ProgramPath("orvela-drive"),
            "--server",
            server.Url(),
            "--settings",
            settings,
            "--data-dir",
            folder / "data",
            "--size",
            "844x390"};
}

}  // namespace

Racer::Racer(const services::ServerAddress& server, const std::filesystem::path& folder, const std::string& appId)
    : process_(Command(server, folder, appId)) {
    for (const char* line : {"tap ButAccept", "tap ButPlay", "tap ButPlay"}) Do(line);
    AwaitState([](const json& state) { return state.contains("boat"); }, "reach the water");
    for (const char* line : {"tap ButGoMenu", "tap ButGoRacing"}) Do(line);
    AwaitState([](const json& state) { return state["mode"] == 1 && state["raceClock"] > -100; }, "race");
}

json Racer::Do(const std::string& line) {
    Send(line);
    process_.WriteLine("state");
    return Read(line);
}

void Racer::Send(const std::string& line) {
    process_.WriteLine(line);
}

// For 25 tenths the line is "race 2.5 0.1", and 25 answers are read.
std::vector<json> Racer::Race(int tenths) {
    const std::string line = fmt::format("race {} 0.1", tenths / 10.0);
    Send(line);
    std::vector<json> states;
    for (int read = 0; read < tenths; ++read) states.push_back(Read(line));
    return states;
}

// The limit of 60 seconds is measured on the steady clock here, not by the waits that the script
// asks for.
template <class Holds>
json Racer::AwaitState(Holds holds, const char* what) {
    for (const double end = services::SteadySeconds() + 60; services::SteadySeconds() < end;) {
        json state = Do("wait 0.5");
        if (holds(state)) return state;
    }
    throw std::runtime_error(std::string("the racer's game did not ") + what);
}

json Racer::Read(const std::string& line) {
    const std::string answer = process_.ReadLine();
    if (answer.empty()) throw std::runtime_error("the racer's game ended at \"" + line + "\"");
    return json::parse(answer);
}

}  // namespace bench
