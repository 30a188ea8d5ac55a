#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "harness/Process.h"
#include "services/ServerAddress.h"

namespace bench {

/// A real game, racing in a public room on the server, driven through its script in its own process. It runs only
/// while it carries out a line.
class Racer {
public:
    /// Goes by the buttons from a new install in `folder` to a race in a public room of the application `appId`.
    Racer(const services::ServerAddress& server, const std::filesystem::path& folder, const std::string& appId);

    /// Runs the line, and then reads the game's state.
    nlohmann::json Do(const std::string& line);
    /// Sends a line that prints nothing.
    void Send(const std::string& line);
    /// Sails the race in force for that long, and reads the game's state every tenth of a second.
    std::vector<nlohmann::json> Race(int tenths);

    const harness::Process& Process() const { return process_; }

private:
    template <class Holds>
    nlohmann::json AwaitState(Holds holds, const char* what);
    nlohmann::json Read(const std::string& line);

    harness::Process process_;
};

}  // namespace bench
