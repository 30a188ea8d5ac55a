#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace services {

struct Options {
    /// Holds the install's secret, the local database and the usage log. When empty, nothing outlasts the run.
    std::filesystem::path dataDir;
    /// The starting documents, which fill the local database.
    std::filesystem::path seedDir;

    /// "HOST[:PORT]", or the same after "http://" or "https://". Empty runs rooms and documents in this process.
    std::string server;
    /// Region code to "HOST[:PORT]", for the regions whose rooms are not on `server`.
    std::map<std::string, std::string> regionServers;
    /// A certificate to trust for HTTPS in place of the system's.
    std::string caFile;
    /// The server's administrator key, for those who edit its documents.
    std::string adminKey;

    /// Takes `server` (unless already set), `regionServers`, `caFile` and `adminKey` from the game's settings.
    void ReadSettings();
};

/// Starts the services behind `Network`, `Documents`, `Analytics` and `Web`. They live as long as `engine`, and finish
/// the writes in flight before they stop. Throws `std::runtime_error` for an address that cannot be read.
/// An engine without this call gets them on first use, in the process and with no documents.
void Install(engine::Engine& engine, const Options& options);

}  // namespace services
